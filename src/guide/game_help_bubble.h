// The in-game help bubble the tutorial's animations bring up: a text by the game's help button
// saying the tutorial can be watched again from there; it fades by itself.
#pragma once

#include "platform/element.h"
#include "platform/scheduler.h"

namespace sapper {

class Actions;
class Tweener;

class GameHelpBubble {
  public:
    static constexpr double kShownFor = 5.0;
    static constexpr double kFade = 0.4;

    // Registers "GameHelpBubble.GameHelpBubbleText".
    GameHelpBubble(ui::ElementRegistry& registry, Scheduler& scheduler, Tweener& tweener,
                   Actions& actions);
    ~GameHelpBubble();
    GameHelpBubble(const GameHelpBubble&) = delete;
    GameHelpBubble& operator=(const GameHelpBubble&) = delete;

    void GameHelpBubbleText();

    ui::Element tutorialText;  // "game/helpBubble"

  private:
    Tweener& tweener_;
    ScheduledSteps later_;
};

}  // namespace sapper
