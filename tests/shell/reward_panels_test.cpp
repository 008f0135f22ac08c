// The prize wheel, the tap-to-multiply panel, the leaderboard view and the rating prompt in the
// window: each opens, takes its taps and closes, at both phone heights.
#include "economy/spin_to_win.h"
#include "guide/rate_prompt.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// The tests open each panel over a running game, by a bridge action, a tap or the component's own
// Show, then tap its items by name and check what is visible. Nothing moves unless frames are run,
// each worth 1/60 s, so every wait is a frame count long enough for the animation before it. Three
// of the tests first win an easy game through WinEasyGame; the rating prompt needs only a started
// one.
class RewardPanelsShellTest : public ShellTest {
  protected:
    // The look at the reference size and on a taller phone.
    void Shots(const QString& name) {
        // Screenshot goes first: it makes the renderer's folder, which the direct save below
        // relies on.
        Screenshot(name);
        Resize(1080, 2400);
        const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
        app_->window()->grabWindow().save(folder + QLatin1Char('/') + name +
                                          QStringLiteral("_2400.png"));
        Resize(1080, 1920);
    }
    void WinEasyGame() {
        EnterGame();
        ClearBoard();
        Frames(120);
        ASSERT_TRUE(Shows("dialog/winStandard"));
    }
};

TEST_F(RewardPanelsShellTest, WheelSpinsStopsAndAsksBeforeItsPrizeIsLeftBehind) {
    WinEasyGame();
    ASSERT_TRUE(Core().invoke(QStringLiteral("DialogManager.ShowSpinWheel")));
    Frames(40);
    ASSERT_TRUE(Shows("spinWheel/panel"));
    Shots(QStringLiteral("spin_wheel"));
    Tap("spinWheel/spinButton");
    Frames(30);
    Screenshot(QStringLiteral("spin_wheel_turning"));
    const SpinToWin& wheel = *app_->scene().Instance<SpinToWin>();
    // Stops as soon as the wheel does; the cap of 1800 frames, 30 s of game time, keeps a wheel
    // that never stops from hanging the test.
    for (int i = 0; i < 60 * 30 && wheel.spinning; ++i) Frames(1);
    ASSERT_GE(wheel.spinnerPrizeIndex, 0);
    Frames(30);
    EXPECT_TRUE(Shows("spinWheel/claimButton"));
    EXPECT_FALSE(Shows("spinWheel/spinButton"));
    Shots(QStringLiteral("spin_wheel_stopped"));
    // Closing with the prize unclaimed only raises the confirmation; closing that one too gives
    // the prize up and leaves the win dialog showing.
    Tap("spinWheel/close");
    Frames(20);
    ASSERT_TRUE(Shows("spinWheel/confirm"));
    Screenshot(QStringLiteral("spin_wheel_confirm"));
    Tap("spinWheel/confirm/close");
    Frames(30);
    EXPECT_FALSE(Shows("spinWheel/panel"));
    EXPECT_TRUE(Shows("dialog/winStandard"));
    ExpectNoWarnings();
}

TEST_F(RewardPanelsShellTest, BarSwingsAndThePlainTakeClosesIt) {
    WinEasyGame();
    ASSERT_TRUE(Core().invoke(QStringLiteral("TapToMultiplyManager.Show")));
    Frames(130);
    ASSERT_TRUE(Shows("tapToMultiply/panel"));
    Shots(QStringLiteral("tap_to_multiply"));
    Tap("tapToMultiply/takeButton");
    // 80 frames, about 1.3 s, catch the count under way; the panel then closes without another
    // tap.
    Frames(80);
    Screenshot(QStringLiteral("tap_to_multiply_counting"));
    Frames(200);
    EXPECT_FALSE(Shows("tapToMultiply/panel"));
    ExpectNoWarnings();
}

TEST_F(RewardPanelsShellTest, LeaderboardOpensFromTheStatisticsOnTheWonTimes) {
    // Entries are time@date, split by semicolons. They are stored before the win so that its time
    // joins them.
    app_->scene().prefs().SetString("LocalLeaderboard_brindlemark.easy",
                                    "41@2026-12-20;103@2026-12-21;128@2026-11-30;307@2026-10-02");
    WinEasyGame();
    Tap("dialog/win/home");
    Frames(60);
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.GoHomeToStats")));
    Frames(30);
    Tap("stats/button/leaderboard");
    Frames(10);
    ASSERT_TRUE(Shows("toast/leaderboard"));
    EXPECT_TRUE(Shows("leaderboard/row/4"));  // the four kept and this win's
    // Rows are numbered from 0, so five entries end at row 4.
    EXPECT_FALSE(Shows("leaderboard/row/5"));
    Shots(QStringLiteral("leaderboard"));
    Tap("leaderboard/tab/3");
    EXPECT_TRUE(Shows("leaderboard/empty"));
    Screenshot(QStringLiteral("leaderboard_empty"));
    Tap("leaderboard/close");
    EXPECT_FALSE(Shows("toast/leaderboard"));
    EXPECT_TRUE(Shows("toast/stats"));
    ExpectNoWarnings();
}

TEST_F(RewardPanelsShellTest, RatingPromptAnswersAndFades) {
    EnterGame();
    app_->scene().Instance<RatePrompt>()->Show();
    // Popped open and taking touches.
    Frames(21);
    ASSERT_TRUE(Shows("dialog/rate"));
    Shots(QStringLiteral("rate_prompt"));
    Tap("dialog/rate/no");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/rate"));
    EXPECT_EQ(app_->scene().prefs().GetInt(RatePrompt::kThresholdKey), 600);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
