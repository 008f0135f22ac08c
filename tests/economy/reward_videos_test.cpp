// The reward panels' videos in a whole scene: the wheel's watched video pays the multiplied
// reward; the bar's video cut short closes the panel and pays nothing more.
#include <gtest/gtest.h>

#include "economy/spin_to_win.h"
#include "economy/tap_to_multiply.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Plays a real easy win in a scene and then uses the reward panels that offer a video for a larger
// reward. The fake publisher records each placement asked for, and the test delivers the video's
// outcome by hand. WinEasy must come first, since it starts the scene and earns the 100 coins that
// the panels multiply.
class RewardVideosTest : public SceneTest {
  protected:
    void WinEasy() {
        StartScene();
        Invoke("GameUI.NewStandardGame", "easy");
        player.FirstTap();
        player.ClearBoard();
        ASSERT_EQ(ui->session.gameWonLost, 1);
        Run(2.0);
    }
};

TEST_F(RewardVideosTest, WatchedWheelVideoPaysTheMultipliedReward) {
    WinEasy();
    const int paid = player.economy().coins;  // with the win's 100
    const SpinToWin& wheel = *scene->Instance<SpinToWin>();
    Invoke("SpinToWin.Show");
    Run(0.5);
    Invoke("SpinToWin.Spin");
    // Gives the wheel up to 30 s to stop, and the prize index checked next tells whether it
    // landed.
    for (int i = 0; i < 60 * 30 && wheel.spinning; ++i) Run(1.0 / 60);
    ASSERT_GE(wheel.spinnerPrizeIndex, 0);
    Invoke("SpinToWin.Collect");
    ASSERT_EQ(fake.publisher.placements, std::vector<std::string>{"SpinToMultiply"});
    fake.publisher.DeliverStarted();
    fake.publisher.DeliverWatched();
    const int multiplied = GameEconomy::RoundedCoins(100.0f * wheel.prize);
    // The win's 100 are already in the balance, so only the difference is added: a prize of 1.5
    // makes 150 and adds 50.
    EXPECT_EQ(player.economy().coins, paid + multiplied - 100);
    EXPECT_EQ(fake.prefs.GetInt("coins"), paid + multiplied - 100);
    Run(1.0);
    EXPECT_FALSE(wheel.IsOpen());
}

TEST_F(RewardVideosTest, BarVideoCutShortClosesThePanelWithNothingMore) {
    WinEasy();
    const int paid = player.economy().coins;
    const TapToMultiplyManager& bar = *scene->Instance<TapToMultiplyManager>();
    Invoke("TapToMultiplyManager.Show");
    Run(1.1);
    Invoke("TapToMultiplyManager.MultiplyButton");
    Run(0.5);
    ASSERT_EQ(fake.publisher.placements, std::vector<std::string>{"TapToMultiply"});
    fake.publisher.DeliverStarted();
    fake.publisher.DeliverClosed();
    Run(0.3);
    EXPECT_FALSE(bar.IsOpen());
    // The extra five seconds would expose a payment that arrives after the panel has closed.
    Run(5.0);
    EXPECT_EQ(player.economy().coins, paid);
}

}  // namespace
}  // namespace sapper::testing
