// The statistics toast over the home page and over a game, and the confirmation before a reset.
#include "flow/stats_screen.h"

#include <gtest/gtest.h>

#include <memory>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "stats/stats_manager.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

// The scene owns the statistics manager; the fixture keeps a plain pointer, fetched in SetUp once
// the scene has started.
class StatsScreenTest : public testing::SceneTest {
  protected:
    void SetUp() override {
        StartScene();
        stats = scene->Instance<StatsManager>();
    }
    const ui::Element& Element(const char* path) { return player.Element(path); }

    StatsManager* stats = nullptr;
};

TEST_F(StatsScreenTest, OverAGameTheClockWaitsUntilTheScreenCloses) {
    Invoke("GameUI.TapToStart");
    Run(0.5);
    GameUI& ui = *scene->Instance<GameUI>();
    // Starting the clock and clearing the first-click flag by hand puts the game in its running
    // state without a tap on the board.
    ui.updateStartTime();
    gm->IsFirstClick = false;
    ASSERT_FALSE(gm->IsPause);

    Invoke("GameUI.GoHomeToStats");
    EXPECT_TRUE(Element("toast/stats").active());
    EXPECT_TRUE(gm->IsPause);
    Run(3.0);
    Invoke("GameUI.GoStatsToHome");
    // The game resumes as soon as closing begins; the toast itself needs the following half second
    // to disappear.
    EXPECT_FALSE(gm->IsPause);
    Run(0.5);
    EXPECT_FALSE(Element("toast/stats").active());
    // In milliseconds: the 3 seconds under the toast must be counted as pause, with 100 to spare
    // for frame steps.
    EXPECT_GE(ui.pauseTime, 2900);
}

TEST_F(StatsScreenTest, FromHomeNoGameClockIsTouched) {
    // Compared with its earlier value, so the test does not depend on whether the home page counts
    // as paused.
    const bool pausedBefore = gm->IsPause;
    Invoke("GameUI.GoHomeToStats");
    Invoke("GameUI.GoStatsToHome");

    EXPECT_EQ(gm->IsPause, pausedBefore);
    EXPECT_EQ(scene->Instance<GameUI>()->pauseTime, 0);
}

TEST_F(StatsScreenTest, StatisticsAreErasedOnlyAfterTheConfirmation) {
    // One lost game gives the counter a value of 1 that a wrong reset would visibly clear.
    stats->SaveStatsLose("easy");
    Invoke("GameUI.GoHomeToStats");

    // Neither a confirmation that was never asked nor a declined one erases anything.
    Invoke("GameUI.GoDialogResetStats");
    Invoke("GameUI.GoStatsDialog");
    EXPECT_TRUE(Element("toast/stats/reset").active());
    Invoke("GameUI.GoDialogStats");
    // Declining must also withdraw the question, so a confirmation sent afterwards finds nothing
    // to confirm.
    Invoke("GameUI.GoDialogResetStats");
    EXPECT_EQ(stats->easyGamesPlayed, 1);

    Invoke("GameUI.GoStatsDialog");
    Invoke("GameUI.GoDialogResetStats");
    EXPECT_EQ(stats->easyGamesPlayed, 0);
    // With -1 as the default, a 0 means the reset was written to storage and not just made in
    // memory.
    EXPECT_EQ(fake.prefs.GetInt("easyGamesPlayed", -1), 0);
    EXPECT_FALSE(Element("toast/stats/reset").active());
    EXPECT_TRUE(Element("toast/stats").active());
}

TEST_F(StatsScreenTest, TheConfirmationBelongsToAnOpenScreen) {
    Invoke("GameUI.GoStatsDialog");
    EXPECT_FALSE(Element("toast/stats/reset").active());

    Invoke("GameUI.GoHomeToStats");
    Invoke("GameUI.GoStatsDialog");
    // Closing the statistics with the question still open must drop it, or it would be showing
    // when the screen opens again.
    Invoke("GameUI.GoStatsToHome");
    Invoke("GameUI.GoHomeToStats");
    EXPECT_FALSE(Element("toast/stats/reset").active());
}

}  // namespace
}  // namespace sapper
