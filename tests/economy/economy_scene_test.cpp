// The economy inside a whole scene: coins in flight across a restart, and a skip played on screen.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "economy/game_economy.h"
#include "fakes/fakes.h"
#include "scene/scene.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

// Runs complete scenes on a fake platform and checks the wallet and booster stock both in the live
// objects and in the saved preferences. Time passes through Scene::Update in fixed steps, so
// flying coins and on-screen play advance without a real clock. Buttons are pressed by invoking
// named actions. A second scene on the same platform acts as the next launch, because the fake
// keeps its preferences between the two.
constexpr double kFrame = 1.0 / 60.0;

TEST(EconomySceneTest, CoinsInFlightWhenTheSceneEndsArriveInTheNextScene) {
    FakePlatform fake;
    {
        Scene scene(fake.platform());
        scene.Start();
        GameEconomy& economy = *scene.Instance<GameEconomy>();
        EXPECT_TRUE(scene.actions().Has("Board.HintButton"));
        EXPECT_EQ(economy.earningsMultiplier, 2);
        // The 250 coins are credited when the last flying coin lands, about 1.9 s from here. The
        // 60 frames below cover one second, so the scene is destroyed with the balance still at
        // 300.
        economy.StartCoinCounter(250, economy.dialogCoins, economy.homePanelCoins,
                                 economy.homePanelCoins, 0.05f);
        for (int i = 0; i < 60; ++i) scene.Update(kFrame);
        EXPECT_EQ(economy.coins, 300);
    }
    Scene next(fake.platform());
    next.Start();
    // Start pays the amount saved as pending, 300 + 250 = 550. The key must then be gone, or a
    // later start would pay it again.
    EXPECT_EQ(next.Instance<GameEconomy>()->coins, 550);
    EXPECT_EQ(fake.prefs.GetInt("coins"), 550);
    EXPECT_FALSE(fake.prefs.HasKey(GameEconomy::kPendingCoinsKey));
}

TEST(EconomySceneTest, SkipPlaysTheGameOnTheScreenToItsWin) {
    FakePlatform fake;
    fake.prefs.SetInt("completedTutorial", 1);  // a board the tutorial does not cover
    Scene scene(fake.platform());
    scene.Start();
    ASSERT_TRUE(scene.actions().Invoke("GameUI.NewStandardGame", {"expert"}));
    for (int i = 0; i < 60; ++i) scene.Update(kFrame);
    const int skips = scene.Instance<Board>()->skipCount;
    ASSERT_TRUE(scene.actions().Invoke("Board.SkipButton"));
    // Allows 7200 frames, two minutes of scene time, so a playback that never finishes fails the
    // checks below instead of hanging.
    for (int i = 0; i < 60 * 120 && !scene.Instance<GameManager>()->IsGameOver; ++i) {
        scene.Update(kFrame);
    }
    EXPECT_TRUE(scene.Instance<Board>()->IsFinished());
    EXPECT_EQ(scene.Instance<Board>()->skipCount, skips - 1);
    EXPECT_EQ(fake.prefs.GetInt("skipCount"), skips - 1);
}

TEST(EconomySceneTest, HostileRemoteValuesNeitherPayNorWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, int>> remote;
        bool revive;  // else an easy standard win
        int coins;
        int lifetimeSpend;
        const char* dialogText;
    };
    // Each row starts from a balance of 800. A price of -1000 is charged as 250, leaving 550,
    // while 0 is accepted as a free revive. The largest reward pays 2000000, a negative one pays
    // nothing, and with the multiplier at its largest too, balance and label stop at the int
    // limit.
    const Case cases[] = {
        {"negative revive price", {{"I_PRICE_REVIVE", -1000}}, true, 550, 250, "0"},
        {"free revive", {{"I_PRICE_REVIVE", 0}}, true, 800, 0, "0"},
        {"reward at the limit", {{"I_FINISH_EASY", kMax}}, false, 2'000'800, 0, "+2000000"},
        {"negative reward", {{"I_FINISH_EASY", kMin}}, false, 800, 0, "+0"},
        {"both at the limit",
         {{"I_FINISH_EASY", kMax}, {"I_REWARDED_MULTIPLIER", kMax}},
         false,
         kMax,
         0,
         "+2147483647"},
    };
    for (const Case& c : cases) {
        testing::ScenePlayer player;
        FakePlatform& fake = player.fake;
        for (const auto& [key, value] : c.remote) fake.publisher.SetRemote(key, value);
        fake.prefs.SetInt("coins", 800);
        player.Launch();
        Scene& scene = player.scene();
        GameEconomy& economy = *scene.Instance<GameEconomy>();
        if (c.revive) {
            // The revive is bought from the dialog of a lost game.
            player.Invoke("GameUI.NewStandardGame", "easy");
            player.FirstTap();
            player.HitMine();
            player.WaitForLoseDialog();
            ASSERT_TRUE(scene.actions().Invoke("GameEconomy.UseCoinsRevive"));
        } else {
            scene.Instance<GameScreen>()->gameType = "standard";
            scene.Instance<GameScreen>()->gameDifficulty = "easy";
            economy.WinGameAwardCoins();
            EXPECT_EQ(economy.winStandardCoins.text(), c.dialogText) << c.label;
        }
        EXPECT_EQ(economy.coins, c.coins) << c.label;
        EXPECT_EQ(fake.prefs.GetInt("coins"), c.coins) << c.label;
        EXPECT_EQ(fake.prefs.GetInt("lifetimeSpend"), c.lifetimeSpend) << c.label;
        // Only a value outside its range is worth a line.
        EXPECT_EQ(fake.log.Contains("remote values"), c.remote[0].second != 0) << c.label;
    }
}

}  // namespace
}  // namespace sapper
