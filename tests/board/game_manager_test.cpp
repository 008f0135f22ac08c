// Pause accounting of the game clock.
#include "board/game_manager.h"

#include "board_fixture.h"

namespace sapper::testing {
namespace {

TEST_F(BoardTest, PauseCountsWholeMillisecondsOnlyWhenAGameRuns) {
    // Before the first tap nothing pauses, so nothing is counted.
    gm.IsFirstClick = true;
    gm.Pause(screen);
    clock.Advance(5.0);
    gm.Resume(screen);
    EXPECT_FALSE(gm.IsPause);
    EXPECT_EQ(screen.pauseTime, 0);

    // A resume without a pause adds nothing.
    gm.IsFirstClick = false;
    gm.Resume(screen);
    EXPECT_EQ(screen.pauseTime, 0);

    gm.Pause(screen);
    clock.Advance(1.2345);
    gm.Pause(screen);     // a second pause does not restart the count
    clock.SetLocalMs(0);  // the wall clock set back plays no part
    clock.Advance(0.5);
    gm.Resume(screen);
    EXPECT_EQ(screen.pauseTime, 1734);

    // With the settings open neither pause nor resume acts.
    gm.Pause(screen);
    gm.settingsActive = true;
    clock.Advance(2.0);
    gm.Resume(screen);
    EXPECT_TRUE(gm.IsPause);
    gm.settingsActive = false;
    gm.Resume(screen);
    EXPECT_EQ(screen.pauseTime, 3734);
}

}  // namespace
}  // namespace sapper::testing
