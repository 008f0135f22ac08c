// The free-coins offer's dialog.
#include "guide/ads_free_coins_dialog.h"

#include <string>

#include "flow/dialog_manager.h"
#include "services/dvr.h"
#include "services/rewarded_videos.h"

namespace sapper {

// Offers coins for a rewarded video. Show opens the dialog only once the video is set up, and
// ClaimButton asks for that same "FreeCoins" video; the coins themselves are not paid here.
FreeCoinsDialog::FreeCoinsDialog(const DVR& dvr, RewardedVideos& videos, DialogManager& dialogs,
                                 ui::ElementRegistry& elements)
    : dialog(dialogs.AddGroup("freeCoins", 4)),
      amount(elements, "dialog/freeCoins/amount"),
      dvr_(dvr),
      videos_(videos),
      dialogs_(dialogs) {}

void FreeCoinsDialog::Show() {
    if (!videos_.SetUpRewarded("FreeCoins")) return;
    amount.SetText("+" + std::to_string(dvr_.REWARDED_OBTAIN_COIN()));
    dialogs_.Open(dialog);
}

void FreeCoinsDialog::ClaimButton() {
    if (!dialogs_.Accepts(dialog)) return;
    // Hidden first, so a second tap on the leaving window fails the check above and cannot ask for
    // the video twice.
    dialogs_.Hide();
    videos_.ShowRewarded("FreeCoins");
}

void FreeCoinsDialog::Hide() {
    if (dialogs_.Accepts(dialog)) dialogs_.Hide();
}

}  // namespace sapper
