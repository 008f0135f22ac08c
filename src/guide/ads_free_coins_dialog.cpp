// The free-coins offer's dialog.
#include "guide/ads_free_coins_dialog.h"

#include <string>

#include "services/dvr.h"
#include "services/rewarded_videos.h"

namespace sapper {

FreeCoinsDialog::FreeCoinsDialog(const DVR& dvr, RewardedVideos& videos,
                                 ui::ElementRegistry& elements)
    : dialog(elements, "dialog/freeCoins", {.active = false}),
      amount(elements, "dialog/freeCoins/amount"),
      dvr_(dvr),
      videos_(videos) {}

void FreeCoinsDialog::Show() {
    if (!videos_.SetUpRewarded("FreeCoins")) return;
    amount.SetText("+" + std::to_string(dvr_.REWARDED_OBTAIN_COIN()));
    dialog.SetActive(true);
}

void FreeCoinsDialog::ClaimButton() {
    if (!dialog.active()) return;
    Hide();
    videos_.ShowRewarded("FreeCoins");
}

void FreeCoinsDialog::Hide() {
    dialog.SetActive(false);
}

}  // namespace sapper
