// The rating prompt's threshold, its two answers and what follows its closing.
#include "guide/rate_prompt.h"

#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/network.h"
#include "platform/preferences_store.h"
#include "platform/review.h"
#include "platform/tweener.h"

namespace sapper {

RatePrompt::RatePrompt(const RatePromptRefs& refs, Actions& actions)
    : ratePanel(refs.elements, "dialog/rate", {.active = false}),
      prefs_(refs.prefs),
      network_(refs.network),
      review_(refs.review),
      tweener_(refs.tweener),
      ui_(refs.ui),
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

RatePrompt::~RatePrompt() {
    tweener_.KillTarget(&ratePanel);
}

bool RatePrompt::CheckShowRate() const {
    return showThreshold < ui_.session.totalPlayTime && !prefs_.HasKey(kRatedKey) &&
           network_.IsReachable();
}

void RatePrompt::Show() {
    tweener_.KillTarget(&ratePanel);
    ratePanel.SetAlpha(1.0f);
    ratePanel.SetInteractable(true);
    ratePanel.SetActive(true);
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
    askedOnFirstBoard_ = true;
    Show();
}

void RatePrompt::YesButton() {
    if (!ratePanel.active() || !ratePanel.interactable()) return;
    prefs_.SetInt(kRatedKey, 1);
    Exit();
    later_.After(kTransOut, [this] { review_.RequestReview(); });
}

void RatePrompt::NoButton() {
    if (!ratePanel.active() || !ratePanel.interactable()) return;
    showThreshold = ui_.session.totalPlayTime + showFreq;
    prefs_.SetInt(kThresholdKey, showThreshold);
    Exit();
}

void RatePrompt::Exit() {
    // One answer a showing: the closing panel takes no more taps.
    ratePanel.SetInteractable(false);
    tweener_.Play(
        FadeTo(ratePanel, 0.0f, kTransOut).OnComplete([this] { ratePanel.SetActive(false); }));
    if (!wonGame) return;
    wonGame = false;
    later_.After(kTransOut, [this] { ui_.ShowWinGameDialog(); });
}

}  // namespace sapper
