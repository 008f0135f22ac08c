// The standard win's buttons over its summary: a new game of the same kind, or home.
#pragma once

namespace sapper {

class Actions;
class GameUI;
class WinDialog;

class InfoOverlayManager {
  public:
    // Registers "InfoOverlayManager.<Operation>" for the two buttons.
    InfoOverlayManager(GameUI& ui, WinDialog& winDialog, Actions& actions);

    // Each does nothing unless the win dialog takes touches.
    void WinStandardNewGameButton();
    void WinStandardHomeButton();

  private:
    GameUI& ui_;
    WinDialog& winDialog_;
};

}  // namespace sapper
