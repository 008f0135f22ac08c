// The standard win's buttons, closing the win dialog into a new game or the home screen.
#include "flow/info_overlay_manager.h"

#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "platform/actions.h"

namespace sapper {

InfoOverlayManager::InfoOverlayManager(GameUI& ui, DialogManager& dialogs, Actions& actions)
    : ui_(ui), dialogs_(dialogs) {
    actions.Register("InfoOverlayManager.WinStandardNewGameButton",
                     [this] { WinStandardNewGameButton(); });
    actions.Register("InfoOverlayManager.WinStandardHomeButton",
                     [this] { WinStandardHomeButton(); });
}

void InfoOverlayManager::WinStandardNewGameButton() {
    if (!dialogs_.Accepts(dialogs_.winStandard)) return;
    ui_.Restart();
    ui_.GoDialogToGame();
}

void InfoOverlayManager::WinStandardHomeButton() {
    if (!dialogs_.Accepts(dialogs_.winStandard)) return;
    ui_.GoDialogToHome();
    ui_.CheckDailyBonuShow();
}

}  // namespace sapper
