// The rating prompt: due at a win once the total play time passes its threshold, and on the very
// first board; yes hands over to the platform's review request for good, no puts the next prompt
// ten minutes of play further on.
#pragma once

#include <cstdint>

#include "flow/rating_prompt.h"
#include "platform/element.h"
#include "platform/scheduler.h"

namespace sapper {

class Actions;
class GameUI;
class Network;
class PreferencesStore;
class Review;
class Tweener;

struct RatePromptRefs {
    PreferencesStore& prefs;
    const Network& network;
    Review& review;
    Scheduler& scheduler;
    Tweener& tweener;
    ui::ElementRegistry& elements;
    GameUI& ui;
};

class RatePrompt : public RatingPrompt {
  public:
    static constexpr const char* kThresholdKey = "RateShowThreshold";
    static constexpr const char* kRatedKey = "UserHasRated";
    static constexpr double kTransOut = 0.2;

    // Loads the threshold, writing the first one. Registers "RatePrompt.YesButton" and
    // "RatePrompt.NoButton".
    RatePrompt(const RatePromptRefs& refs, Actions& actions);
    ~RatePrompt() override;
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

    ui::Element ratePanel;  // "dialog/rate", its alpha the closing fade

  private:
    PreferencesStore& prefs_;
    const Network& network_;
    Review& review_;
    Tweener& tweener_;
    GameUI& ui_;
    ScheduledSteps later_;
    bool askedOnFirstBoard_ = false;
};

}  // namespace sapper
