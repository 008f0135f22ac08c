// The tap-to-multiply panel: the amount each zone offers, the needle's swing, the multiplied and
// the plain credit, one credit whatever the taps, and a panel with nothing to count closing.
#include <gtest/gtest.h>

#include "economy/reward_panels_fixture.h"

namespace sapper::testing {
namespace {

// Plays the tap-to-multiply panel by fixed steps and by frames. The needle's angle picks the
// multiplier; the multiply button stops the needle and asks for a video, whose reward is
// TapToMultiplyCounter, while the plain button settles for the win already paid. Tests that need a
// known zone set the angle by hand and the speed to zero, since a moving needle would leave it.
TEST_F(RewardPanelsTest, ButtonOffersThePaymentTimesTheZoneOfTheNeedle) {
    struct Case {
        int coinsWon;
        float angle;
        const char* offered;
    };
    // The angles sit close to the zone edges: 28.5 still offers 100 * 1.5 = 150 and 28.0 already
    // 200, while -27.9 keeps 200 and -28.0 turns to 250. The highest zone, x3, is reached by
    // -64.0.
    const Case cases[] = {
        {100, 60.0f, "150"},  {100, 28.5f, "150"},  {100, 28.0f, "200"},  {100, -27.9f, "200"},
        {100, -28.0f, "250"}, {100, -40.0f, "250"}, {100, -64.0f, "300"}, {100, -90.0f, "300"},
        {25, -40.0f, "62"},  // 62.5 goes to the even neighbour
    };
    for (const Case& c : cases) {
        // The payment is set directly, so any amount can be tried without playing a win for it.
        economy->lastPayment = c.coinsWon;
        bar->Show();
        bar->rotation = c.angle;
        // With no speed the step works out the offer again but leaves the needle at the angle
        // under test.
        bar->rotationSpeed = 0.0f;
        bar->FixedStep(0.02);
        EXPECT_EQ(bar->mulitplyButtonAmount.text(), c.offered) << c.coinsWon << " " << c.angle;
    }
}

TEST_F(RewardPanelsTest, NeedleSwingsBetweenTheEnds) {
    WinEasy();
    bar->Show();
    float lowest = 0.0f, highest = 0.0f;
    // 300 steps of 0.02 make six seconds, in which the needle has to reach both ends.
    for (int i = 0; i < 300; ++i) {
        bar->FixedStep(0.02);
        lowest = std::min(lowest, bar->rotation);
        highest = std::max(highest, bar->rotation);
        EXPECT_EQ(bar->dial.rotation(), bar->rotation);
    }
    // The needle must pass each end before it turns, but by less than 7.01 degrees; turning
    // exactly at 90 would fail as well.
    EXPECT_LT(lowest, -90.0f);
    EXPECT_GT(lowest, -90.0f - 7.01f);
    EXPECT_GT(highest, 90.0f);
    EXPECT_LT(highest, 90.0f + 7.01f);
}

TEST_F(RewardPanelsTest, MultipliedCreditFliesInAfterTheVideoAndClosesThePanel) {
    economy->SetCoins(0);
    WinEasy();  // 100 paid
    bar->Show();
    EXPECT_EQ(economy->tapToMultiplyPanelCoins.text(), "0") << "the balance before this win";
    // The buttons do not answer in the panel's first second, so it has to pass before the tap.
    Run(1.0);
    // An angle of -40 lies in the x2.5 zone, so the win of 100 becomes 250.
    bar->rotation = -40.0f;
    bar->dialDirection = "left";
    bar->rotationSpeed = 0.0f;
    bar->MultiplyButton();
    // The tap stops the needle at once, but the video is asked for a little later, so the request
    // is checked before and after the wait.
    EXPECT_FALSE(bar->dialActive);
    EXPECT_TRUE(videos.asked.empty());
    Run(0.45);
    ASSERT_EQ(videos.asked, std::vector<std::string>{"TapToMultiply"});
    bar->TapToMultiplyCounter();
    Run(0.5);
    EXPECT_TRUE(bar->IsOpen()) << "still counting";
    Run(5.0);
    // The 250 is the whole win, not an addition to the 100 already paid, which would make 350.
    EXPECT_EQ(economy->coins, 250);
    EXPECT_EQ(prefs.GetInt("coins"), 250);
    EXPECT_EQ(economy->tapToMultiplyPanelCoins.text(), "250");
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(RewardPanelsTest, PlainTakeCountsTheWinInAndPaysNothingMore) {
    economy->SetCoins(0);
    WinEasy();
    bar->Show();
    bar->TakeCoinsButton();
    EXPECT_TRUE(bar->IsOpen()) << "blocked for its first second";
    Run(1.0);
    bar->TakeCoinsButton();
    Run(1.5);
    EXPECT_NE(economy->tapToMultiplyPanelCoins.text(), "0") << "the coins count up";
    Run(5.0);
    // The coins were credited with the win itself. The counting only brings the label from 0 up to
    // the same balance.
    EXPECT_EQ(economy->coins, 100);
    EXPECT_EQ(economy->tapToMultiplyPanelCoins.text(), "100");
    EXPECT_TRUE(videos.asked.empty());
    EXPECT_FALSE(bar->IsOpen());
}

TEST_F(RewardPanelsTest, PanelWithNothingToCountStillCloses) {
    screen.gameType = "standard";
    screen.gameDifficulty = "custom";  // FINISH_CUSTOM pays 0
    for (bool multiply : {false, true}) {
        // A balance other than zero shows that it is left alone when the win pays 0. With no coins
        // to count, the panel must still close, whichever button was used.
        economy->SetCoins(40);
        economy->WinGameAwardCoins();
        bar->Show();
        Run(1.0);
        if (multiply) {
            bar->MultiplyButton();
            Run(0.5);
            bar->TapToMultiplyCounter();
        } else {
            bar->TakeCoinsButton();
        }
        Run(0.75);
        EXPECT_FALSE(bar->IsOpen()) << multiply;
        EXPECT_EQ(economy->coins, 40);
    }
}

TEST_F(RewardPanelsTest, BarRewardIsCreditedOnceWhateverTheOrderOfTaps) {
    using Tap = void (TapToMultiplyManager::*)();
    const std::pair<const char*, Tap> taps[] = {
        {"MultiplyButton", &TapToMultiplyManager::MultiplyButton},
        {"TakeCoinsButton", &TapToMultiplyManager::TakeCoinsButton},
    };
    for (const auto& [first, a] : taps) {
        for (const auto& [second, b] : taps) {
            Build();
            videos.asked.clear();
            economy->SetCoins(0);
            WinEasy();
            bar->Show();
            Run(1.0);
            bar->rotation = 0.0f;  // x2
            bar->rotationSpeed = 0.0f;
            ((*bar).*a)();
            ((*bar).*b)();
            Run(0.5);
            // Each video's reward is delivered twice, so a credit that is not guarded would show
            // in the total.
            for (std::size_t i = 0; i < videos.asked.size(); ++i) {
                bar->TapToMultiplyCounter();
                bar->TapToMultiplyCounter();
            }
            // The wheel's video for the same win pays nothing more either.
            economy->CoinMultiplier();
            Run(6.0);
            const std::string pair = std::string(first) + ", " + second;
            // The first tap decides. MultiplyButton first gives one video and 100 * 2 = 200
            // whatever follows; TakeCoinsButton first gives no video and leaves 100, even if the
            // multiply button is tapped next.
            const bool multiplied = a == taps[0].second;
            EXPECT_EQ(videos.asked.size(), multiplied ? 1u : 0u) << pair;
            EXPECT_EQ(economy->coins, multiplied ? 200 : 100) << pair;
            EXPECT_FALSE(bar->IsOpen()) << pair;
        }
    }
}

}  // namespace
}  // namespace sapper::testing
