// The daily bonus in a whole scene: the day count and its stored date, the dialog's row and
// milestones, the claims and their timing, the weekly gift, what a killed run still pays, a clock
// moved around a claim, and the wait for a video before the dialog opens.
#include "economy/daily_bonus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scene_player.h"

namespace sapper {
namespace {

using testing::ScenePlayer;

const DateTime kToday{.year = 2026, .month = 12, .day = 24, .hour = 9};

class DailyBonusTest : public ::testing::Test {
  protected:
    void SetUp() override { player.fake.clock.Set(kToday); }

    // The first run was `days` days before today.
    void StartedDaysAgo(int days) {
        const DateTime first = FromLocalMs(ToLocalMs({.year = 2026, .month = 12, .day = 24}) -
                                           std::int64_t{days} * 24 * 60 * 60 * 1000);
        player.fake.prefs.SetString("dailyDateTimeStarted", FormatIso(first));
    }
    // A run whose dialog has opened and been filled.
    void LaunchToDialog() {
        player.Launch();
        player.Run(3.7);
        ASSERT_TRUE(bonus().dialog.active());
        player.WaitForDialog();
    }
    DailyBonusManager& bonus() { return *player.scene().Instance<DailyBonusManager>(); }
    const ui::Element& El(const std::string& path) { return player.Element(path); }
    std::string Day(int box, const char* part = "") {
        return "dialog/dailyBonus/day/" + std::to_string(box) + part;
    }
    int Coins() { return player.economy().coins; }

    ScenePlayer player;
};

TEST_F(DailyBonusTest, AmountsGrowThenLevelOff) {
    player.Launch();
    struct Case {
        int increment;
        std::vector<std::pair<int, int>> dayAndAmount;
    };
    const std::vector<Case> cases = {
        {5, {{0, 20}, {1, 25}, {6, 50}, {7, 50}, {100, 50}, {-4, 20}}},
        {10, {{6, 80}, {7, 85}, {13, 115}, {14, 115}, {60, 115}}},
    };
    for (const Case& c : cases) {
        player.fake.publisher.SetRemote("I_DAILY_REWARD_INCREMENT", c.increment);
        for (auto [day, amount] : c.dayAndAmount) {
            EXPECT_EQ(bonus().GetDailyCoins(day), amount) << c.increment << " day " << day;
        }
    }
}

TEST_F(DailyBonusTest, FirstRunStoresTodayAndOffersDayOne) {
    LaunchToDialog();
    EXPECT_EQ(player.fake.prefs.GetString("dailyDateTimeStarted"), "2026-12-24T00:00:00");
    EXPECT_EQ(bonus().day, 0);
    EXPECT_EQ(El(Day(0)).sprite(), "daySelected");
    EXPECT_EQ(El(Day(0, "/text")).text(), "Day 1");
    EXPECT_EQ(El(Day(1, "/text")).text(), "Day 2");
    EXPECT_EQ(El(Day(1)).sprite(), "dayDefault");
    EXPECT_EQ(El(Day(4, "/coins")).text(), "20");
    player.Invoke("LanguageManager.ChangeLanguage", "DE");
    EXPECT_EQ(El(Day(0, "/text")).text(), "Tag 1");
}

TEST_F(DailyBonusTest, TheRowShowsTheWeekOfTheDay) {
    struct Case {
        int day;
        int firstLabel;
        int ticks;  // boxes before today's
        std::vector<std::string> milestones;
        int milestonesReached;
        float bar;
    };
    const std::vector<Case> cases = {
        {9, 8, 2, {"7", "14", "21", "28"}, 1, 124.0f},
        {30, 29, 2, {"35", "42", "49", "56"}, 0, 34.6f},
        // A clock set back before the first run: every box is still to come, the bar stays.
        {-3, 1, 0, {"7", "14", "21", "28"}, 0, 19.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        player.fake.prefs = {};
        player.PastTutorial();
        StartedDaysAgo(c.day);
        LaunchToDialog();
        EXPECT_EQ(bonus().day, c.day);
        for (int i = 0; i < 7; ++i) {
            const bool past = i < c.ticks;
            EXPECT_EQ(El(Day(i, "/text")).text(), "Day " + std::to_string(c.firstLabel + i));
            EXPECT_EQ(El(Day(i, "/tick")).active(), past) << i;
            EXPECT_EQ(El(Day(i, "/gift")).active(), !past) << i;
            const bool today = c.day >= 0 && i == c.ticks;
            EXPECT_EQ(El(Day(i)).sprite(), past    ? "dayEmpty"
                                           : today ? "daySelected"
                                                   : "dayDefault");
        }
        for (int k = 0; k < 4; ++k) {
            const std::string path = "dialog/dailyBonus/milestone/" + std::to_string(k);
            EXPECT_EQ(El(path + "/text").text(), c.milestones[static_cast<std::size_t>(k)]);
            EXPECT_EQ(El(path + "/tick").active(), k < c.milestonesReached) << k;
            EXPECT_EQ(El(path).active(), k >= c.milestonesReached) << k;
        }
        EXPECT_FLOAT_EQ(El("dialog/dailyBonus/progress").size().x, c.bar);
        if (c.day < 0) {
            EXPECT_EQ(El(Day(0, "/coins")).text(), "20");
        }
    }
}

TEST_F(DailyBonusTest, APlainClaimPaysAfterTwoSecondsAndCloses) {
    LaunchToDialog();
    const int before = Coins();
    player.Invoke("DailyBonusManager.ClaimButton");
    EXPECT_EQ(player.fake.prefs.GetInt("dayCompleted", -1), 0);
    EXPECT_TRUE(El("dialog/dailyBonus/shield").active());
    player.Run(2.0);
    EXPECT_EQ(Coins(), before);
    player.Run(2.4);
    EXPECT_EQ(Coins(), before + 20);
    EXPECT_TRUE(bonus().dialog.active());
    player.Run(0.15 + DialogManager::kExitDuration);
    EXPECT_FALSE(bonus().dialog.active());
    EXPECT_FALSE(player.fake.prefs.HasKey("pendingCoins"));
    // A second claim from a script, or the next run today, pays nothing more.
    player.Invoke("DailyBonusManager.ClaimButton");
    player.Launch();
    player.Run(10.0);
    EXPECT_FALSE(bonus().dialog.active());
    EXPECT_EQ(Coins(), before + 20);
}

TEST_F(DailyBonusTest, TheSeventhDayAddsTheWeeklyGift) {
    StartedDaysAgo(6);
    LaunchToDialog();
    const int coins = Coins();
    const int hints = player.ui().board.hintCount;
    player.Invoke("DailyBonusManager.ClaimButton");
    player.Run(4.45);
    EXPECT_EQ(Coins(), coins + 50);
    player.Run(0.1);
    EXPECT_TRUE(El("dialog/dailyBonus/weeklyGift").active());
    EXPECT_TRUE(El("dialog/dailyBonus/rewardText").active());
    EXPECT_FALSE(El(Day(6, "/gift")).active());
    player.Run(3.0);
    EXPECT_TRUE(El("dialog/dailyBonus/coinGift").active());
    EXPECT_EQ(El("dialog/dailyBonus/coinGift/text").text(), "+250");
    EXPECT_EQ(El("dialog/dailyBonus/hintGift/text").text(), "+2");
    EXPECT_EQ(player.ui().board.hintCount, hints + 2);
    player.Run(3.0);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_TRUE(bonus().dialog.active());
    player.Run(1.1 + DialogManager::kExitDuration);
    EXPECT_FALSE(bonus().dialog.active());
    EXPECT_EQ(player.fake.prefs.GetInt("hintCount"), hints + 2);
}

TEST_F(DailyBonusTest, ARunKilledMidClaimPaysAtTheNextStartOnce) {
    StartedDaysAgo(6);
    for (double killedAfter : {0.5, 5.0, 9.0}) {
        SCOPED_TRACE(killedAfter);
        player.fake.prefs.DeleteKey("dayCompleted");
        LaunchToDialog();
        const int coins = Coins();
        const int hints = player.ui().board.hintCount;
        player.Invoke("DailyBonusManager.ClaimButton");
        player.Run(killedAfter);
        player.Launch();  // no Quit: the process died
        player.Run(0.1);
        EXPECT_EQ(Coins(), coins + 300);
        EXPECT_EQ(player.ui().board.hintCount, hints + 2);
        player.Launch();
        player.Run(10.0);
        EXPECT_FALSE(bonus().dialog.active());
        EXPECT_EQ(Coins(), coins + 300);
    }
}

TEST_F(DailyBonusTest, AClockMovedAroundAClaimNeverPaysADayTwice) {
    StartedDaysAgo(5);
    LaunchToDialog();
    player.Invoke("DailyBonusManager.ClaimButton");
    player.Run(5.0);
    const int paid = Coins();
    // Back a day, and back before the first run: both days count as handled.
    for (int back : {1, 9}) {
        player.fake.clock.Set(FromLocalMs(ToLocalMs(kToday) - back * 24LL * 60 * 60 * 1000));
        player.Launch();
        player.Run(10.0);
        EXPECT_FALSE(bonus().dialog.active()) << back;
    }
    // Forward to the next day: offered again, at the next day's amount.
    player.fake.clock.Set(FromLocalMs(ToLocalMs(kToday) + 24LL * 60 * 60 * 1000));
    LaunchToDialog();
    EXPECT_EQ(bonus().dailyCoins, 50);
    EXPECT_EQ(Coins(), paid);
}

TEST_F(DailyBonusTest, AFirstRunDateThatDoesNotReadBackIsReplacedByToday) {
    player.fake.prefs.SetString("dailyDateTimeStarted", "12/20/2026 00:00:00");
    LaunchToDialog();
    EXPECT_EQ(bonus().day, 0);
    EXPECT_EQ(player.fake.prefs.GetString("dailyDateTimeStarted"), "2026-12-24T00:00:00");
    EXPECT_TRUE(player.fake.log.Contains("12/20/2026 00:00:00"));
}

TEST_F(DailyBonusTest, TheDialogWaitsForAVideoOnlyWhileConnected) {
    // Connected without a video: one check and five more, two seconds apart, then no dialog.
    player.fake.publisher.videoAvailable = false;
    player.Launch();
    player.Run(30.0);
    EXPECT_FALSE(bonus().dialog.active());
    EXPECT_EQ(bonus().tries, 5);

    // Without a connection it opens 1.5 s after the check, without the doubled claim.
    player.fake.network.reachable = false;
    player.Launch();
    player.Run(3.45);
    EXPECT_FALSE(bonus().dialog.active());
    player.Run(0.1);
    EXPECT_TRUE(bonus().dialog.active());
    EXPECT_FALSE(El("dialog/dailyBonus/claimX2").active());
}

TEST_F(DailyBonusTest, ReturningHomeFromAGameOffersAnUnhandledDay) {
    // Given up for now while no video shows, or a new player meeting the tutorial first.
    for (const bool newPlayer : {false, true}) {
        player.fake.prefs = {};
        if (!newPlayer) player.PastTutorial();
        player.fake.publisher.videoAvailable = newPlayer;
        player.Launch();
        player.Run(30.0);
        EXPECT_FALSE(bonus().dialog.active()) << newPlayer;
        player.Invoke("GameUI.NewStandardGame", "easy");
        player.Run(1.0);
        EXPECT_FALSE(bonus().dialog.active()) << newPlayer;
        player.fake.publisher.videoAvailable = true;
        player.Invoke("GameUI.GoGameToMenu");
        player.Run(3.0);
        EXPECT_TRUE(bonus().dialog.active()) << newPlayer;
    }
}

}  // namespace
}  // namespace sapper
