// The economy inside a whole scene: coins in flight across a restart, and a skip played on screen.
#include <gtest/gtest.h>

#include "board/board.h"
#include "board/game_manager.h"
#include "economy/game_economy.h"
#include "fakes/fakes.h"
#include "scene/scene.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

TEST(EconomySceneTest, CoinsInFlightWhenTheSceneEndsArriveInTheNextScene) {
    FakePlatform fake;
    {
        Scene scene(fake.platform());
        scene.Start();
        GameEconomy& economy = *scene.Instance<GameEconomy>();
        EXPECT_TRUE(scene.actions().Has("Board.HintButton"));
        EXPECT_EQ(economy.earningsMultiplier, 2);
        economy.StartCoinCounter(250, economy.dialogCoins, economy.homePanelCoins,
                                 economy.homePanelCoins, 0.05f);
        for (int i = 0; i < 60; ++i) scene.Update(kFrame);
        EXPECT_EQ(economy.coins, 300);
    }
    Scene next(fake.platform());
    next.Start();
    EXPECT_EQ(next.Instance<GameEconomy>()->coins, 550);
    EXPECT_EQ(fake.prefs.GetInt("coins"), 550);
    EXPECT_FALSE(fake.prefs.HasKey(GameEconomy::kPendingCoinsKey));
}

TEST(EconomySceneTest, SkipPlaysTheGameOnTheScreenToItsWin) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    ASSERT_TRUE(scene.actions().Invoke("GameUI.NewStandardGame", {"expert"}));
    for (int i = 0; i < 60; ++i) scene.Update(kFrame);
    const int skips = scene.Instance<Board>()->skipCount;
    ASSERT_TRUE(scene.actions().Invoke("Board.SkipButton"));
    for (int i = 0; i < 60 * 120 && !scene.Instance<GameManager>()->IsGameOver; ++i) {
        scene.Update(kFrame);
    }
    EXPECT_TRUE(scene.Instance<Board>()->IsFinished());
    EXPECT_EQ(scene.Instance<Board>()->skipCount, skips - 1);
    EXPECT_EQ(fake.prefs.GetInt("skipCount"), skips - 1);
}

}  // namespace
}  // namespace sapper
