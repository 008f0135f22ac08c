// The window with videos offered: the daily bonus on the first day and on the seventh with its
// gift, the free-coins dialog, and the kit's full-screen player, cut short and watched to the end.
#include "economy/daily_bonus.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// The fixture's usual options offer no video, which keeps the daily bonus away; here videos are
// ready, so it opens by itself after launch. The tests advance game time in seconds, and judge
// each payout by the difference from a balance read beforehand, not by a fixed total.
class RewardedVideoTest : public ShellTest {
  protected:
    // SetUp calls this while building the app, so the offer is in place before loading. Starting
    // from the base options keeps the temporary data folder.
    ShellOptions Options() const override {
        ShellOptions options = ShellTest::Options();
        options.video = LocalVideo::Offer::Ready;
        return options;
    }
    // The tall phone's shot beside the reference size's.
    void Screenshots(const QString& name) {
        Screenshot(name);
        // The window stays tall afterwards. Later taps still land, since Tap works out its point
        // from the current layout, and the next Screenshot resizes back.
        Resize(1080, 2400);
        const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
        app_->window()->grabWindow().save(folder + QLatin1Char('/') + name +
                                          QStringLiteral("_tall.png"));
    }
    DailyBonusManager& Bonus() { return *app_->scene().Instance<DailyBonusManager>(); }
    int Coins() { return app_->scene().Instance<GameEconomy>()->coins; }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number loses none:
    // 3.8 s gives 228 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(RewardedVideoTest, TheDailyBonusOpensOnTheFirstDayAndPaysItsClaim) {
    Seconds(3.8);
    ASSERT_TRUE(Shows("dialog/dailyBonus"));
    EXPECT_TRUE(Shows("dialog/dailyBonus/claimX2"));
    EXPECT_EQ(TextIn("dialog/dailyBonus/day/0/text"), QStringLiteral("Day 1"));
    Screenshots(QStringLiteral("daily_bonus_day0"));

    const int coins = Coins();
    Tap("dialog/dailyBonus/claim");
    Seconds(4.7);
    EXPECT_FALSE(Shows("dialog/dailyBonus"));
    // The plain claim pays 20; the doubled one beside it is left untouched.
    EXPECT_EQ(Coins(), coins + 20);
    ExpectNoWarnings();
}

TEST_F(RewardedVideoTest, TheSeventhDayShowsItsWeeklyGift) {
    Seconds(3.8);
    ASSERT_TRUE(Shows("dialog/dailyBonus"));
    const DateTime now = app_->scene().clock().Now();
    // Moves the stored start six days before today's date on the scene's clock, which makes today
    // the seventh day.
    const DateTime first =
        FromLocalMs(ToLocalMs({.year = now.year, .month = now.month, .day = now.day}) -
                    6LL * 24 * 60 * 60 * 1000);
    app_->scene().prefs().SetString("dailyDateTimeStarted", FormatIso(first));
    // The dialog already open was for the first day; showing it again picks up the new start date.
    Bonus().Show();
    Seconds(0.5);
    // Days count from 0, so the seventh is 6, as in the item names.
    EXPECT_EQ(Bonus().day, 6);
    EXPECT_EQ(TextIn("dialog/dailyBonus/day/6/coins"), QStringLiteral("50"));
    Screenshots(QStringLiteral("daily_bonus_day6"));

    const int coins = Coins();
    Tap("dialog/dailyBonus/claim");
    // One claim sets off the whole sequence: the gift is up after 5.3 s, its contents 3.2 s later,
    // and the dialog has gone after 4 s more.
    Seconds(5.3);
    EXPECT_TRUE(Shows("dialog/dailyBonus/weeklyGift"));
    Screenshots(QStringLiteral("daily_bonus_weekly_gift"));
    Seconds(3.2);
    EXPECT_TRUE(Shows("dialog/dailyBonus/coinGift"));
    EXPECT_TRUE(Shows("dialog/dailyBonus/hintGift"));
    Screenshots(QStringLiteral("daily_bonus_weekly_gifts"));
    Seconds(4.0);
    EXPECT_FALSE(Shows("dialog/dailyBonus"));
    // 250 more than the 50 on the day's own tile.
    EXPECT_EQ(Coins(), coins + 300);
    ExpectNoWarnings();
}

TEST_F(RewardedVideoTest, TheVideoPlaysFullScreenAndPaysOnlyWhenWatched) {
    app_->scene().prefs().SetInt("dayCompleted", 0);
    Seconds(1.0);
    const int coins = Coins();
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.ShowFreeCoinsDialog")));
    // Popped open and taking touches.
    Seconds(0.35);
    ASSERT_TRUE(Shows("dialog/freeCoins"));
    EXPECT_EQ(TextIn("dialog/freeCoins/amount"), QStringLiteral("+150"));
    Screenshots(QStringLiteral("free_coins_dialog"));
    Tap("FreeCoinsDialog.ClaimButton");
    Seconds(0.25);
    EXPECT_FALSE(Shows("dialog/freeCoins"));
    Seconds(2.0);
    ASSERT_TRUE(Shows("kit/video"));
    EXPECT_EQ(TextIn("kit/video/countdown"), QStringLiteral("Reward in 3 s"));
    Screenshots(QStringLiteral("video_playing"));
    // The game under it is paused and silent, and takes no press.
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->rvActive);
    // Closed before the countdown ends, so the balance must not move.
    Tap("kit/video/close");
    EXPECT_FALSE(Shows("kit/video"));
    EXPECT_EQ(Coins(), coins);

    // Starts the video without the dialog. The first try paid nothing, so the same starting
    // balance serves here.
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.FreeCoins")));
    // Covers the wait before the player opens and its countdown; the player then stays up until
    // closed.
    Seconds(5.2);
    EXPECT_EQ(TextIn("kit/video/countdown"), QStringLiteral("Reward earned!"));
    Tap("kit/video/close");
    EXPECT_FALSE(Shows("kit/video"));
    EXPECT_EQ(Coins(), coins + 150);
    EXPECT_FALSE(app_->scene().Instance<GameManager>()->rvActive);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
