// The win dialogs' buttons: the standard win's new game of the same kind or home, and the
// daily win's way back to the calendar.
#pragma once

namespace sapper {

class Actions;
class GameUI;
class DialogManager;
class Navigation;

class InfoOverlayManager {
  public:
    // Registers "InfoOverlayManager.<Operation>" for the three buttons.
    InfoOverlayManager(GameUI& ui, DialogManager& dialogs, Navigation& navigation,
                       Actions& actions);

    // Each does nothing unless its win dialog takes touches.
    void WinStandardNewGameButton();
    void WinStandardHomeButton();
    void WinDailyContinueButton();

  private:
    GameUI& ui_;
    DialogManager& dialogs_;
    Navigation& navigation_;
};

}  // namespace sapper
