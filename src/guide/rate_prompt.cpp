// The rating prompt's threshold, its two answers and what follows its closing.
#include "guide/rate_prompt.h"

#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/network.h"
#include "platform/preferences_store.h"
#include "platform/review.h"

namespace sapper {

// Asks for a rating once play time has passed a stored threshold, or on the first board. Yes
// stores a key that blocks both checks, and no moves the threshold on. Both answers end in Exit,
// which hides the window and, if the prompt came after a win, shows the win dialog once the window
// has left.
RatePrompt::RatePrompt(const RatePromptRefs& refs, Actions& actions)
    : ratePanel(refs.dialogs.AddGroup("rate", 4)),
      prefs_(refs.prefs),
      network_(refs.network),
      review_(refs.review),
      ui_(refs.ui),
      dialogs_(refs.dialogs),
      later_(refs.scheduler) {
    if (prefs_.HasKey(kThresholdKey)) {
        showThreshold = prefs_.GetInt(kThresholdKey);
    } else {
        showThreshold = showFreq;
        prefs_.SetInt(kThresholdKey, showThreshold);
    }
    actions.Register("RatePrompt.YesButton", std::function<void()>([this] { YesButton(); }));
    actions.Register("RatePrompt.NoButton", std::function<void()>([this] { NoButton(); }));
}

bool RatePrompt::CheckShowRate() const {
    // Strictly past: with the threshold at 600, a play time of 600 does not ask yet.
    return showThreshold < ui_.session.totalPlayTime && !prefs_.HasKey(kRatedKey) &&
           network_.IsReachable();
}

void RatePrompt::Show() {
    dialogs_.Open(ratePanel);
}

bool RatePrompt::ShowAfterWin() {
    if (!CheckShowRate()) return false;
    wonGame = true;
    Show();
    return true;
}

void RatePrompt::ShowOnFirstBoard() {
    if (askedOnFirstBoard_ || ui_.session.gamesPlayed != 0) return;
    if (prefs_.HasKey(kRatedKey) || !network_.IsReachable()) return;
    // Set after the checks, so a first board without network does not use up the one showing.
    askedOnFirstBoard_ = true;
    Show();
}

void RatePrompt::YesButton() {
    if (!dialogs_.Accepts(ratePanel)) return;
    prefs_.SetInt(kRatedKey, 1);
    Exit();
    later_.After(kTransOut, [this] { review_.RequestReview(); });
}

void RatePrompt::NoButton() {
    if (!dialogs_.Accepts(ratePanel)) return;
    // Counts from the play time now, not from the old threshold: a no at 750 gives 1350.
    showThreshold = ui_.session.totalPlayTime + showFreq;
    prefs_.SetInt(kThresholdKey, showThreshold);
    Exit();
}

void RatePrompt::Exit() {
    // One answer a showing: the leaving window takes no more taps.
    dialogs_.Hide();
    if (!wonGame) return;
    wonGame = false;
    later_.After(kTransOut, [this] { ui_.ShowWinGameDialog(); });
}

}  // namespace sapper
