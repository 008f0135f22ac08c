// Analytics event names of the game results, settings and milestones: the exact name, the value
// (whole seconds for won events) and which events are also sent for attribution.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "services/analytics_manager.h"

namespace sapper {
namespace {

using Event = FakePublisherKit::SentEvent;
using Kind = Event::Kind;

// Checks AnalyticsManager by the events it leaves in a FakePublisherKit. The table of cases calls
// one sender per row on a new manager and compares the whole list of events, order included. The
// milestone tests go through Start and Update instead, where what is sent depends on the clock, on
// the time played and on what earlier runs left in the preferences.
struct Case {
    std::function<void(AnalyticsManager&)> send;
    std::vector<Event> expected;
};

// The value stays 0 for events that carry none; among the cases only the won events pass a play
// time.
Event D(std::string name, float value = 0.0f) {
    return {Kind::Design, std::move(name), value};
}
// Attribution events are expected with value 0 even when the design event of the same name carries
// seconds: a standard win of 51'999 ms is 51 in design and 0 here.
Event A(std::string name) {
    return {Kind::Attribution, std::move(name), 0.0f};
}

TEST(AnalyticsEventsTest, NamesValuesAndAttribution) {
    using M = AnalyticsManager;
    // Times go in as milliseconds: 95'900 gives 95, not 96, and 999 gives 0. Standard, custom and
    // daily wins are also sent for attribution, after the design event, while an event game's win
    // is design only. Because whole lists are compared, an extra attribution event fails a row
    // just as a missing one does.
    const std::vector<Case> cases = {
        // Won events carry the play time truncated to whole seconds.
        {[](M& m) { m.StandardGameWon("easy", 51'999); },
         {D("StandardGame:Won:easy", 51), A("StandardGame:Won:easy")}},
        {[](M& m) { m.CustomGameWon(12, 9, 20, 999); },
         {D("CustomGame:Won:12:9:20", 0), A("CustomGame:Won:12:9:20")}},
        {[](M& m) { m.DailyGameWon(2026, 2, 3, 95'900); },
         {D("DailyGame:Won:2026:2:3", 95), A("DailyGame:Won:2026:2:3")}},
        {[](M& m) { m.EventGameWon("EVENT_SPRING", 4, 61'000); },
         {D("EventGame:Won:EVENT_SPRING:4", 61)}},
        {[](M& m) { m.StandardGameAverageTimeBeaten("hard"); },
         {D("StandardGame:AverageTimeBeaten:hard")}},
        {[](M& m) { m.StandardGameLost("expert"); }, {D("StandardGame:Lost:expert")}},
        {[](M& m) { m.CustomGameLost(30, 5, 3); }, {D("CustomGame:Lost:30:5:3")}},
        {[](M& m) { m.DailyGameContinued(2025, 12, 31); }, {D("DailyGame:Continued:2025:12:31")}},
        {[](M& m) { m.DailyGameLost(2025, 1, 9); }, {D("DailyGame:Lost:2025:1:9")}},
        {[](M& m) { m.DailyGameMonthComplete(2025, 11); }, {D("DailyGame:MonthComplete:2025:11")}},
        {[](M& m) { m.EventGameStarted("EVENT_SPRING", 1); },
         {D("EventGame:Started:EVENT_SPRING:1")}},
        {[](M& m) { m.EventGameContinued("EVENT_SPRING", 2); },
         {D("EventGame:Continued:EVENT_SPRING:2")}},
        {[](M& m) { m.EventGameLost("EVENT_SPRING", 10); }, {D("EventGame:Lost:EVENT_SPRING:10")}},
        {[](M& m) { m.DesignedBeginnerGameWon(3); }, {D("DesignedBeginnerGame:Won:3")}},
        {[](M& m) { m.DesignedBeginnerGameLost(1); }, {D("DesignedBeginnerGame:Lost:1")}},
        // Milestones go to attribution first.
        {[](M& m) { m.GamesPlayed5(); }, {A("Level_achieved_5"), D("Level_achieved_5")}},
        {[](M& m) { m.GamesPlayed30(); }, {A("Level_achieved_30"), D("Level_achieved_30")}},
        {[](M& m) { m.SettingsTheme("Night"); }, {D("Settings:Theme:Night")}},
        {[](M& m) { m.SettingsLanguage("PT_BR"); }, {D("Settings:Language:PT_BR")}},
        {[](M& m) { m.SettingsQuestionMark(false); }, {D("Settings:QuestionMark:Off")}},
        {[](M& m) { m.SettingsSound(true); }, {D("Settings:Sound:On")}},
        {[](M& m) { m.SettingsBatterySaver(true); }, {D("Settings:BatterySaver:On")}},
        {[](M& m) { m.RewardedSuggested("standard", "CoinMultiplier"); },
         {D("Rewarded:Suggested:standard:CoinMultiplier")}},
        {[](M& m) { m.RewardedTriggered("UI", "FreeCoins"); },
         {D("Rewarded:Triggered:UI:FreeCoins")}},
        {[](M& m) { m.RewardedOpened("daily", "SpinToMultiply"); },
         {D("Rewarded:Opened:daily:SpinToMultiply")}},
        {[](M& m) { m.RewardedFailed("shop", "FreeCoins"); },
         {D("Rewarded:Failed:shop:FreeCoins")}},
        {[](M& m) { m.RewardedTaken("none", "DailyBonus"); },
         {D("Rewarded:Taken:none:DailyBonus")}},
        // Only the hint video's close goes to attribution as well.
        {[](M& m) { m.RewardedClosed("event", "AddHint"); },
         {D("Rewarded:Closed:event:AddHint"), A("Rewarded:Closed:event:AddHint")}},
        {[](M& m) { m.RewardedClosed("event", "AddSkip"); }, {D("Rewarded:Closed:event:AddSkip")}},
        {[](M& m) { m.FirstTakenRewardedEver("standard", "AddHint"); },
         {D("Rewarded:FirstWatched:standard:AddHint")}},
        {[](M& m) { m.FirstTakenRewardedSession("standard", "AddHint"); },
         {D("Rewarded:FirstWatchedSession:standard:AddHint")}},
        {[](M& m) { m.WatchedRewardedVideo5(); }, {A("RV_watched_5"), D("RV_watched_5")}},
        {[](M& m) { m.EventGameComplete("EVENT_SPRING"); }, {D("EventGame:Complete:EVENT_SPRING")}},
        {[](M& m) { m.TutorialSkipped(3); }, {D("Tutorial:Skipped:3")}},
        {[](M& m) { m.TutorialCompleted(); }, {D("Tutorial:Completed")}},
    };
    // A new kit for each row keeps one row's events out of the next. The rows have no names, so a
    // failure is reported by its index.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FakePublisherKit kit;
        AnalyticsManager analytics(kit);
        cases[i].send(analytics);
        EXPECT_EQ(kit.events(), cases[i].expected) << "case " << i;
    }
}

// Plays several launches of one installation: each run gets a new AnalyticsManager, while the
// preferences carry the first day and the milestones already sent from one run to the next.
class AnalyticsMilestonesTest : public ::testing::Test {
  protected:
    // A run on the given day, the first launch having been on 1 March 2026.
    std::vector<Event> StartOn(int month, int day) {
        // The first call in a test makes the 1 March launch with a short-lived manager. A test
        // that writes the key itself beforehand skips this launch and starts from its own text.
        if (!prefs.HasKey("dateTimeStarted")) {
            clock.Set({.year = 2026, .month = 3, .day = 1, .hour = 8});
            AnalyticsManager(kit).Start(prefs, clock);
        }
        // A minute before midnight, while the stored first day is at midnight, so the elapsed time
        // is a number of whole days plus almost one more.
        clock.Set({.year = 2026, .month = month, .day = day, .hour = 23, .minute = 59});
        AnalyticsManager analytics(kit);
        analytics.Start(prefs, clock);
        // Taking the events also empties the kit, so a call returns only what was sent since the
        // last take.
        return kit.TakeEvents();
    }

    FakePublisherKit kit;
    MemoryPreferences prefs;
    FakeClock clock;
};

TEST_F(AnalyticsMilestonesTest, FirstLaunchDayIsStoredOnceAndReadBack) {
    EXPECT_TRUE(StartOn(3, 1).empty());
    // The launch was at 8 in the morning, but the day is stored as midnight, with month before day
    // and no leading zeros.
    EXPECT_EQ(prefs.GetString("dateTimeStarted"), "3/1/2026 12:00:00 AM");
    StartOn(3, 2);
    EXPECT_EQ(prefs.GetString("dateTimeStarted"), "3/1/2026 12:00:00 AM");
    int year = 0, month = 0, day = 0;
    EXPECT_TRUE(AnalyticsManager::ReadDateTimeText("12/31/1999 12:00:00 AM", year, month, day));
    // Packs the three results into one number: 1999 * 10000 + 12 * 100 + 31 = 19991231.
    EXPECT_EQ(year * 10000 + month * 100 + day, 19991231);
    // Another date layout, a day February does not have and text after a complete date are each
    // refused.
    for (const char* bad : {"", "2026-03-01", "2/30/2026 12:00:00 AM", "3/1/2026 12:00:00 AM x"}) {
        EXPECT_FALSE(AnalyticsManager::ReadDateTimeText(bad, year, month, day)) << bad;
    }
}

// From 1 March to 21 March is 20 days, so the returns of days 1, 3, 7 and 14 are due together,
// each sent to design and then to attribution. The coin windows passed on the way are not made up
// for.
TEST_F(AnalyticsMilestonesTest, ReturnsAndDayWindowsAtStartUp) {
    // A first return on day 20: every return milestone so far, and only the window it is in.
    EXPECT_EQ(StartOn(3, 21),
              (std::vector<Event>{D("Coins:AfterD20"), D("Retention_D1"), A("Retention_D1"),
                                  D("Retention_D3"), A("Retention_D3"), D("Retention_D7"),
                                  A("Retention_D7"), D("Retention_D14"), A("Retention_D14")}));
    // 25 March is day 24, still in the window that opened on day 20, so there is nothing new to
    // send.
    EXPECT_TRUE(StartOn(3, 25).empty()) << "each once";
    // Day 31, the first launch inside the next window.
    EXPECT_EQ(StartOn(4, 1), std::vector<Event>{D("Coins:AfterD30")});
    // Day 184: the last window has no end that this late launch could miss.
    EXPECT_EQ(StartOn(9, 1), std::vector<Event>{D("Coins:AfterD60")});
    EXPECT_EQ(prefs.GetInt("CoinsAfterD60"), 1);
    // A window that went by without a launch leaves no mark in the preferences.
    EXPECT_FALSE(prefs.HasKey("CoinsAfterD5"));
}

TEST_F(AnalyticsMilestonesTest, UnreadableFirstDaySendsNoDayMilestoneAndStaysAsWritten) {
    // Written before StartOn, so the run on 1 June finds this text instead of a first day of its
    // own. Without a readable day no milestone can be counted, and the text must not be replaced
    // by a new start date.
    prefs.SetString("dateTimeStarted", "01.03.2026 00:00:00");
    EXPECT_TRUE(StartOn(6, 1).empty());
    EXPECT_EQ(prefs.GetString("dateTimeStarted"), "01.03.2026 00:00:00");
}

TEST_F(AnalyticsMilestonesTest, RunLengthMilestonesOncePerInstallation) {
    StartOn(3, 1);
    AnalyticsManager analytics(kit);
    analytics.Start(prefs, clock);
    // 299 seconds in frames of a 60th, one second short of the five-minute mark.
    for (int i = 0; i < 299 * 60; ++i) analytics.Update(1.0 / 60, prefs);
    EXPECT_TRUE(kit.TakeEvents().empty());
    // Two more seconds reach 301. The margin of a second on each side keeps the rounding of the
    // summed frames from deciding the result.
    for (int i = 0; i < 2 * 60; ++i) analytics.Update(1.0 / 60, prefs);
    EXPECT_EQ(kit.TakeEvents(), (std::vector<Event>{D("Session_time_5"), A("Session_time_5")}));
    // 301 + 1500 = 1801 seconds, just past the thirty-minute mark.
    analytics.Update(1500.0, prefs);  // one long frame passes the rest at once, in order
    EXPECT_EQ(DesignNames(kit.TakeEvents()),
              (std::vector<std::string>{"Session_time_10", "Session_time_20", "Session_time_30"}));

    // A new manager counts from zero, and 2000 seconds would pass the four marks again. Nothing is
    // sent because the marks are remembered in the shared preferences, not in the manager.
    AnalyticsManager nextRun(kit);
    nextRun.Start(prefs, clock);
    nextRun.Update(2000.0, prefs);
    EXPECT_TRUE(kit.TakeEvents().empty());
}

}  // namespace
}  // namespace sapper
