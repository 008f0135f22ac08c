// The rating prompt: due at a win once the total play time passes its threshold, and on the very
// first board; yes hands over to the platform's review request for good, no puts the next prompt
// ten minutes of play further on.
#pragma once

#include <cstdint>

#include "flow/dialog_manager.h"
#include "flow/rating_prompt.h"
#include "platform/scheduler.h"

namespace sapper {

class Actions;
class GameUI;
class Network;
class PreferencesStore;
class Review;

struct RatePromptRefs {
    PreferencesStore& prefs;
    const Network& network;
    Review& review;
    Scheduler& scheduler;
    GameUI& ui;
    DialogManager& dialogs;
};

class RatePrompt : public RatingPrompt {
  public:
    static constexpr const char* kThresholdKey = "RateShowThreshold";
    static constexpr const char* kRatedKey = "UserHasRated";
    static constexpr double kTransOut = DialogManager::kExitDuration;

    // Loads the threshold, writing the first one. Adds the kind "rate" to the dialog window.
    // Registers "RatePrompt.YesButton" and "RatePrompt.NoButton".
    RatePrompt(const RatePromptRefs& refs, Actions& actions);
    RatePrompt(const RatePrompt&) = delete;
    RatePrompt& operator=(const RatePrompt&) = delete;

    // The total play time is past the threshold, the player has not rated, and the network is
    // there to rate on.
    bool CheckShowRate() const;
    void Show();
    void YesButton();
    void NoButton();
    void Exit();

    bool ShowAfterWin() override;
    // Once a run at most, so starting over before the first game ends does not ask again.
    void ShowOnFirstBoard() override;

    static constexpr std::int32_t showFreq = 600;
    std::int32_t showThreshold = 1;
    bool wonGame = false;

    DialogGroup& ratePanel;  // "dialog/rate"

  private:
    PreferencesStore& prefs_;
    const Network& network_;
    Review& review_;
    GameUI& ui_;
    DialogManager& dialogs_;
    ScheduledSteps later_;
    bool askedOnFirstBoard_ = false;
};

}  // namespace sapper
