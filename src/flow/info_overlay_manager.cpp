// The standard win's buttons, closing the win dialog into a new game or the home screen.
#include "flow/info_overlay_manager.h"

#include "flow/game_ui.h"
#include "flow/win_dialog.h"
#include "platform/actions.h"

namespace sapper {

InfoOverlayManager::InfoOverlayManager(GameUI& ui, WinDialog& winDialog, Actions& actions)
    : ui_(ui), winDialog_(winDialog) {
    actions.Register("InfoOverlayManager.WinStandardNewGameButton",
                     [this] { WinStandardNewGameButton(); });
    actions.Register("InfoOverlayManager.WinStandardHomeButton",
                     [this] { WinStandardHomeButton(); });
}

void InfoOverlayManager::WinStandardNewGameButton() {
    if (!winDialog_.Accepts()) return;
    winDialog_.Hide();
    ui_.Restart();
    ui_.GoDialogToGame();
}

void InfoOverlayManager::WinStandardHomeButton() {
    if (!winDialog_.Accepts()) return;
    winDialog_.Hide();
    ui_.GoDialogToHome();
}

}  // namespace sapper
