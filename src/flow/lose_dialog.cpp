// The lose dialog's appearance, its revive offer and the step aside for the board view.
#include "flow/lose_dialog.h"

#include <string>

namespace sapper {

namespace {

ui::Element Hidden(ui::ElementRegistry& registry, const char* path) {
    return ui::Element(registry, path, {.active = false});
}

}  // namespace

LoseDialog::LoseDialog(ui::ElementRegistry& registry, Scheduler& scheduler,
                       ui::Element& clickShield)
    : window(Hidden(registry, "dialog/lose")),
      kinds{Hidden(registry, "dialog/lose/standard"), Hidden(registry, "dialog/lose/daily"),
            Hidden(registry, "dialog/lose/event")},
      fakeTime(registry, "dialog/lose/time", {.text = "00:00"}),
      revive(Hidden(registry, "dialog/lose/revive")),
      useCoinsAmount(registry, "dialog/lose/revive/price"),
      newGameButton(registry, "dialog/lose/newGame"),
      homeButton(registry, "dialog/lose/home"),
      viewBoardButton(registry, "dialog/lose/viewBoard"),
      viewBoardContinue(Hidden(registry, "game/viewBoard/continue")),
      scheduler_(scheduler),
      clickShield_(clickShield) {}

// Both timers capture this dialog, so neither may fire after it is gone.
LoseDialog::~LoseDialog() {
    Cancel();
}

void LoseDialog::Cancel() {
    scheduler_.Cancel(appear_);
    scheduler_.Cancel(lower_);
    appear_ = lower_ = 0;
}

// Cancelling first keeps a timer from an earlier opening from showing this window early or
// lowering its shield too soon.
void LoseDialog::Open(GameKind kind, bool offerRevive, int price, std::string_view time) {
    Cancel();
    window.SetActive(false);
    viewBoardContinue.SetActive(false);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The enum's value is the index, so GameKind has to keep the order of kinds: standard,
        // daily, event.
        kinds[i].SetActive(i == static_cast<std::size_t>(kind));
    }
    revive.SetActive(offerRevive);
    useCoinsAmount.SetText(std::to_string(price));
    fakeTime.SetText(time);
    clickShield_.SetActive(true);
    // The second timer is scheduled only when the first fires: the window shows at 1.0 s and the
    // shield drops at 1.2 s.
    appear_ = scheduler_.After(kAppearDelay, [this] {
        window.SetActive(true);
        lower_ = scheduler_.After(kShieldTime, [this] { clickShield_.SetActive(false); });
    });
}

void LoseDialog::Hide() {
    // Without this a pending appearance would bring the window back after the hide.
    Cancel();
    window.SetActive(false);
    viewBoardContinue.SetActive(false);
    clickShield_.SetActive(false);
}

// Accepts turns false with the window off, so the dialog's own buttons and the revive offer are
// out of reach while the board is viewed.
void LoseDialog::GoLoseToViewBoard() {
    window.SetActive(false);
    viewBoardContinue.SetActive(true);
}

void LoseDialog::DisableSecondChance() {
    revive.SetActive(false);
}

void LoseDialog::GoViewBoardToContinue() {
    // The offer stays withdrawn until the next Open decides it afresh.
    DisableSecondChance();
    viewBoardContinue.SetActive(false);
    window.SetActive(true);
}

}  // namespace sapper
