// Whole runs of the game: a loss taken back and won, a game carried across a quit, a loss
// looked at on the board before it is left, and the statistics a new run opens with.
#include <gtest/gtest.h>

#include "board/progress_record.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

TEST(Scenario, LossRevivedForCoinsThenWonCountsOneGameAndOneWin) {
    ScenePlayer player;
    player.Launch();
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.economy().SetCoins(300);
    player.FirstTap();
    player.Run(3);
    player.HitMine();
    player.WaitForLoseDialog();
    ASSERT_TRUE(player.Element("dialog/loseStandard/7").active());
    player.Invoke("GameEconomy.UseCoinsRevive");
    EXPECT_EQ(player.economy().Coins(), 50);
    EXPECT_FALSE(player.dialogs().IsOpen());
    EXPECT_FALSE(player.gm().IsGameOver);

    // The board takes touches again once the dialog has gone.
    player.Run(DialogManager::kExitDuration + 0.05);
    player.ClearBoard();
    EXPECT_EQ(player.ui().session.gameWonLost, 1);
    EXPECT_EQ(player.ui().session.gamesPlayed, 1);
    EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), 1);
    EXPECT_EQ(player.stats().easyGamesPlayed, 1);
    EXPECT_EQ(player.stats().easyGamesWon, 1);
    EXPECT_EQ(player.stats().easyCurrentLoseStreak, 0);
    for (const auto& name : player.EventNames()) EXPECT_NE(name, "StandardGame:Lost:easy");
}

TEST(Scenario, GameQuitMidwayContinuesInTheNextRunWhereItsClockStopped) {
    ScenePlayer player;
    player.Launch();
    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    player.Run(10);
    player.Quit();
    const auto saved = ReadProgressRecord(player.fake.prefs.GetString("StandardProgressParams"));
    ASSERT_TRUE(saved);
    EXPECT_NEAR(saved->playTime, 10'000, 50);

    player.Launch();
    EXPECT_TRUE(player.Element("home/board/tapToContinue").active());
    EXPECT_FALSE(player.Element("home/board/tapToStart").active());
    EXPECT_EQ(player.Element("home/board/time").text(), "00:10");
    player.Run(3600);  // an hour on the home screen is not play
    // The day's bonus, over home at start-up, is answered first, as the window makes a player.
    player.Invoke("DailyBonusManager.Hide");
    player.Run(1);
    player.Invoke("GameUI.TapToStart");
    player.Run(2);
    EXPECT_NEAR(player.ui().playTime, 12'000, 100);
    EXPECT_EQ(player.Element("game/topbar/clock").text(), "00:12");
}

TEST(Scenario, LossViewedOnTheBoardThenLeftIsCountedOnce) {
    ScenePlayer player;
    player.Launch();
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.FirstTap();
    player.HitMine();
    player.WaitForLoseDialog();
    player.Invoke("GameUI.GoLoseToViewBoard");
    EXPECT_FALSE(player.Element("dialog/window").active());
    EXPECT_TRUE(player.Element("game/viewBoard/continue").active());
    player.Invoke("GameUI.GoViewBoardToContinue");
    player.WaitForDialog();
    EXPECT_TRUE(player.Element("dialog/window").active());
    EXPECT_FALSE(player.Element("dialog/loseStandard/7").active());
    player.Invoke("GameUI.LoseStandardHomeButton");

    EXPECT_EQ(player.stats().easyGamesPlayed, 1);
    EXPECT_EQ(player.stats().easyCurrentLoseStreak, 1);
    EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), 1);
    int lost = 0;
    for (const auto& name : player.EventNames()) lost += name == "StandardGame:Lost:easy";
    EXPECT_EQ(lost, 1);
    EXPECT_FALSE(player.fake.prefs.HasKey("StandardProgressParams"));
    EXPECT_TRUE(player.Element("home/board/tapToStart").active());
}

TEST(Scenario, StatisticsScreenShowsTheStoredCountsAsSoonAsTheRunStarts) {
    ScenePlayer player;
    player.fake.prefs.SetInt("statsState", 1);
    player.fake.prefs.SetInt("easyGamesPlayed", 3);
    player.fake.prefs.SetInt("easyGamesWon", 2);
    player.Launch();
    // Core's rows 0 and 1 are games played and games won.
    EXPECT_EQ(player.Element("stats/row/0/value").text(), "3");
    EXPECT_EQ(player.Element("stats/row/1/value").text(), "2");
}

}  // namespace
}  // namespace sapper::testing
