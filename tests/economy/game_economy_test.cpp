// The wallet and booster stock: first-run values, spending, the multiplied reward, the coin
// revive, and the coin counter's flying coins.
#include "economy/game_economy.h"
#include "economy/second_chance_stub.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "board/booster_fixture.h"

namespace sapper::testing {
namespace {

// Exercises the wallet and booster stock directly on the board fixture, without a scene. The
// economy shares its preferences, log, scheduler, tweener and element registry with the test, so a
// test can plant saved values, call Create to load them, and then read the results from fields,
// preferences and label texts. Constructing the economy loads the values, while Start is a
// separate step that raises the earnings multiplier and pays pending coins. Run moves the
// scheduler and the tweener forward together.
class GameEconomyTest : public BoardTest {
  protected:
    GameEconomyTest() { Create(); }
    ~GameEconomyTest() override { economy.reset(); }

    // A new economy on the same store, as at the next start of the application.
    void Create() {
        // The old economy is destroyed before its successor is built, so two never work on the
        // same store, scheduler and action table at once.
        economy.reset();
        economy = std::make_unique<GameEconomy>(
            GameEconomyRefs{prefs, dvr, log, analytics, sound, board, tweener, scheduler, random,
                            layout, registry, secondChance, eventMedal, shop},
            actions);
    }
    void Run(double seconds) {
        // Adding kFrame repeatedly can end a hair below the requested time, and without the small
        // tolerance that rounding would run one frame too many.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            scheduler.Advance(kFrame);
            tweener.Update(kFrame);
        }
    }
    std::string Text(const char* path) const { return registry.Find(path)->text(); }

    CountingSecondChance secondChance;
    WonEventMedal eventMedal;
    RecordingShop shop;
    // Declared after the stubs it is given, so it is built once they exist.
    std::unique_ptr<GameEconomy> economy;
};

TEST_F(GameEconomyTest, FirstRunSavesTheBalanceAtOnceButNotTheBoosters) {
    EXPECT_EQ(economy->coins, 300);
    EXPECT_EQ(prefs.GetInt("coins"), 300);
    for (const char* path :
         {"home/coins", "shop/coins", "game/coins", "dialog/coins", "tapToMultiply/coins"}) {
        EXPECT_EQ(Text(path), "300") << path;
    }
    EXPECT_EQ(board.hintCount, 5);
    EXPECT_EQ(board.bullseyeCount, 5);
    EXPECT_EQ(board.skipCount, 2);
    EXPECT_EQ(Text("game/boosters/hint/count"), "5");
    EXPECT_EQ(Text("shop/skips"), "2");
    // Booster defaults are shown without being written, so a missing key still means that the
    // count has never changed.
    for (const char* key : {"hintCount", "bullseyeCount", "skipCount", "lifetimeSpend"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    EXPECT_EQ(economy->earningsMultiplier, 1);
    economy->Start();
    EXPECT_EQ(economy->earningsMultiplier, 2);
}

TEST_F(GameEconomyTest, SavedValuesAreLoaded) {
    // A stored 0 is a real balance and must not be taken for a first run, which would give 300
    // coins, or 5 hints for the count below.
    prefs.SetInt("coins", 0);
    prefs.SetInt("lifetimeSpend", 1234);
    prefs.SetInt("hintCount", 0);
    Create();
    EXPECT_EQ(economy->coins, 0);
    EXPECT_EQ(economy->lifetimeSpend, 1234);
    EXPECT_EQ(board.hintCount, 0);
}

TEST_F(GameEconomyTest, UnreadableOrNegativeSavedValuesReadAsTheDefaultOrZeroAndAreLogged) {
    // A value of the wrong type is not converted: 1500.0f and "1500" both give the default of 300.
    // An int below zero becomes 0 instead, even where the default is 300 or 5.
    const struct {
        const char* key;
        PrefValue stored;
        int loaded;
    } cases[] = {
        {"coins", 1500.0f, 300},
        {"coins", std::string("1500"), 300},
        {"coins", -5, 0},
        {"lifetimeSpend", std::string("x"), 0},
        {"lifetimeSpend", -100, 0},
        {"hintCount", std::string("3"), 5},
        {"hintCount", -2, 0},
        {"bullseyeCount", 2.5f, 5},
        {"skipCount", -2147483647 - 1, 0},
    };
    for (const auto& c : cases) {
        prefs.Set(c.key, c.stored);
        log.lines.clear();
        Create();
        const std::string key = c.key;
        const int loaded = key == "coins"           ? economy->coins
                           : key == "lifetimeSpend" ? economy->lifetimeSpend
                           : key == "hintCount"     ? board.hintCount
                           : key == "bullseyeCount" ? board.bullseyeCount
                                                    : board.skipCount;
        EXPECT_EQ(loaded, c.loaded) << key << " " << FormatPrefValue(c.stored);
        ASSERT_EQ(log.lines.size(), 1u) << key << " " << FormatPrefValue(c.stored);
        EXPECT_TRUE(log.Contains(key));
        // Keeps one bad value at a time in the store, so the single log line expected above
        // belongs to this case's key.
        prefs.Delete(c.key);
    }
    // The mended balance is what is saved.
    prefs.SetString("coins", "lots");
    Create();
    EXPECT_EQ(prefs.Find("coins"), PrefValue(300));
    EXPECT_EQ(Text("home/coins"), "300");
}

TEST_F(GameEconomyTest, SpendingClampsAtZeroAndCountsTheWholeAmount) {
    // The balance is 300, so it stops at 0, yet the lifetime total grows by the full 500 asked
    // for.
    economy->UseCoins(500);
    EXPECT_EQ(economy->coins, 0);
    EXPECT_EQ(prefs.GetInt("coins"), 0);
    EXPECT_EQ(economy->lifetimeSpend, 500);
    EXPECT_EQ(prefs.GetInt("lifetimeSpend"), 500);
    EXPECT_EQ(Text("game/coins"), "0");

    economy->AddCoins(1000);
    economy->UseCoins(600);  // lifetime 1100: the first milestone, once
    // Lifetime spending goes from 1100 to 1200 here. The 1000 mark was passed by the previous
    // call, so no second event is sent.
    economy->UseCoins(100);
    EXPECT_EQ(economy->coins, 300);
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"Coins:Spent1k"});
    economy->SetCoins(42);
    EXPECT_EQ(prefs.GetInt("coins"), 42);
}

// Saved values can sit at the limits of their type; adding to them must not wrap around.
TEST_F(GameEconomyTest, SumsOnSavedValuesNearTheIntLimitsStopAtThem) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    prefs.SetInt("coins", kMax - 10);
    prefs.SetInt("lifetimeSpend", kMax - 10);
    prefs.SetInt("hintCount", kMax);
    prefs.SetInt(GameEconomy::kPendingCoinsKey, kMax);
    Create();
    // Start adds a pending kMax to a balance of kMax - 10, and the sum stops at kMax. The spend
    // that follows would likewise take the lifetime total 90 past the limit.
    economy->Start();
    EXPECT_EQ(economy->coins, kMax);
    economy->UseCoins(100);
    EXPECT_EQ(economy->coins, kMax - 100);
    EXPECT_EQ(prefs.GetInt("lifetimeSpend"), kMax);
    economy->UpdateHintCount(1);
    EXPECT_EQ(prefs.GetInt("hintCount"), kMax);

    // Taking 1 from the smallest int would overflow, so spending has to end at 0 from here as
    // well.
    economy->SetCoins(std::numeric_limits<std::int32_t>::min());
    economy->UseCoins(1);
    EXPECT_EQ(prefs.GetInt("coins"), 0);
}

TEST_F(GameEconomyTest, MultiplyRewardRoundsTheFloatProductHalfToEven) {
    struct Case {
        int base, earnings;
        float multiplier;
        int expected;
    } cases[] = {
        {25, 2, 1.5f, 75}, {25, 2, 1.25f, 62}, {0, 2, 1.5f, 0},  {27, 1, 1.5f, 40},
        {29, 1, 1.5f, 44}, {1, 1, 2.5f, 2},    {3, 1, 3.5f, 10}, {100, 2, 1.1f, 220},
    };
    for (const Case& c : cases) {
        economy->earningsMultiplier = c.earnings;
        economy->coinMultiplier = c.multiplier;
        EXPECT_EQ(economy->MultiplyReward(c.base), c.expected)
            << c.base << " x " << c.earnings << " x " << c.multiplier;
    }
}

TEST_F(GameEconomyTest, BoosterCountsSaveRefreshAndSwitchFaces) {
    board.foundHintRow = 3;
    board.foundHintCol = 4;
    // Changing the hint count also drops the hint found on the board, with -1 meaning none. The
    // bullseye update below must leave it in place.
    economy->UpdateHintCount(-1);
    EXPECT_EQ(board.foundHintRow, -1);
    EXPECT_EQ(board.foundHintCol, -1);
    EXPECT_EQ(prefs.GetInt("hintCount", -1), 4);
    EXPECT_EQ(Text("shop/hints"), "4");

    board.foundHintRow = 3;
    economy->UpdateBullseyeCount(2);  // leaves the found hint alone
    EXPECT_EQ(board.foundHintRow, 3);
    EXPECT_EQ(Text("game/boosters/bullseye/count"), "7");

    economy->ResetSkipCount();
    // The -1 default tells a stored 0 from a missing key, which would otherwise both read as 0. At
    // zero stock the button shows the price of 500 in place of the count.
    EXPECT_EQ(prefs.GetInt("skipCount", -1), 0);
    EXPECT_FALSE(registry.Find("game/boosters/skip/count")->active());
    EXPECT_TRUE(registry.Find("game/boosters/skip/price")->active());
    EXPECT_EQ(Text("game/boosters/skip/price"), "500");
    economy->UpdateSkipCount(1);
    EXPECT_TRUE(registry.Find("game/boosters/skip/count")->active());
    EXPECT_FALSE(registry.Find("game/boosters/skip/price")->active());
}

TEST_F(GameEconomyTest, CoinReviveSpendsCallsTheSecondChanceAndReports) {
    EXPECT_TRUE(actions.Invoke("GameEconomy.UseCoinsRevive"));
    EXPECT_EQ(economy->coins, 50);
    EXPECT_EQ(economy->lifetimeSpend, 250);
    EXPECT_EQ(secondChance.taken, 1);
    EXPECT_EQ(audio.played.Count("Revive"), 1);
    EXPECT_EQ(DesignEvents(), std::vector<std::string>{"SoftCurrencyPurchase:Revive"});

    // Without an offer, or with the balance short of the price, nothing is spent.
    secondChance.offered = false;
    economy->UseCoinsRevive();
    secondChance.offered = true;
    // The offer stands again, but 50 coins do not cover the price of 250. The revive is refused
    // outright, unlike UseCoins, which would clamp the balance to 0.
    economy->UseCoinsRevive();
    EXPECT_EQ(economy->coins, 50);
    EXPECT_EQ(secondChance.taken, 1);
}

// Adds a layout for the flying coins, whose paths run between the centres of two rectangles. The
// source is centred at (100 + 200 / 2, 900 + 100 / 2) = (200, 950) and the home panel at (800 +
// 100 / 2, 50 + 60 / 2) = (850, 80), the points that the position checks use. Credit starts a
// flight between them with 0.05 s between coins, and Run carries it to its landing and payment.
class CoinCounterTest : public GameEconomyTest {
  protected:
    CoinCounterTest() {
        layout.SetRect("dialog/bonus", {100, 900, 200, 100});
        layout.SetRect("home/coins", {800, 50, 100, 60});
    }
    void Credit(int amount) {
        economy->StartCoinCounter(amount, bonus, economy->homePanelCoins, economy->homePanelCoins,
                                  0.05f);
    }
    ui::Element bonus{registry, "dialog/bonus"};
};

TEST_F(CoinCounterTest, CountingUpNearTheLimitStopsThere) {
    constexpr int kMax = std::numeric_limits<std::int32_t>::max();
    economy->SetCoins(kMax - 10);
    Credit(250);
    // Eight coins have landed by now. Their 240 would carry the label far past the limit, so the
    // label has to stop there before the balance is paid.
    Run(1.88);
    EXPECT_EQ(economy->homePanelCoins.text(), std::to_string(kMax));
    Run(0.07);
    EXPECT_EQ(economy->coins, kMax);
    EXPECT_EQ(prefs.GetInt("coins"), kMax);
}

TEST_F(CoinCounterTest, A250CreditSendsNineCoinsOf30AndPaysWhenTheNinthLands) {
    Credit(250);
    // Eight coins of 30 count 240, and the ninth covers the remaining 10.
    EXPECT_EQ(economy->countFreq, 30);
    // The amount is saved before a single frame has run, so stopping at any point of the flight
    // cannot lose it.
    EXPECT_EQ(prefs.GetInt(GameEconomy::kPendingCoinsKey), 250);
    // The ninth coin leaves at 0.4 s, holds 0.4 s and lands 1.1 s later: 1.9 s.
    Run(1.0);
    EXPECT_NE(registry.Find("fx/coins/9"), nullptr);
    EXPECT_EQ(registry.Find("fx/coins/10"), nullptr);
    EXPECT_EQ(audio.played.Count("DingPop"), 9);
    EXPECT_EQ(audio.played.Count("CoinCount"), 0);
    // Brings the time to 1.88 s, between the eighth landing at 1.85 s and the ninth at 1.9 s. The
    // label has moved on while the balance and its saved copy still wait.
    Run(0.88);
    EXPECT_EQ(economy->coins, 300);
    EXPECT_EQ(prefs.GetInt("coins"), 300);
    EXPECT_EQ(audio.played.Count("CoinCount"), 8);
    EXPECT_EQ(economy->homePanelCoins.text(), "540");  // counting up: 300 + 8 x 30
    Run(0.07);
    EXPECT_EQ(audio.played.Count("CoinCount"), 9);
    EXPECT_EQ(economy->coins, 550);
    EXPECT_EQ(prefs.GetInt("coins"), 550);
    EXPECT_EQ(economy->homePanelCoins.text(), "550");
    EXPECT_FALSE(prefs.HasKey(GameEconomy::kPendingCoinsKey));
    EXPECT_TRUE(economy->coinTrail.active());
    Run(1.1);
    EXPECT_FALSE(economy->coinTrail.active());
    EXPECT_FALSE(registry.Find("fx/coins/1")->active());
}

TEST_F(CoinCounterTest, CoinsStartNearTheSourceAndEndOnTheTarget) {
    Credit(50);
    Run(kFrame);
    const ui::Element& coin = *registry.Find("fx/coins/1");
    EXPECT_NEAR(coin.position().x, 200.0f, 20.0f);
    EXPECT_NEAR(coin.position().y, 950.0f, 20.0f);
    EXPECT_LT(coin.scale().x, 0.2f);  // growing from 0
    Run(1.4);                         // hold 0.25 s: moving ends at 1.25 s, the fade at 1.35 s
    // The first coin already rests on the target at about 1.42 s, but payment waits for the last
    // one, which is down by 1.62 s.
    EXPECT_EQ(economy->coins, 300);
    EXPECT_EQ(coin.position(), (Vec2{850.0f, 80.0f}));
    Run(0.2);
    EXPECT_EQ(economy->coins, 350);
}

TEST_F(CoinCounterTest, CoinsInFlightWhenTheRunEndsArePaidAtTheNextStart) {
    Credit(250);
    Run(1.0);
    Create();  // the application stopped mid-flight
    // Construction loads the old balance alone. The pending 250 are paid by Start below.
    EXPECT_EQ(economy->coins, 300);
    economy->Start();
    EXPECT_EQ(economy->coins, 550);
    EXPECT_EQ(prefs.GetInt("coins"), 550);
    EXPECT_FALSE(prefs.HasKey(GameEconomy::kPendingCoinsKey));
    Run(2.0);  // nothing of the old run lands any more
    EXPECT_EQ(economy->coins, 550);
}

}  // namespace
}  // namespace sapper::testing
