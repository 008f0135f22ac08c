// The statistics screen: its tabs from home and from a game, and the confirmed reset.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, StatisticsOpenFromHomeAndFromAGameAndSwitchTabs) {
    StatsManager& stats = *app_->scene().Instance<StatsManager>();
    stats.SaveStatsWin("hard", 125000);
    stats.SaveStatsLose("hard");
    Frames(60);
    Tap("home/button/stats");
    ASSERT_TRUE(Shows("toast/stats"));
    // The toast has slid in.
    Frames(30);
    Tap("stats/tab/3");
    Frames(5);
    Screenshot(QStringLiteral("stats_screen"));

    EXPECT_TRUE(Core().element(QStringLiteral("stats/tab/3/on"))->active());
    // Core's rows 0 and 2 are games played and the share won.
    EXPECT_EQ(TextIn("stats/row/0/value"), QStringLiteral("2"));
    EXPECT_EQ(TextIn("stats/row/2/value"), QStringLiteral("50%"));
    Tap("stats/close");
    Frames(30);
    EXPECT_FALSE(Shows("toast/stats"));

    EnterGame();
    Click(4, 4);
    Tap("game/button/stats");
    ASSERT_TRUE(Shows("toast/stats"));
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsPause);
    // Input waits while the toast slides in.
    Frames(30);
    Tap("stats/tab/0");
    EXPECT_TRUE(Core().element(QStringLiteral("stats/tab/0/on"))->active());
    EXPECT_EQ(TextIn("stats/row/0/value"), QStringLiteral("0"));
    Tap("stats/close");
    EXPECT_FALSE(app_->scene().Instance<GameManager>()->IsPause);
    ExpectNoWarnings();
}

TEST_F(ShellTest, TheResetButtonErasesOnlyOnceConfirmed) {
    StatsManager& stats = *app_->scene().Instance<StatsManager>();
    stats.SaveStatsLose("easy");
    Frames(60);
    Tap("home/button/stats");
    Frames(30);
    Tap("stats/reset");
    ASSERT_TRUE(Shows("toast/stats/reset"));
    Screenshot(QStringLiteral("stats_reset"));
    Core().invoke(QStringLiteral("GameUI.GoDialogStats"));
    Frames(1);
    EXPECT_EQ(stats.easyGamesPlayed, 1);

    Tap("stats/reset");
    Core().invoke(QStringLiteral("GameUI.GoDialogResetStats"));
    Frames(1);
    EXPECT_EQ(stats.easyGamesPlayed, 0);
    EXPECT_FALSE(Shows("toast/stats/reset"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
