// A first run from an empty store to a won easy game: the coins, statistics, leaderboard and
// events it leaves, and the saved game gone once the player is home again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scene_player.h"

namespace sapper::testing {
namespace {

TEST(WinScenario, FirstRunToAWonEasyGame) {
    ScenePlayer player;
    player.fake.publisher.videoAvailable = false;
    player.Launch();
    EXPECT_EQ(player.fake.prefs.GetInt("coins"), 300);

    player.Invoke("GameUI.TapToStart");  // the home board waits on "easy"
    player.Run(0.5);
    player.FirstTap();
    player.Run(30);
    player.ClearBoard();
    GameUI& ui = player.ui();
    ASSERT_EQ(ui.session.gameWonLost, 1);
    const std::int32_t playTime = ui.playTime;
    const float seconds = static_cast<float>(playTime / 1000);
    EXPECT_GE(playTime, 30'000);

    // 300 to start with, then the easy reward of 50 at the default earnings multiplier of 2.
    EXPECT_EQ(player.economy().Coins(), 400);
    EXPECT_EQ(player.fake.prefs.GetInt("coins"), 400);
    EXPECT_EQ(player.fake.prefs.GetInt("easyGamesPlayed"), 1);
    EXPECT_EQ(player.fake.prefs.GetInt("easyGamesWon"), 1);
    EXPECT_EQ(player.fake.prefs.GetInt("easyBestTime"), playTime);
    EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), 1);
    EXPECT_EQ(player.fake.prefs.GetInt("TotalPlayTime"), playTime / 1000);
    EXPECT_EQ(player.fake.gameServices.scores,
              (std::vector<FakeGameServices::Score>{
                  {"brindlemark.easy", GameUI::LeaderboardFormat(playTime)}}));

    using Event = FakePublisherKit::SentEvent;
    std::vector<Event> results;
    for (const Event& e : player.fake.publisher.TakeEvents()) {
        if (!e.name.starts_with("Settings:")) results.push_back(e);
    }
    const std::vector<Event> expected = {
        {Event::Kind::Design, "StandardGame:Started:easy", 0},
        {Event::Kind::Design, "StandardGame:Won:easy", seconds},
        {Event::Kind::Attribution, "StandardGame:Won:easy", 0},
        {Event::Kind::Design, "StandardGame:AverageTimeBeaten:easy", 0},
    };
    EXPECT_EQ(results, expected);

    // The dialog waits for the board's celebration: a second, and each row a fixed step later.
    player.Run(DialogManager::kEndOfAnimationAt + TileWinAnimation::kLength +
               DialogManager::kShowShield + 0.05);
    EXPECT_EQ(player.Element("dialog/win/coins").text(), "+100");
    EXPECT_EQ(player.Element("dialog/win/time").text(), GameUI::AutoTimeFormat(playTime));
    player.Invoke("InfoOverlayManager.WinStandardHomeButton");
    EXPECT_FALSE(ui.IsInGame());
    EXPECT_FALSE(player.fake.prefs.HasKey("StandardProgressParams"));
    EXPECT_FALSE(player.fake.prefs.HasKey("BoardStateStandard"));

    // The next run keeps all of it and waits on a fresh board.
    player.Launch();
    EXPECT_EQ(player.economy().Coins(), 400);
    EXPECT_EQ(player.stats().easyGamesWon, 1);
    EXPECT_EQ(player.ui().session.gamesPlayed, 1);
    EXPECT_TRUE(player.Element("home/board/tapToStart").active());
}

}  // namespace
}  // namespace sapper::testing
