// The free-coins dialog: coins offered for watching a video, shown after the shop closes.
#pragma once

#include "platform/element.h"

namespace sapper {

class DVR;
class RewardedVideos;

class FreeCoinsDialog {
  public:
    FreeCoinsDialog(const DVR& dvr, RewardedVideos& videos, ui::ElementRegistry& elements);

    // Opens with the amount a video pays; an offer no video can honour is not made.
    void Show();
    // Asks for the "FreeCoins" video and closes.
    void ClaimButton();
    void Hide();

    ui::Element dialog;  // "dialog/freeCoins"
    ui::Element amount;  // "dialog/freeCoins/amount"

  private:
    const DVR& dvr_;
    RewardedVideos& videos_;
};

}  // namespace sapper
