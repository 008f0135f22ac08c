// Tuning variables: each reads its own remote key, falls back to its default, ignores a value of
// another type, and never caches.
#include "services/dvr.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace sapper {
namespace {

// Calls the readers of DVR through tables that hold a name, a pointer to the member function and
// the expected default, so one loop can check many variables. A test sets a remote value in the
// FakePublisherKit under "I_" or "B_" plus the name, then calls the reader and compares. The
// MemoryLog shows whether a value had to be mended.
struct IntVar {
    std::string name;
    int (DVR::*read)() const;
    int fallback;
};

// Separate from IntVar because the member pointer's type includes the return type, so the two
// kinds cannot share a table.
struct BoolVar {
    std::string name;
    bool (DVR::*read)() const;
    bool fallback;
};

// Builds the name and the member pointer from one word, so they cannot drift apart:
// SAPPER_VAR(PRICE_REVIVE, 250) becomes { "PRICE_REVIVE", &DVR::PRICE_REVIVE, 250 }. A new
// variable needs a row in the table of its type to be covered by the loops.
#define SAPPER_VAR(name, fallback) \
    { #name, &DVR::name, fallback }

const std::vector<IntVar> kInts = {
    SAPPER_VAR(ENTRY_COIN, 300),
    SAPPER_VAR(ENTRY_HINT, 5),
    SAPPER_VAR(ENTRY_BULLSEYE, 5),
    SAPPER_VAR(ENTRY_SKIP, 2),
    SAPPER_VAR(REWARDED_MULTIPLIER, 2),
    SAPPER_VAR(FINISH_BEGINNER, 25),
    SAPPER_VAR(FINISH_EASY, 50),
    SAPPER_VAR(FINISH_MEDIUM, 100),
    SAPPER_VAR(FINISH_HARD, 150),
    SAPPER_VAR(FINISH_EXPERT, 200),
    SAPPER_VAR(FINISH_CUSTOM, 0),
    SAPPER_VAR(FINISH_DAILY, 100),
    SAPPER_VAR(FINISH_DAILY_MONTH, 1000),
    SAPPER_VAR(FINISH_EVENT_BRONZE, 500),
    SAPPER_VAR(FINISH_EVENT_SILVER, 1000),
    SAPPER_VAR(FINISH_EVENT_GOLD, 2000),
    SAPPER_VAR(PRICE_REVIVE, 250),
    SAPPER_VAR(SHOP_HINT_1, 150),
    SAPPER_VAR(SHOP_HINT_THREE, 300),
    SAPPER_VAR(SHOP_HINT_2, 600),
    SAPPER_VAR(SHOP_HINT_5, 1500),
    SAPPER_VAR(SHOP_HINT_10, 3000),
    SAPPER_VAR(SHOP_HINT_20, 5400),
    SAPPER_VAR(SHOP_HINT_50, 15000),
    SAPPER_VAR(SHOP_HINT_SPECIAL_OFFER_AMOUNT, 50),
    SAPPER_VAR(SHOP_HINT_SPECIAL_OFFER_PRICE, 12000),
    SAPPER_VAR(SHOP_BULLSEYE_ONE, 125),
    SAPPER_VAR(SHOP_BULLSEYE_THREE, 250),
    SAPPER_VAR(SHOP_SKIP_ONE, 500),
    SAPPER_VAR(SHOP_SKIP_THREE, 1000),
    SAPPER_VAR(SHOP_THEMES_COMMON_INITIAL_PRICE, 2000),
    SAPPER_VAR(REWARDED_OBTAIN_COIN, 150),
    SAPPER_VAR(DAILY_REWARD_DAY0, 20),
    SAPPER_VAR(DAILY_REWARD_INCREMENT, 5),
    SAPPER_VAR(DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH, 7),
};

const std::vector<BoolVar> kBools = {
    SAPPER_VAR(SPINNINGWHEEL_TO_MULTIPLY, true),
    SAPPER_VAR(LEADERBOARD_PRESENT, true),
    SAPPER_VAR(DAILY_EVENTS_TWEAKED_DIFFICULTY, true),
};

#undef SAPPER_VAR

TEST(DVR, WithoutRemoteValuesEveryVariableHasItsDefault) {
    FakePublisherKit kit;
    MemoryLog log;
    DVR dvr(kit, log);
    for (const auto& v : kInts) EXPECT_EQ((dvr.*v.read)(), v.fallback) << v.name;
    for (const auto& v : kBools) EXPECT_EQ((dvr.*v.read)(), v.fallback) << v.name;
}

TEST(DVR, EachVariableReadsItsOwnPrefixedKey) {
    MemoryLog log;
    for (const auto& v : kInts) {
        // A new kit per variable holds just one key, so a reader that asked for another variable's
        // key would return its default and fail.
        FakePublisherKit kit;
        DVR dvr(kit, log);
        // 7777 is no variable's default and lies within the accepted ranges, so it can only come
        // from the remote key and must come back unchanged.
        kit.SetRemote("I_" + v.name, 7777);
        EXPECT_EQ((dvr.*v.read)(), 7777) << v.name;
    }
    for (const auto& v : kBools) {
        FakePublisherKit kit;
        DVR dvr(kit, log);
        // The opposite of the default, so falling back cannot pass for reading.
        kit.SetRemote("B_" + v.name, !v.fallback);
        EXPECT_EQ((dvr.*v.read)(), !v.fallback) << v.name;
    }
}

TEST(DVR, ValueOfAnotherTypeLeavesTheDefault) {
    FakePublisherKit kit;
    MemoryLog log;
    DVR dvr(kit, log);
    // Text that spells a number is still text and is not converted; likewise the whole number 0
    // below is not taken as false.
    kit.SetRemote("I_PRICE_REVIVE", "100");
    kit.SetRemote("B_LEADERBOARD_PRESENT", 0);
    EXPECT_EQ(dvr.PRICE_REVIVE(), 250);
    EXPECT_TRUE(dvr.LEADERBOARD_PRESENT());
}

TEST(DVR, ARemoteChangeAppliesAtTheNextRead) {
    FakePublisherKit kit;
    MemoryLog log;
    DVR dvr(kit, log);
    EXPECT_EQ(dvr.SHOP_HINT_1(), 150);
    // Set on the kit after the same DVR has already read the variable once, so a value kept from
    // the first read would fail.
    kit.SetRemote("I_SHOP_HINT_1", 90);
    EXPECT_EQ(dvr.SHOP_HINT_1(), 90);
}

// Values are mended in two ways. An amount given away is moved to the nearer limit, so -5 becomes
// 0, while a price that is too low goes back to its default, so -500 becomes 150. The special
// offer's amount uses both: -50 gives the default 50, and a huge value gives a million.
TEST(DVR, ValuesOutsideTheirRangeAreMendedAndLoggedOncePerKey) {
    struct Case {
        const char* key;
        int (DVR::*read)() const;
        int remote;
        int read_as;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const Case cases[] = {
        // Amounts given away stay within 0 to a million.
        {"I_FINISH_EASY", &DVR::FINISH_EASY, kMax, 1'000'000},
        {"I_FINISH_EASY", &DVR::FINISH_EASY, -5, 0},
        {"I_FINISH_EVENT_GOLD", &DVR::FINISH_EVENT_GOLD, kMin, 0},
        {"I_ENTRY_COIN", &DVR::ENTRY_COIN, -1, 0},
        {"I_REWARDED_OBTAIN_COIN", &DVR::REWARDED_OBTAIN_COIN, 1'000'001, 1'000'000},
        // A price that would pay the player is its default; a free second chance stays free.
        {"I_PRICE_REVIVE", &DVR::PRICE_REVIVE, -1000, 250},
        {"I_SHOP_HINT_1", &DVR::SHOP_HINT_1, -500, 150},
        {"I_SHOP_HINT_1", &DVR::SHOP_HINT_1, 0, 150},
        {"I_SHOP_SKIP_THREE", &DVR::SHOP_SKIP_THREE, kMin, 1000},
        // An offer sold for its price holds at least one hint.
        {"I_SHOP_HINT_SPECIAL_OFFER_AMOUNT", &DVR::SHOP_HINT_SPECIAL_OFFER_AMOUNT, -50, 50},
        {"I_SHOP_HINT_SPECIAL_OFFER_AMOUNT", &DVR::SHOP_HINT_SPECIAL_OFFER_AMOUNT, kMax, 1'000'000},
        {"I_REWARDED_MULTIPLIER", &DVR::REWARDED_MULTIPLIER, -3, 2},
        {"I_DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH",
         &DVR::DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH, 0, 7},
    };
    for (const Case& c : cases) {
        FakePublisherKit kit;
        MemoryLog log;
        DVR dvr(kit, log);
        kit.SetRemote(c.key, c.remote);
        EXPECT_EQ((dvr.*c.read)(), c.read_as) << c.key << " " << c.remote;
        // The second read must mend the value again but add no line to the log, which is why
        // exactly one line is expected below.
        EXPECT_EQ((dvr.*c.read)(), c.read_as) << c.key << " " << c.remote;
        ASSERT_EQ(log.lines.size(), 1u) << c.key << " " << c.remote;
        EXPECT_TRUE(log.Contains(c.key));
    }

    FakePublisherKit kit;
    MemoryLog log;
    DVR dvr(kit, log);
    // Both ends of the range are themselves allowed: a price of 0 for the revive and a reward of
    // exactly a million are read as they are, with nothing logged.
    kit.SetRemote("I_PRICE_REVIVE", 0);
    kit.SetRemote("I_FINISH_CUSTOM", 1'000'000);
    EXPECT_EQ(dvr.PRICE_REVIVE(), 0);
    EXPECT_EQ(dvr.FINISH_CUSTOM(), 1'000'000);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace sapper
