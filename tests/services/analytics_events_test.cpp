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

struct Case {
    std::function<void(AnalyticsManager&)> send;
    std::vector<Event> expected;
};

Event D(std::string name, float value = 0.0f) {
    return {Kind::Design, std::move(name), value};
}
Event A(std::string name) {
    return {Kind::Attribution, std::move(name), 0.0f};
}

TEST(AnalyticsEventsTest, NamesValuesAndAttribution) {
    using M = AnalyticsManager;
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
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        FakePublisherKit kit;
        AnalyticsManager analytics(kit);
        cases[i].send(analytics);
        EXPECT_EQ(kit.events(), cases[i].expected) << "case " << i;
    }
}

}  // namespace
}  // namespace sapper
