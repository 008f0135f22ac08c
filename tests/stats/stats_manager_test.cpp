// Statistics: wins, losses, streaks and averages as stored, loading with its clean-up, reset,
// and the statistics screen's tabs and texts.
#include "stats/stats_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/actions.h"
#include "platform/log.h"

namespace sapper {
namespace {

// The statistics screen as drawn from one registry.
struct Screen {
    // The figure in the row captioned by this key.
    std::string Figure(std::string_view labelKey) const {
        // The loop has no upper bound: rows are numbered from 0 without gaps, so the first missing
        // row ends the search. The text returned then makes a missing caption show up as a failed
        // comparison instead of a crash.
        for (int i = 0;; ++i) {
            const std::string row = "stats/row/" + std::to_string(i);
            const auto* label = registry.Find(row);
            if (label == nullptr) return "no row " + std::string(labelKey);
            // The value is found through the caption's own row, so rows can change order without
            // touching the tests. A captioned row must have a "/value" element, because the
            // pointer is used unchecked.
            if (label->text() == labelKey) return registry.Find(row + "/value")->text();
        }
    }
    // The path must name a registered element, since the result of Find is used without a null
    // check.
    bool Shown(const std::string& path) const { return registry.Find(path)->active(); }

    ui::ElementRegistry registry;
};

// GoogleTest builds a new fixture for each test, so every TEST_F starts with an empty store, its
// own screen and a manager that has loaded nothing.
class StatsManagerTest : public ::testing::Test {
  protected:
    // Times are in milliseconds and are saved in the order given, which is also the order of the
    // recorded entries. The new-best result is dropped, so tests that care about it call
    // SaveStatsWin themselves.
    void Wins(std::string_view difficulty, std::initializer_list<std::int32_t> times) {
        for (std::int32_t t : times) stats.SaveStatsWin(difficulty, t);
    }
    std::string Figure(std::string_view labelKey) const { return screen.Figure(labelKey); }
    bool Shown(const std::string& path) const { return screen.Shown(path); }
    // Recorded-time entry keys of every difficulty, counts left out.
    std::vector<std::string> EntryKeys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : prefs.values()) {
            auto at = key.find("RecordedTimes");
            // The count's key contains "RecordedTimes" too, so the whole tail is compared:
            // "easyRecordedTimes0" leaves "RecordedTimes0" and is kept, while
            // "easyRecordedTimesCount" leaves exactly the excluded word.
            if (at != std::string::npos && key.substr(at) != "RecordedTimesCount")
                keys.push_back(key);
        }
        return keys;
    }

    MemoryPreferences prefs;
    Screen screen;
    // Declared last because it is built from the two members above and keeps working on them;
    // members are destroyed in reverse order, so the store and the registry outlive it.
    StatsManager stats{prefs, screen.registry};
};

TEST_F(StatsManagerTest, FirstWinIsStoredUnderTheDifficultysKeys) {
    EXPECT_TRUE(stats.SaveStatsWin("easy", 42500));
    EXPECT_EQ(stats.easyBestTime, 42500);
    // 42500 ms is 42.5 s, and the display form drops the fraction.
    EXPECT_EQ(stats.easyAverageTime, "42s");
    EXPECT_EQ(stats.easyRecordedTimes, std::vector<std::int32_t>{42500});
    EXPECT_EQ(prefs.GetInt("easyBestTime"), 42500);
    EXPECT_EQ(prefs.GetString("easyAverageTime"), "42s");
    EXPECT_EQ(prefs.GetInt("easyGamesPlayed"), 1);
    EXPECT_EQ(prefs.GetInt("easyGamesWon"), 1);
    EXPECT_EQ(prefs.GetFloat("easyWinPercentage"), 100.0f);
    EXPECT_EQ(prefs.GetInt("easyCurrentWinStreak"), 1);
    EXPECT_EQ(prefs.GetInt("easyLongestWinStreak"), 1);
    // The default of -1 tells a stored 0 from a key that was not written at all, which would read
    // as 0 without it.
    EXPECT_EQ(prefs.GetInt("easyCurrentLoseStreak", -1), 0);
    EXPECT_EQ(prefs.GetInt("easyRecordedTimesCount"), 1);
    EXPECT_EQ(prefs.GetInt("easyRecordedTimes0"), 42500);
    // The running total lives in memory only. After a load it has to come from the recorded times,
    // which is what the later hard total of 270000 checks.
    EXPECT_FALSE(prefs.HasKey("easyAvgTimeTotal"));
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. It
    // would also catch a stray key that belongs to no difficulty.
    for (const auto& [key, value] : prefs.values())
        EXPECT_EQ(key.rfind("easy", 0), 0u) << key << " belongs to another difficulty";
}

TEST_F(StatsManagerTest, AverageIsTheTruncatedMeanOfEveryWinInDisplayForm) {
    struct Case {
        std::vector<std::int32_t> wins;
        std::int32_t total;
        std::string average;
    };
    // Truncation happens twice: 75001 / 2 gives 37500 ms, then 37 s; 5999 / 3 gives 1999 ms, then
    // 1 s, where rounding would show "2s". The hour form keeps its zero minutes and seconds.
    const std::vector<Case> cases = {
        {{30000, 45001}, 75001, "37s"},
        {{61000}, 61000, "1m 1s"},
        {{3600000}, 3600000, "1h 0m 0s"},
        {{1000, 2000, 2999}, 5999, "1s"},  // 1999 ms
    };
    for (const Case& c : cases) {
        // A store and manager of its own for each case, or the wins of earlier rows would enter
        // the average.
        MemoryPreferences store;
        Screen other;
        StatsManager fresh(store, other.registry);
        for (std::int32_t t : c.wins) fresh.SaveStatsWin("hard", t);
        EXPECT_EQ(fresh.hardAvgTimeTotal, c.total);
        EXPECT_EQ(fresh.hardAverageTime, c.average);
        EXPECT_EQ(store.GetString("hardAverageTime"), c.average);
    }
}

TEST_F(StatsManagerTest, OnlyAStrictlyFasterWinIsANewBest) {
    EXPECT_TRUE(stats.SaveStatsWin("medium", 40000));
    // An equal time is no new best, so repeating 40000 returns false. One millisecond less, 39999,
    // is enough.
    EXPECT_FALSE(stats.SaveStatsWin("medium", 40000));
    EXPECT_FALSE(stats.SaveStatsWin("medium", 50000));
    EXPECT_EQ(stats.mediumBestTime, 40000);
    EXPECT_TRUE(stats.SaveStatsWin("medium", 39999));
    EXPECT_EQ(prefs.GetInt("mediumBestTime"), 39999);
}

TEST_F(StatsManagerTest, LossAfterThreeWinsEndsTheStreak) {
    Wins("expert", {100000, 200000, 300000});
    stats.SaveStatsLose("expert");
    EXPECT_EQ(prefs.GetInt("expertGamesPlayed"), 4);
    EXPECT_EQ(prefs.GetInt("expertGamesWon"), 3);
    EXPECT_EQ(prefs.GetFloat("expertWinPercentage"), 75.0f);
    // The streak must be stored as 0, not merely be absent; a missing key would give -1 here.
    EXPECT_EQ(prefs.GetInt("expertCurrentWinStreak", -1), 0);
    EXPECT_EQ(prefs.GetInt("expertLongestWinStreak"), 3);
    EXPECT_EQ(prefs.GetInt("expertCurrentLoseStreak"), 1);
    EXPECT_EQ(prefs.GetInt("expertLongestLoseStreak"), 1);
    // The loss adds a game but no time, so the average below still divides by three.
    EXPECT_EQ(stats.expertRecordedTimes.size(), 3u);

    // Draws the expert tab; 1, 2 and 3 are easy, medium and hard. The figures below are read from
    // the elements this call fills.
    stats.SetStats(4);
    // 100000 + 200000 + 300000 is 600000, and a third of it is 200000 ms, or 200 s.
    EXPECT_EQ(Figure("STATS_AVERAGE"), "3m 20s");
    EXPECT_EQ(Figure("STATS_BESTTIME"), "1m 40s");
    EXPECT_EQ(Figure("STATS_PLAYED"), "4");
    EXPECT_EQ(Figure("STATS_WON"), "3");
    EXPECT_EQ(Figure("STATS_PERCENTAGE"), "75%");
    EXPECT_EQ(Figure("STATS_WINSTREAK"), "0");
    EXPECT_EQ(Figure("STATS_LONGESTWINSTREAK"), "3");
    EXPECT_EQ(Figure("STATS_LOSESTREAK"), "1");
}

// The run is one win, two losses, three wins, one loss: seven games. The longest win streak rises
// from 1 to 3, while the last loss starts a new streak of 1 and must leave the longest lose streak
// at 2.
TEST_F(StatsManagerTest, LongestStreaksKeepTheirPeak) {
    Wins("newBeginner", {1000});
    stats.SaveStatsLose("newBeginner");
    stats.SaveStatsLose("newBeginner");
    Wins("newBeginner", {1000, 1000, 1000});
    stats.SaveStatsLose("newBeginner");
    EXPECT_EQ(stats.newBeginnerGamesPlayed, 7);
    EXPECT_EQ(stats.newBeginnerLongestWinStreak, 3);
    EXPECT_EQ(stats.newBeginnerLongestLoseStreak, 2);
    EXPECT_EQ(stats.newBeginnerCurrentLoseStreak, 1);
    EXPECT_EQ(prefs.GetInt("newBeginnerLongestLoseStreak"), 2);
}

TEST_F(StatsManagerTest, OtherIdentifiersAreIgnored) {
    // Identifiers must match exactly: "Easy" fails on case and "easyx" on the extra letter, so
    // neither case folding nor a prefix match may creep in.
    for (const char* id : {"custom", "", "Easy", "easyx"}) {
        EXPECT_FALSE(stats.SaveStatsWin(id, 1000)) << id;
        stats.SaveStatsLose(id);
    }
    // Ignoring means writing nothing, so no keys may appear under the unknown names either.
    EXPECT_TRUE(prefs.values().empty());
    EXPECT_EQ(stats.easyGamesPlayed, 0);
}

TEST_F(StatsManagerTest, PercentageShowsWholeNumbersWithHalvesRoundedUp) {
    struct Case {
        int won, lost;
        std::string text;
    };
    // 1 of 8 is 12.5, an exact half in binary, and must show 13; rounding halves to even would
    // give 12. 1 of 3 is 33.33 and 2 of 3 is 66.67, so they go down and up.
    const std::vector<Case> cases = {{1, 7, "13%"}, {1, 2, "33%"}, {2, 1, "67%"}, {0, 1, "0%"}};
    for (const Case& c : cases) {
        MemoryPreferences store;
        Screen other;
        StatsManager fresh(store, other.registry);
        for (int i = 0; i < c.won; ++i) fresh.SaveStatsWin("easy", 1000);
        for (int i = 0; i < c.lost; ++i) fresh.SaveStatsLose("easy");
        fresh.SetStats(1);
        EXPECT_EQ(other.Figure("STATS_PERCENTAGE"), c.text) << c.won << " of " << c.won + c.lost;
    }
}

TEST_F(StatsManagerTest, LoadingReadsBackWhatWasRecorded) {
    Wins("hard", {90000, 80000});
    stats.SaveStatsLose("hard");
    Wins("easy", {5000});

    Screen other;
    // A second manager on the same store stands for the next run of the game: whatever it knows
    // came through the stored keys, not from the first manager's fields.
    StatsManager loaded(prefs, other.registry);
    loaded.LoadStats();
    EXPECT_EQ(loaded.hardRecordedTimes, (std::vector<std::int32_t>{90000, 80000}));
    EXPECT_EQ(loaded.hardBestTime, 80000);
    // (90000 + 80000) / 2 is 85000 ms, or 1 m 25 s.
    EXPECT_EQ(loaded.hardAverageTime, "1m 25s");
    EXPECT_EQ(loaded.hardGamesPlayed, 3);
    EXPECT_EQ(loaded.hardGamesWon, 2);
    // Two thirds has no exact float form, so this compares within a few units in the last place.
    EXPECT_FLOAT_EQ(loaded.hardWinPercentage, 200.0f / 3.0f);
    EXPECT_EQ(loaded.hardLongestWinStreak, 2);
    EXPECT_EQ(loaded.hardCurrentLoseStreak, 1);
    EXPECT_EQ(loaded.easyRecordedTimes, std::vector<std::int32_t>{5000});
    // Nothing was played on medium, so loading its missing keys must leave the empty values, not a
    // best time of 0.
    EXPECT_EQ(loaded.mediumBestTime, StatsManager::kNoBestTime);
    EXPECT_EQ(loaded.mediumAverageTime, "-");

    // The next win averages over the loaded times too.
    loaded.SaveStatsWin("hard", 100000);
    // 90000 + 80000 + 100000 is 270000, and a third of it is 90000 ms. A total that began at 0
    // after loading would give 100000 and "1m 40s".
    EXPECT_EQ(loaded.hardAvgTimeTotal, 270000);
    EXPECT_EQ(prefs.GetString("hardAverageTime"), "1m 30s");
}

TEST_F(StatsManagerTest, LoadingDeletesEntriesPastTheCount) {
    // With a count of 2, entries 2, 3 and 4 are leftovers. The clean-up walks upwards from the
    // count until a key is missing, so it stops at 5 and leaves 6 in place.
    prefs.SetInt("mediumRecordedTimesCount", 2);
    for (int i = 0; i < 5; ++i) prefs.SetInt("mediumRecordedTimes" + std::to_string(i), 1000 * i);
    prefs.SetInt("mediumRecordedTimes6", 6000);  // beyond a gap: not reached
    stats.LoadStats();
    // A time of 0 ms is kept as a valid entry; only negative times end the list.
    EXPECT_EQ(stats.mediumRecordedTimes, (std::vector<std::int32_t>{0, 1000}));
    EXPECT_EQ(EntryKeys(), (std::vector<std::string>{"mediumRecordedTimes0", "mediumRecordedTimes1",
                                                     "mediumRecordedTimes6"}));
}

TEST_F(StatsManagerTest, DamagedStoreValuesDoNotBecomeStatistics) {
    // A count beyond the entries stops at the first missing one instead of inventing 0 ms
    // wins (or running out of memory); a value of the wrong type leaves the field alone.
    prefs.SetInt("easyRecordedTimesCount", 2000000000);
    // Only entry 0 exists, so the load stops at entry 1 with one time, whatever the count claims.
    prefs.SetInt("easyRecordedTimes0", 30000);
    prefs.SetString("easyBestTime", "fast");
    prefs.SetInt("easyGamesWon", 4);
    // A negative time cannot be a win: the entries stop there, and there is no best time.
    prefs.SetInt("hardRecordedTimesCount", 2);
    prefs.SetInt("hardRecordedTimes0", -2000);
    // A valid time behind the negative one: the load must stop at entry 0, not skip it and go on.
    prefs.SetInt("hardRecordedTimes1", 60000);
    prefs.SetInt("hardBestTime", -2000);
    stats.LoadStats();
    EXPECT_EQ(stats.easyRecordedTimes, std::vector<std::int32_t>{30000});
    EXPECT_EQ(stats.easyBestTime, StatsManager::kNoBestTime);
    EXPECT_TRUE(stats.hardRecordedTimes.empty());
    EXPECT_EQ(stats.hardBestTime, StatsManager::kNoBestTime);
    // With no best time after the load, any win is a new best. Had -2000 been kept, 70000 could
    // not beat it.
    EXPECT_TRUE(stats.SaveStatsWin("hard", 70000));
    // The average is over 70000 alone. If the 60000 had been loaded after all, it would be 65000
    // ms and "1m 5s".
    EXPECT_EQ(prefs.GetString("hardAverageTime"), "1m 10s");
    // Each field loads by itself: four wins stay although only one time could be read.
    EXPECT_EQ(stats.easyGamesWon, 4);
    stats.SaveStatsWin("easy", 40000);
    // Saving brings the count back in line with the entries: one loaded and one new make 2, and
    // (30000 + 40000) / 2 is 35 s.
    EXPECT_EQ(prefs.GetInt("easyRecordedTimesCount"), 2);
    EXPECT_EQ(prefs.GetString("easyAverageTime"), "35s");
}

TEST_F(StatsManagerTest, CountsAtTheLimitStayThere) {
    // Adding 1 to this value overflows a signed integer, which is undefined behaviour in C++, so
    // counting has to stop here instead of wrapping to a negative number.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const char* key :
         {"hardGamesPlayed", "hardGamesWon", "hardCurrentWinStreak", "hardCurrentLoseStreak"})
        prefs.SetInt(key, kMax);
    // The keys were set behind the manager's back, so it must load before it can count on from
    // them.
    stats.LoadStats();
    stats.SaveStatsWin("hard", 50000);
    EXPECT_EQ(prefs.GetInt("hardGamesPlayed"), kMax);
    EXPECT_EQ(prefs.GetInt("hardGamesWon"), kMax);
    EXPECT_EQ(prefs.GetInt("hardCurrentWinStreak"), kMax);
    EXPECT_EQ(prefs.GetFloat("hardWinPercentage"), 100.0f);
    stats.SaveStatsLose("hard");
    // The win above ended the lose streak, so it is put back to the limit and loaded again to test
    // the loss side too.
    prefs.SetInt("hardCurrentLoseStreak", kMax);
    stats.LoadStats();
    stats.SaveStatsLose("hard");
    EXPECT_EQ(prefs.GetInt("hardGamesPlayed"), kMax);
    EXPECT_EQ(prefs.GetInt("hardCurrentLoseStreak"), kMax);
}

TEST_F(StatsManagerTest, NegativeCountsAndImpossibleSharesReadAsNone) {
    // A NaN compares false with everything, so a check for "below 0 or above 100" alone would let
    // it through to the screen.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // A negative count reads as 0, so one more win is 1 of 1 and one more loss 0 of 1. In the last
    // case five wins against two games would be 250%, which shows as 100%.
    const struct {
        const char* label;
        std::int32_t played;
        std::int32_t won;
        bool win;
        const char* shown;
    } cases[] = {
        {"negative games, then a win", -1, 0, true, "100%"},
        {"negative games, then a loss", -1, 0, false, "0%"},
        {"far negative games, then a loss", std::numeric_limits<std::int32_t>::min(), -7, false,
         "0%"},
        {"more wins than games, then a loss", 1, 5, false, "100%"},
    };
    for (const auto& c : cases) {
        // The fixture's manager serves all cases, so each one overwrites the counts and streaks it
        // depends on and loads them again.
        prefs.SetInt("easyGamesPlayed", c.played);
        prefs.SetInt("easyGamesWon", c.won);
        for (const char* streak : {"easyCurrentWinStreak", "easyLongestWinStreak",
                                   "easyCurrentLoseStreak", "easyLongestLoseStreak"})
            prefs.SetInt(streak, -3);
        stats.LoadStats();
        EXPECT_GE(stats.easyGamesPlayed, 0) << c.label;
        EXPECT_GE(stats.easyGamesWon, 0) << c.label;
        EXPECT_EQ(stats.easyLongestLoseStreak, 0) << c.label;
        if (c.win) {
            stats.SaveStatsWin("easy", 30000);
        } else {
            stats.SaveStatsLose("easy");
        }
        stats.SetStats(1);
        EXPECT_EQ(Figure("STATS_PERCENTAGE"), c.shown) << c.label;
        // A streak read as -3 and counted on from there would show -2; starting from 0 gives 1.
        EXPECT_EQ(Figure("STATS_WINSTREAK"), c.win ? "1" : "0") << c.label;
        EXPECT_EQ(Figure("STATS_LOSESTREAK"), c.win ? "0" : "1") << c.label;
    }
    // A stored share no counts could give is worked out from the counts.
    for (float share : {kNaN, kInf, -kInf, -1.0f, 250.0f}) {
        // One win in four games is 25%, which differs from all the shares stored below and so must
        // have come from the counts.
        prefs.SetInt("mediumGamesPlayed", 4);
        prefs.SetInt("mediumGamesWon", 1);
        prefs.SetFloat("mediumWinPercentage", share);
        stats.LoadStats();
        stats.SetStats(2);
        EXPECT_EQ(Figure("STATS_PERCENTAGE"), "25%") << share;
    }
}

TEST_F(StatsManagerTest, ResetLeavesNoTimesAndShowsEmptyStatistics) {
    Wins("easy", {42000, 43000, 44000});
    Wins("expert", {500000});
    stats.SaveStatsLose("expert");
    stats.SetStats(4);
    stats.ResetStats();

    EXPECT_TRUE(EntryKeys().empty());
    // Reset writes empty values for all five difficulties, including the three not played here.
    // The -1 defaults make a key that was merely deleted fail.
    for (const char* p : {"newBeginner", "easy", "medium", "hard", "expert"}) {
        const std::string prefix = p;
        EXPECT_EQ(prefs.GetInt(prefix + "RecordedTimesCount", -1), 0) << p;
        EXPECT_EQ(prefs.GetInt(prefix + "BestTime"), StatsManager::kNoBestTime) << p;
        EXPECT_EQ(prefs.GetString(prefix + "AverageTime"), "-") << p;
        for (const char* suffix : {"GamesPlayed", "GamesWon", "CurrentWinStreak",
                                   "LongestWinStreak", "CurrentLoseStreak", "LongestLoseStreak"})
            EXPECT_EQ(prefs.GetInt(prefix + suffix, -1), 0) << prefix + suffix;
        EXPECT_EQ(prefs.GetFloat(prefix + "WinPercentage", -1.0f), 0.0f) << p;
    }
    EXPECT_TRUE(stats.easyRecordedTimes.empty());
    // Reset keeps the chosen tab and redraws it: the figures below are read without another
    // SetStats.
    EXPECT_TRUE(Shown("stats/tab/4/on"));
    EXPECT_EQ(Figure("STATS_BESTTIME"), "-");
    EXPECT_EQ(Figure("STATS_AVERAGE"), "-");
    for (const char* key : {"STATS_PLAYED", "STATS_WON", "STATS_WINSTREAK",
                            "STATS_LONGESTWINSTREAK", "STATS_LOSESTREAK"})
        EXPECT_EQ(Figure(key), "0") << key;
    EXPECT_EQ(Figure("STATS_PERCENTAGE"), "0%");

    // A fresh start after the reset.
    EXPECT_TRUE(stats.SaveStatsWin("easy", 60000));
    // The in-memory total must be cleared as well. With the old three times still in it, the
    // average would be 189000 / 4 and show "47s".
    EXPECT_EQ(prefs.GetString("easyAverageTime"), "1m 0s");
}

TEST_F(StatsManagerTest, SetStatsSwitchesTabsAndRemembersTheChoice) {
    Wins("medium", {70000});
    stats.SetStats(2);
    EXPECT_EQ(prefs.GetInt("statsState"), 2);
    for (int i = 0; i < 5; ++i) {
        const std::string tab = "stats/tab/" + std::to_string(i);
        // Each tab has an "on" and an "off" face, and exactly one of them is active.
        EXPECT_EQ(Shown(tab + "/on"), i == 2) << tab;
        EXPECT_EQ(Shown(tab + "/off"), i != 2) << tab;
    }
    EXPECT_EQ(Figure("STATS_BESTTIME"), "1m 10s");
    EXPECT_EQ(Figure("STATS_PLAYED"), "1");

    // Outside 0-4 every tab shows its "off" face and the texts stay.
    stats.SetStats(5);
    // The number is stored even though no tab matches it.
    EXPECT_EQ(prefs.GetInt("statsState"), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Shown("stats/tab/" + std::to_string(i) + "/on"));
        EXPECT_TRUE(Shown("stats/tab/" + std::to_string(i) + "/off"));
    }
    EXPECT_EQ(Figure("STATS_BESTTIME"), "1m 10s");

    // Nothing was played on this tab, so its empty figures must replace the medium ones left on
    // screen.
    stats.SetStats(0);
    EXPECT_EQ(Figure("STATS_BESTTIME"), "-");
    EXPECT_EQ(Figure("STATS_PLAYED"), "0");
}

TEST_F(StatsManagerTest, StartAndButtonsShowTheRememberedTab) {
    // With no stored choice the first tab is shown.
    stats.Start();
    EXPECT_TRUE(Shown("stats/tab/0/on"));

    prefs.SetInt("statsState", 3);
    Wins("hard", {1000});
    Screen other;
    StatsManager later(prefs, other.registry);
    // Loading comes before Start, so the tab that Start draws already has the recorded figures.
    later.LoadStats();
    later.Start();
    EXPECT_TRUE(other.Shown("stats/tab/3/on"));
    EXPECT_EQ(other.Figure("STATS_PLAYED"), "1");

    MemoryLog log;
    Actions actions(log);
    later.RegisterActions(actions);
    // The argument arrives as text and is turned into the tab number.
    EXPECT_TRUE(actions.Invoke("StatsManager.SetStats", ActionArg{"1"}));
    EXPECT_TRUE(other.Shown("stats/tab/1/on"));
    EXPECT_EQ(prefs.GetInt("statsState"), 1);
    // Back to the tab with a recorded game, so the reset has something to clear on screen.
    actions.Invoke("StatsManager.SetStats", ActionArg{"3"});
    EXPECT_TRUE(actions.Invoke("StatsManager.ResetStats"));
    EXPECT_EQ(later.hardGamesPlayed, 0);
    EXPECT_TRUE(other.Shown("stats/tab/3/on"));
    EXPECT_EQ(other.Figure("STATS_PLAYED"), "0");
}

}  // namespace
}  // namespace sapper

namespace sapper {
namespace {

// The file of a process killed after its first `survive` writes: a write outside a group
// lands if it came before the kill, a group lands whole only if it ended before the kill.
class KilledStore : public PreferencesStore {
  public:
    // The view starts as a copy of the disk, so the manager loads the earlier results as a new
    // process would.
    KilledStore(MemoryPreferences& disk, int survive) : disk_(disk), survive_(survive) {
        for (const auto& [key, value] : disk.values()) view_.Set(key, value);
    }
    // Reads come from the view, which takes every write at once. The code under test thus runs to
    // its end unaware of the kill, and only the disk shows what was lost.
    std::optional<PrefValue> Find(std::string_view key) const override { return view_.Find(key); }
    void Set(std::string_view key, PrefValue value) override {
        view_.Set(key, value);
        // The key is copied into the closure because a grouped write runs later, when the caller's
        // string view may no longer be valid.
        Write([key = std::string(key), value](MemoryPreferences& d) { d.Set(key, value); });
    }
    void Delete(std::string_view key) override {
        view_.Delete(key);
        Write([key = std::string(key)](MemoryPreferences& d) { d.Delete(key); });
    }
    void BeginGroup() override { ++depth_; }
    void EndGroup() override {
        // Only the outermost end closes the group; an inner one just lowers the depth.
        if (--depth_ > 0) return;
        // Writes are counted as they are made, so this asks whether the group's last one came in
        // time. A first group of five with survive_ at 3 leaves nothing; with 5 it lands whole, as
        // the kill then falls after the end.
        if (writes_ <= survive_)
            for (auto& write : group_) write(disk_);
        group_.clear();
    }

  private:
    void Write(std::function<void(MemoryPreferences&)> write) {
        // Grouped writes count too, so a kill can fall in the middle of a group.
        ++writes_;
        if (depth_ > 0)
            group_.push_back(std::move(write));
        else if (writes_ <= survive_)
            write(disk_);
    }

    MemoryPreferences& disk_;
    MemoryPreferences view_;
    int survive_;
    int writes_ = 0;
    int depth_ = 0;
    std::vector<std::function<void(MemoryPreferences&)>> group_;
};

TEST(StatsManagerKilled, AWinOrALossIsRecordedWholeWheneverTheProcessDies) {
    // The store before a result, and the store after it was recorded to the end.
    MemoryPreferences before;
    {
        ui::ElementRegistry registry;
        StatsManager stats(before, registry);
        // One win and one loss first, so the next result changes existing counts, streaks and
        // times instead of filling an empty store.
        stats.SaveStatsWin("easy", 30000);
        stats.SaveStatsLose("easy");
    }
    // Each call is a run of its own: load, record one result, end. The same steps on an unharmed
    // store give the complete outcome.
    const auto record = [](PreferencesStore& store, bool win) {
        ui::ElementRegistry registry;
        StatsManager stats(store, registry);
        stats.LoadStats();
        if (win)
            stats.SaveStatsWin("easy", 20000);
        else
            stats.SaveStatsLose("easy");
    };
    for (const bool win : {true, false}) {
        MemoryPreferences complete = before;
        record(complete, win);
        // 0 loses everything. The limit must stay above the number of writes one result makes, or
        // the later kill points go untested.
        for (int survive = 0; survive < 40; ++survive) {
            SCOPED_TRACE((win ? "win, killed after write " : "loss, killed after write ") +
                         std::to_string(survive));
            MemoryPreferences disk = before;
            KilledStore dying(disk, survive);
            record(dying, win);
            // Anything in between, such as a raised game count without its time, matches neither
            // store and fails.
            EXPECT_TRUE(disk.values() == before.values() || disk.values() == complete.values());
        }
    }
}

}  // namespace
}  // namespace sapper
