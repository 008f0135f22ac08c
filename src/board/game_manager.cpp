// Pause and resume of the game clock, measured on the monotonic clock.
#include "board/game_manager.h"

#include <cmath>

#include "board/game_screen.h"

namespace sapper {

bool GameManager::Blocked() const {
    return IsGameOver || IsFirstClick || rvActive || intActive || settingsActive;
}

void GameManager::Pause(GameScreen& screen) {
    if (IsPause || Blocked()) return;
    IsPause = true;
    screen.timeOnPause = clock_.RealTime();
}

void GameManager::Resume(GameScreen& screen) {
    if (!IsPause || Blocked()) return;
    IsPause = false;
    double elapsedMs = (clock_.RealTime() - screen.timeOnPause) * 1000.0;
    screen.pauseTime += static_cast<std::int32_t>(std::trunc(elapsedMs));
}

}  // namespace sapper
