// The replay offer to a player who keeps losing the first boards: yes leaves and replays the
// tutorial, no leaves.
#pragma once

#include "flow/tutorial_replay.h"
#include "platform/scheduler.h"

namespace sapper {

class Actions;
class GameUI;
class Tweener;

class RewatchTutorial {
  public:
    static constexpr double kTransOut = 0.3;

    // Registers "RewatchTutorial.YesPlease" and "RewatchTutorial.NoThanks". The panel is the game
    // flow's `rewatchTutorial`, which shows it.
    RewatchTutorial(GameUI& ui, TutorialReplay& tutAlt, Scheduler& scheduler, Tweener& tweener,
                    Actions& actions);
    ~RewatchTutorial();
    RewatchTutorial(const RewatchTutorial&) = delete;
    RewatchTutorial& operator=(const RewatchTutorial&) = delete;

    // The tutorial starts once the panel is gone.
    void YesPlease();
    void NoThanks();

  private:
    // One answer a showing: false once the panel is gone or on its way out.
    bool Exit();

    GameUI& ui_;
    TutorialReplay& tutAlt_;
    Tweener& tweener_;
    ScheduledSteps later_;
};

}  // namespace sapper
