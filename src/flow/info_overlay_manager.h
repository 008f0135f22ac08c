// The standard win's buttons over its summary: a new game of the same kind, or home.
#pragma once

namespace sapper {

class Actions;
class GameUI;
class DialogManager;

class InfoOverlayManager {
  public:
    // Registers "InfoOverlayManager.<Operation>" for the two buttons.
    InfoOverlayManager(GameUI& ui, DialogManager& dialogs, Actions& actions);

    // Each does nothing unless the standard win dialog takes touches.
    void WinStandardNewGameButton();
    void WinStandardHomeButton();

  private:
    GameUI& ui_;
    DialogManager& dialogs_;
};

}  // namespace sapper
