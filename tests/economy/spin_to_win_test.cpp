// The prize wheel: where it stops and what that multiplies, one spin and one claim per showing,
// and the exit rule's confirmation.
#include <gtest/gtest.h>

#include <cmath>

#include "economy/reward_panels_fixture.h"

namespace sapper::testing {
namespace {

using Exit = SpinToWinManager::Exit;

// Plays the prize wheel through the shared fixture: an easy win pays 100, Show opens the wheel, a
// spin picks a segment whose prize becomes the economy's multiplier, Collect asks for a video, and
// CoinMultiplier pays the reward. Since the win is already paid, the reward adds only the
// difference. Prizes and the exit rule are set on the manager before Build, which sets up the
// wheel that uses them.
TEST_F(RewardPanelsTest, WheelStopsUnderThePointerAndMultipliesByThatSegment) {
    // Eight different prizes in order, so segment i pays i + 1 and a multiplier tells which
    // segment it came from.
    wheelManager.prizeList = {{"x1"}, {"x2"}, {"x3"}, {"x4"}, {"x5"}, {"x6"}, {"x7"}, {"x8"}};
    for (int seed : {1, 2, 3, 4, 5}) {
        Build();
        // Seeded after Build, so each spin can be repeated and a failure can be traced by its
        // seed.
        random.InitState(seed);
        WinEasy();
        wheel->Show();
        Run(0.5);
        ASSERT_TRUE(SpinToStop()) << seed;
        const int segment = wheel->spinnerPrizeIndex;
        // Compared exactly: the wheel must rest on the segment's own angle, not somewhere near it.
        EXPECT_EQ(wheel->spinnerPanel.rotation(),
                  SpinToWin::finalAngles[static_cast<std::size_t>(segment)]);
        EXPECT_GT(wheel->rotateCounts, 8) << "the wheel turns at least once";
        EXPECT_EQ(economy->coinMultiplier, static_cast<float>(segment + 1));
        EXPECT_EQ(wheel->spinToWinTitle.text(), "You won x" + std::to_string(segment + 1) + "!");
        EXPECT_FALSE(wheel->tapToSpinButton.active());
        EXPECT_TRUE(wheel->claimRewardButton.active());
        EXPECT_EQ(economy->spinWheelCoins.text(), std::to_string(100 * (segment + 1)));
    }
}

TEST_F(RewardPanelsTest, WheelOfOneAndAHalfPaysFiftyMoreForAnEasyWinAfterTheVideo) {
    // Every segment holds the same prize, so the result does not depend on where the wheel stops.
    wheelManager.prizeList.assign(8, {"x1.5"});
    Build();
    economy->SetCoins(0);
    WinEasy();
    wheel->Show();
    wheel->Spin();
    wheel->Spin();  // refused: one spin a showing
    ASSERT_TRUE(SpinToStop());
    EXPECT_EQ(audio.played.Count("SpinWheelStart"), 1);
    EXPECT_EQ(economy->spinWheelCoins.text(), "150");
    wheel->Collect();
    EXPECT_EQ(videos.asked, std::vector<std::string>{"SpinToMultiply"});
    EXPECT_EQ(economy->coins, 100) << "nothing is paid before the video";
    economy->CoinMultiplier();  // the video's reward
    // The win was paid as 100 and the total is 100 * 1.5 = 150, so the video adds 50, not 150.
    EXPECT_EQ(economy->coins, 150);
    EXPECT_EQ(prefs.GetInt("coins"), 150);
    Run(1.0);
    EXPECT_FALSE(wheel->IsOpen());
}

TEST_F(RewardPanelsTest, ClosingFollowsTheExitRule) {
    struct Case {
        Exit rule;
        bool spin;
        bool confirms;
        const char* secondButton;
    };
    // A confirmation is expected after a spin under OnlyAfterSpin, in both cases under Always, and
    // not under Never even with a prize won. The second button's text depends on whether there is
    // a prize to claim.
    const Case cases[] = {
        {Exit::OnlyAfterSpin, false, false, ""},
        {Exit::OnlyAfterSpin, true, true, "SPIN_CLAIM"},
        {Exit::Always, false, true, "SPIN_CANCEL"},
        {Exit::Always, true, true, "SPIN_CLAIM"},
        {Exit::Never, true, false, ""},
    };
    for (const Case& c : cases) {
        wheelManager.showPopupOnExit = c.rule;
        Build();
        WinEasy();
        wheel->Show();
        if (c.spin) {
            ASSERT_TRUE(SpinToStop());
        }
        wheel->HidePanel();
        EXPECT_EQ(wheel->confirmExitPopup.active(), c.confirms) << static_cast<int>(c.rule);
        if (c.confirms) {
            EXPECT_EQ(wheel->claimButtonText.text(), c.secondButton);
            wheel->ClaimPopupButton();
            EXPECT_FALSE(wheel->confirmExitPopup.active());
            // CLAIM collects; CANCEL only hides the confirmation.
            EXPECT_EQ(videos.asked.size(), c.spin ? 1u : 0u);
            EXPECT_EQ(wheel->claimed, c.spin);
        }
        Run(0.5);
        // The panel stays open in one case only, Always without a spin, where CANCEL returns to
        // the wheel. Claiming closes it, and so does leaving without a confirmation.
        EXPECT_EQ(wheel->IsOpen(), c.confirms && !c.spin) << static_cast<int>(c.rule);
        // The requests outlive Build, so a claim left here would be counted in the next case.
        videos.asked.clear();
    }
}

TEST_F(RewardPanelsTest, WheelRewardIsCreditedOnceWhateverTheOrderOfTaps) {
    wheelManager.prizeList.assign(8, {"x2"});
    wheelManager.showPopupOnExit = Exit::Always;
    using Tap = void (SpinToWin::*)();
    // Each tap is paired with every other and with itself, in both orders, which makes 25 runs.
    const std::pair<const char*, Tap> taps[] = {
        {"Collect", &SpinToWin::Collect},     {"ClaimPopupButton", &SpinToWin::ClaimPopupButton},
        {"HidePanel", &SpinToWin::HidePanel}, {"CloseButton", &SpinToWin::CloseButton},
        {"Spin", &SpinToWin::Spin},
    };
    for (const auto& [first, a] : taps) {
        for (const auto& [second, b] : taps) {
            Build();
            videos.asked.clear();
            economy->SetCoins(0);
            WinEasy();
            wheel->Show();
            ASSERT_TRUE(SpinToStop());
            wheel->HidePanel();  // the confirmation up, so its claim can be tapped too
            ((*wheel).*a)();
            ((*wheel).*b)();
            // Every video asked for is watched, and its reward may even arrive twice.
            for (std::size_t i = 0; i < videos.asked.size(); ++i) {
                economy->CoinMultiplier();
                economy->CoinMultiplier();
            }
            Run(1.0);
            const std::string pair = std::string(first) + ", " + second;
            EXPECT_LE(videos.asked.size(), 1u) << pair;
            // Without a video the win's own 100 stands. With one, the total is 100 * 2 = 200,
            // although the reward was delivered twice; a second credit would push it higher.
            EXPECT_EQ(economy->coins, videos.asked.empty() ? 100 : 200) << pair;
            // A claimed prize must not leave the wheel open, where it could be tapped again.
            EXPECT_FALSE(wheel->IsOpen() && wheel->claimed) << pair;
        }
    }
}

TEST_F(RewardPanelsTest, WheelClosedMidSpinStopsOnASegmentWhenSpunAgain) {
    WinEasy();
    wheel->Show();
    wheel->Spin();
    while (wheel->spinDur < 1.0f) Run(kFrame);
    Run(0.3);  // into a slow step, which the close cuts between two segments
    wheel->CloseButton();
    Run(0.5);
    ASSERT_FALSE(wheel->IsOpen());
    wheel->Show();
    // The new spin starts from an angle between two segments and must still come to rest on one.
    // The angle is printed if it does not.
    EXPECT_TRUE(SpinToStop()) << wheel->spinnerPanel.rotation();
}

}  // namespace
}  // namespace sapper::testing
