// The win dialogs' buttons, closing the window into a new game, the home screen or the calendar.
#include "flow/info_overlay_manager.h"

#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "flow/navigation.h"
#include "platform/actions.h"

namespace sapper {

InfoOverlayManager::InfoOverlayManager(GameUI& ui, DialogManager& dialogs, Navigation& navigation,
                                       Actions& actions)
    : ui_(ui), dialogs_(dialogs), navigation_(navigation) {
    actions.Register("InfoOverlayManager.WinStandardNewGameButton",
                     [this] { WinStandardNewGameButton(); });
    actions.Register("InfoOverlayManager.WinStandardHomeButton",
                     [this] { WinStandardHomeButton(); });
    actions.Register("InfoOverlayManager.WinDailyContinueButton",
                     [this] { WinDailyContinueButton(); });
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

void InfoOverlayManager::WinDailyContinueButton() {
    if (dialogs_.Accepts(dialogs_.winDaily)) navigation_.GoWinDailyToCalendar();
}

}  // namespace sapper
