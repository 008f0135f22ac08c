// Completion rewards: the payment by game type and difficulty and the labels it fills, the daily
// month payment, and the multiplied reward's count-up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/booster_fixture.h"
#include "economy/game_economy.h"
#include "economy/second_chance_stub.h"

namespace sapper::testing {
namespace {

// Checks what a finished game pays and how the labels show it. Win only sets the game type and
// difficulty on the screen; the test then calls the economy to make the payment, which fills the
// labels and records what a later CoinMultiplier builds on. CoinMultiplier credits the difference
// to the balance at once, while the label catches up through scheduled steps that CountUp
// collects.
class RewardsTest : public BoardTest {
  protected:
    RewardsTest() {
        economy = std::make_unique<GameEconomy>(
            GameEconomyRefs{prefs, dvr, log, analytics, sound, board, tweener, scheduler, random,
                            layout, registry, secondChance, eventMedal, shop},
            actions);
        economy->Start();
    }
    ~RewardsTest() override { economy.reset(); }

    void Win(const char* type, const char* difficulty = "easy") {
        screen.gameType = type;
        screen.gameDifficulty = difficulty;
    }
    // The label's text after each 0.05 s step until the count-up stops scheduling.
    std::vector<std::string> CountUp(const ui::Element& label) {
        // The text before the first step is included, so a label with nothing to count still gives
        // one entry.
        std::vector<std::string> seen{label.text()};
        // Runs until the scheduler is empty, so a test must have no other work pending when it
        // calls CountUp.
        while (scheduler.PendingCount() > 0) {
            scheduler.Advance(0.05);
            seen.push_back(label.text());
        }
        return seen;
    }

    CountingSecondChance secondChance;
    WonEventMedal eventMedal;
    RecordingShop shop;
    std::unique_ptr<GameEconomy> economy;
};

TEST_F(RewardsTest, StandardWinPaysItsDifficultyTimesTheEarningsMultiplier) {
    struct Case {
        const char* difficulty;
        std::optional<int> paid;  // none: no payment at all
    };
    // A custom game is paid 0 and still fills the labels with "+0", while an unlisted difficulty
    // such as "beginner" makes no payment and leaves them untouched.
    const Case cases[] = {
        {"newBeginner", 50}, {"easy", 100}, {"medium", 200},           {"hard", 300},
        {"expert", 400},     {"custom", 0}, {"beginner", std::nullopt}};
    for (const Case& c : cases) {
        economy->SetCoins(1000);
        economy->winStandardCoins.SetText("before");
        Win("standard", c.difficulty);
        economy->WinGameAwardCoins();
        const int paid = c.paid.value_or(0);
        EXPECT_EQ(economy->coins, 1000 + paid) << c.difficulty;
        EXPECT_EQ(prefs.GetInt("coins"), 1000 + paid) << c.difficulty;
        if (!c.paid) {
            EXPECT_EQ(economy->winStandardCoins.text(), "before");
            continue;
        }
        EXPECT_EQ(economy->winStandardCoins.text(), "+" + std::to_string(paid)) << c.difficulty;
        EXPECT_EQ(economy->tapToMultiplyCoinsWon.text(), "x " + std::to_string(paid));
        EXPECT_EQ(economy->tapToMultiplyButton.text(), std::to_string(paid));
        EXPECT_EQ(economy->spinWheelCoins.text(), std::to_string(paid));
        // The wheel starts from the reward before the earnings multiplier of 2, so an easy win of
        // 100 gives 50.
        EXPECT_EQ(economy->spinWheelInitValue, paid / 2);
    }
}

TEST_F(RewardsTest, DailyPaysTheDayOrTheMonthButNeverBoth) {
    Win("daily");
    economy->SetCoins(0);
    economy->WinGameAwardCoins();
    EXPECT_EQ(economy->coins, 200);
    EXPECT_FALSE(economy->dailyMonthComplete);
    EXPECT_EQ(economy->winDailyCoins.text(), "+200");

    // The balance goes back to 0 so that the month's 2000 shows up alone, without the 200 paid for
    // the day.
    economy->SetCoins(0);
    economy->WinDailyMonthCoins();
    EXPECT_EQ(economy->coins, 2000);
    EXPECT_TRUE(economy->dailyMonthComplete);
    EXPECT_EQ(economy->winDailyMonthCoins.text(), "+2000");

    Win("event");
    economy->WinGameAwardCoins();  // events pay by medal, not here
    EXPECT_EQ(economy->coins, 2000);
}

TEST_F(RewardsTest, MultipliedRewardCountsUpInTenthsAndHidesTheOffer) {
    Win("standard", "easy");
    economy->SetCoins(0);
    economy->WinGameAwardCoins();
    economy->coinMultiplier = 1.5f;  // what the prize wheel won
    audio.played.TakeSinceLast();
    economy->CoinMultiplier();
    // The full reward is 50 x 2 x 1.5 = 150. The win already paid 100 before this call, so 50 are
    // added, and the label climbs by a tenth of that, 5, per step.
    EXPECT_EQ(economy->coins, 150);
    EXPECT_EQ(prefs.GetInt("coins"), 150);
    EXPECT_FALSE(economy->winStandardRewardButton.active());
    EXPECT_FALSE(economy->winStandardSpacer.active());
    const std::vector<std::string> expected = {"+100", "+105", "+110", "+115", "+120", "+125",
                                               "+130", "+135", "+140", "+145", "+150"};
    EXPECT_EQ(CountUp(economy->winStandardCoins), expected);
    EXPECT_EQ(audio.played.Count("CoinCount"), 10);
    EXPECT_EQ(audio.played.Count("CalendarTick"), 1);

    economy->ResetCoinMultiplierButtons();
    EXPECT_TRUE(economy->winStandardRewardButton.active());
    EXPECT_TRUE(economy->winDailyMonthSpacer.active());
}

TEST_F(RewardsTest, SmallOrZeroDifferenceStillReachesTheFinalAmount) {
    Win("standard", "newBeginner");  // 25 x 2 = 50
    economy->WinGameAwardCoins();
    economy->coinMultiplier = 1.06f;  // 53: a tenth of 3 truncates to 0
    economy->CoinMultiplier();
    // A step of 0 would never reach 53, so the label moves by at least 1 and needs three steps
    // instead of ten.
    EXPECT_EQ(CountUp(economy->winStandardCoins),
              (std::vector<std::string>{"+50", "+51", "+52", "+53"}));

    Win("standard", "custom");
    economy->WinGameAwardCoins();
    const int before = economy->coins;
    // Any multiple of 0 is 0, so there is nothing to add and no count-up is scheduled.
    economy->CoinMultiplier();
    EXPECT_EQ(economy->coins, before);
    EXPECT_EQ(CountUp(economy->winStandardCoins), std::vector<std::string>{"+0"});
}

TEST_F(RewardsTest, CountUpToTheIntegerLimitEndsThere) {
    Win("standard", "easy");
    economy->WinGameAwardCoins();
    economy->coinMultiplier = 1e30f;  // the multiplied amount stops at the 32-bit limit
    economy->CoinMultiplier();
    // A tenth of the difference is 214748354, and ten such steps take the label from 100 to
    // 2147483640. The next has to stop at the limit, since a full step would overflow. The bound
    // of 20 turns an endless count-up into a failure.
    for (int step = 0; step < 20 && scheduler.PendingCount() > 0; ++step) scheduler.Advance(0.05);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
    EXPECT_EQ(economy->winStandardCoins.text(), "+2147483647");
}

TEST_F(RewardsTest, MonthMultiplierUsesTheMonthAmountAndLabel) {
    Win("daily");
    economy->WinDailyMonthCoins();
    economy->SetCoins(0);
    economy->CoinMultiplier();  // 1000 x 2 x 1.5 = 3000, of which 2000 were paid
    EXPECT_EQ(economy->coins, 1000);
    // The game type is still "daily", but the month payment came last, so its button is hidden and
    // the day's offer and label stay as they were.
    EXPECT_FALSE(economy->winDailyMonthRewardButton.active());
    EXPECT_TRUE(economy->winDailyRewardButton.active());
    EXPECT_EQ(CountUp(economy->winDailyMonthCoins).back(), "+3000");
    EXPECT_EQ(economy->winDailyCoins.text(), "");
}

TEST_F(RewardsTest, EventMultiplierPaysTheMedalHeld) {
    // The base is picked by medal. For bronze the win is worth 500 x 2 = 1000 and the multiplied
    // reward 1500, so 500 are added and the label ends at "+1500". Without a medal nothing is paid
    // or written.
    const struct {
        const char* medal;
        int added;
        const char* label;
    } cases[] = {{"bronze", 500, "+1500"},
                 {"silver", 1000, "+3000"},
                 {"gold", 2000, "+6000"},
                 {"na", 0, ""}};
    Win("event");
    for (const auto& c : cases) {
        eventMedal.medal = c.medal;
        economy->ProcessCoins(0, economy->eventMedalCoins);  // the win's payment
        economy->SetCoins(0);
        // Clearing the label lets the "na" case show that no text was written.
        economy->eventMedalCoins.SetText("");
        economy->CoinMultiplier();  // base x 2 x 1.5, of which base x 2 were paid
        EXPECT_EQ(economy->coins, c.added) << c.medal;
        EXPECT_EQ(CountUp(economy->eventMedalCoins).back(), c.label) << c.medal;
        EXPECT_FALSE(economy->winEventRewardButton.active());
        // Brings the offer back, so the next medal's check sees the button being hidden anew.
        economy->ResetCoinMultiplierButtons();
    }
}

}  // namespace
}  // namespace sapper::testing
