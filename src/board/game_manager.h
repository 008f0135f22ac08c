// The shared flags of the running game and the pause accounting of its clock.
#pragma once

#include "platform/clock.h"

namespace sapper {

class GameScreen;

class GameManager {
  public:
    explicit GameManager(const Clock& clock) : clock_(clock) {}

    bool IsFlagMode = false;
    bool IsPause = false;
    bool IsGameOver = false;
    // No tile uncovered yet in this game: the clock has not started.
    bool IsFirstClick = true;
    // A full-screen advertisement, a rewarded video or the settings screen is open; pause and
    // resume then do nothing.
    bool intActive = false;
    bool rvActive = false;
    bool settingsActive = false;
    // The board is being dragged: a press does not turn into a hold.
    bool IsBeingDragged = false;
    // The last tile uncovered by a tap or a bullseye.
    int LastClickRow = 0;
    int LastClickCol = 0;
    bool debug = false;

    // The screen's clock stops; its pause starts now.
    void Pause(GameScreen& screen);
    // The whole milliseconds since the pause began are added to the screen's pauseTime.
    void Resume(GameScreen& screen);

  private:
    bool Blocked() const;

    const Clock& clock_;
};

}  // namespace sapper
