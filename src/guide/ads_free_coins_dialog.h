// The free-coins dialog: coins offered for watching a video, shown after the shop closes, a kind
// of the dialog window.
#pragma once

#include "platform/element.h"

namespace sapper {

class DialogGroup;
class DialogManager;
class DVR;
class RewardedVideos;

class FreeCoinsDialog {
  public:
    // Adds the kind "freeCoins" to the window.
    FreeCoinsDialog(const DVR& dvr, RewardedVideos& videos, DialogManager& dialogs,
                    ui::ElementRegistry& elements);

    // Opens with the amount a video pays; an offer no video can honour is not made.
    void Show();
    // Each does nothing unless the dialog takes touches. Asks for the "FreeCoins" video and
    // closes.
    void ClaimButton();
    void Hide();

    DialogGroup& dialog;  // "dialog/freeCoins"
    ui::Element amount;   // "dialog/freeCoins/amount"

  private:
    const DVR& dvr_;
    RewardedVideos& videos_;
    DialogManager& dialogs_;
};

}  // namespace sapper
