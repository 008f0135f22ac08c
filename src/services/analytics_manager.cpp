// Analytics event names.
#include "services/analytics_manager.h"

#include <cstdio>

#include "platform/clock.h"
#include "platform/preferences_store.h"

namespace sapper {

// Builds colon-separated event names from game, settings, rewarded-video and tutorial facts and
// hands them to kit_. Design is the common route for design events, and callers that give only a
// name leave value at its declared default. Won, Milestone, Once and RewardedClosed can also send
// the same name as an attribution event. CheckSpend, Start and Update decide for themselves what
// is due and use keys in the preferences store to avoid repeats, while the other senders fire on
// every call. Start belongs before the first Update, because it zeroes the session time that
// Update adds to.
void AnalyticsManager::Design(const std::string& name, float value) {
    kit_.DesignEvent(name, value);
}

void AnalyticsManager::DesignedBeginnerGameStarted(int layout) {
    Design("DesignedBeginnerGame:Started:" + std::to_string(layout));
}

void AnalyticsManager::StandardGameStarted(std::string_view type) {
    Design("StandardGame:Started:" + std::string(type));
}

void AnalyticsManager::StandardGameContinued(std::string_view type) {
    Design("StandardGame:Continued:" + std::string(type));
}

// The started, continued, won and lost events share this order of width, height, mines, so one
// board has the same suffix in all of them: 9, 9, 10 gives "9:9:10".
std::string AnalyticsManager::CustomSize(int width, int height, int mines) {
    return std::to_string(width) + ":" + std::to_string(height) + ":" + std::to_string(mines);
}

void AnalyticsManager::CustomGameStarted(int width, int height, int mines) {
    Design("CustomGame:Started:" + CustomSize(width, height, mines));
}

void AnalyticsManager::CustomGameContinued(int width, int height, int mines) {
    Design("CustomGame:Continued:" + CustomSize(width, height, mines));
}

// Parts run year, month, day without zero padding, so 7 March 2024 becomes "2024:3:7". The stored
// first day uses the different layout of DateTimeText.
std::string AnalyticsManager::Date(int year, int month, int day) {
    return std::to_string(year) + ":" + std::to_string(month) + ":" + std::to_string(day);
}

void AnalyticsManager::DailyGameStarted(int year, int month, int day) {
    Design("DailyGame:Started:" + Date(year, month, day));
}

void AnalyticsManager::StandardGameHintUsed(std::string_view difficulty) {
    Design("StandardGame:HintUsed:" + std::string(difficulty));
}

void AnalyticsManager::DailyGameHintUsed() {
    Design("DailyGame:HintUsed");
}

void AnalyticsManager::EventGameHintUsed() {
    Design("EventGame:HintUsed");
}

void AnalyticsManager::SoftCurrencyPurchase(std::string_view type) {
    Design("SoftCurrencyPurchase:" + std::string(type));
}

// Reports the spending band that the lifetime total lies in now, once per band. A total that jumps
// from 900 to 3500 between calls sends only "Coins:Spent3k"; the 1k band is not filled in
// afterwards.
void AnalyticsManager::CheckSpend(PreferencesStore& prefs, std::int32_t lifetimeSpend) {
    struct Window {
        std::int32_t from, to;  // inclusive
        const char* event;
        const char* key;
    };
    // The bands adjoin without overlapping, so a call sends at most one event, and a total below
    // 1000 sends none. Both ends are inclusive, so 2999 is still in the first band and 3000 opens
    // the second.
    static constexpr Window kWindows[] = {
        {1000, 2999, "Coins:Spent1k", "CoinsSpent1k"},
        {3000, 4999, "Coins:Spent3k", "CoinsSpent3k"},
        {5000, 9999, "Coins:Spent5k", "CoinsSpent5k"},
        {10000, 19999, "Coins:Spent10k", "CoinsSpent10k"},
        {20000, INT32_MAX, "Coins:Spent20k", "CoinsSpent20k"},
    };
    for (const Window& w : kWindows) {
        // Only the presence of the key counts, not its value, so storing 0 under it would also
        // silence the band.
        if (lifetimeSpend < w.from || lifetimeSpend > w.to || prefs.HasKey(w.key)) continue;
        Design(w.event);
        prefs.SetInt(w.key, 1);
    }
}

// The division is done in integers before the cast, so the remainder is dropped: a playTime of
// 61999 is sent as 61.0. The attribution event carries the name without the time.
void AnalyticsManager::Won(const std::string& name, std::int32_t playTime, bool attribution) {
    Design(name, static_cast<float>(playTime / 1000));
    if (attribution) kit_.AttributionEvent(name);
}

// Keeps no record of having been sent, unlike Once. The caller must reach each milestone method
// only at the right count, or the pair of events goes out again.
void AnalyticsManager::Milestone(const std::string& name) {
    kit_.AttributionEvent(name);
    Design(name);
}

std::string AnalyticsManager::Level(std::string_view eventName, int level) {
    return std::string(eventName) + ":" + std::to_string(level);
}

void AnalyticsManager::StandardGameWon(std::string_view type, std::int32_t playTime) {
    Won("StandardGame:Won:" + std::string(type), playTime, true);
}

void AnalyticsManager::StandardGameAverageTimeBeaten(std::string_view type) {
    Design("StandardGame:AverageTimeBeaten:" + std::string(type));
}

void AnalyticsManager::StandardGameLost(std::string_view type) {
    Design("StandardGame:Lost:" + std::string(type));
}

void AnalyticsManager::CustomGameWon(int width, int height, int mines, std::int32_t playTime) {
    Won("CustomGame:Won:" + CustomSize(width, height, mines), playTime, true);
}

void AnalyticsManager::CustomGameLost(int width, int height, int mines) {
    Design("CustomGame:Lost:" + CustomSize(width, height, mines));
}

void AnalyticsManager::DailyGameContinued(int year, int month, int day) {
    Design("DailyGame:Continued:" + Date(year, month, day));
}

void AnalyticsManager::DailyGameWon(int year, int month, int day, std::int32_t playTime) {
    Won("DailyGame:Won:" + Date(year, month, day), playTime, true);
}

void AnalyticsManager::DailyGameLost(int year, int month, int day) {
    Design("DailyGame:Lost:" + Date(year, month, day));
}

void AnalyticsManager::DailyGameMonthComplete(int year, int month) {
    Design("DailyGame:MonthComplete:" + std::to_string(year) + ":" + std::to_string(month));
}

void AnalyticsManager::EventGameStarted(std::string_view eventName, int level) {
    Design("EventGame:Started:" + Level(eventName, level));
}

void AnalyticsManager::EventGameContinued(std::string_view eventName, int level) {
    Design("EventGame:Continued:" + Level(eventName, level));
}

// Passes false for attribution, so event wins go out as design events only, while standard, custom
// and daily wins send both.
void AnalyticsManager::EventGameWon(std::string_view eventName, int level, std::int32_t playTime) {
    Won("EventGame:Won:" + Level(eventName, level), playTime, false);
}

void AnalyticsManager::EventGameLost(std::string_view eventName, int level) {
    Design("EventGame:Lost:" + Level(eventName, level));
}

// Goes straight to Design instead of through Won, so the event carries no play time and no
// attribution event follows.
void AnalyticsManager::DesignedBeginnerGameWon(int layout) {
    Design("DesignedBeginnerGame:Won:" + std::to_string(layout));
}

void AnalyticsManager::DesignedBeginnerGameLost(int layout) {
    Design("DesignedBeginnerGame:Lost:" + std::to_string(layout));
}

void AnalyticsManager::GamesPlayed5() {
    Milestone("Level_achieved_5");
}

void AnalyticsManager::GamesPlayed10() {
    Milestone("Level_achieved_10");
}

void AnalyticsManager::GamesPlayed20() {
    Milestone("Level_achieved_20");
}

void AnalyticsManager::GamesPlayed30() {
    Milestone("Level_achieved_30");
}

void AnalyticsManager::SettingsTheme(std::string_view theme) {
    Design("Settings:Theme:" + std::string(theme));
}

void AnalyticsManager::SettingsLanguage(std::string_view language) {
    Design("Settings:Language:" + std::string(language));
}

void AnalyticsManager::SettingsQuestionMark(bool on) {
    Design(std::string("Settings:QuestionMark:") + OnOff(on));
}

void AnalyticsManager::SettingsSound(bool on) {
    Design(std::string("Settings:Sound:") + OnOff(on));
}

void AnalyticsManager::SettingsBatterySaver(bool on) {
    Design(std::string("Settings:BatterySaver:") + OnOff(on));
}

// Joins four parts, so step "Opened", location "Home" and placement "AddHint" give
// "Rewarded:Opened:Home:AddHint". An empty argument would still leave its colon in place.
std::string AnalyticsManager::Rewarded(std::string_view step, std::string_view location,
                                       std::string_view placement) {
    return "Rewarded:" + std::string(step) + ":" + std::string(location) + ":" +
           std::string(placement);
}

void AnalyticsManager::RewardedSuggested(std::string_view location, std::string_view placement) {
    Design(Rewarded("Suggested", location, placement));
}

void AnalyticsManager::RewardedTriggered(std::string_view location, std::string_view placement) {
    Design(Rewarded("Triggered", location, placement));
}

void AnalyticsManager::RewardedOpened(std::string_view location, std::string_view placement) {
    Design(Rewarded("Opened", location, placement));
}

void AnalyticsManager::RewardedFailed(std::string_view location, std::string_view placement) {
    Design(Rewarded("Failed", location, placement));
}

void AnalyticsManager::RewardedTaken(std::string_view location, std::string_view placement) {
    Design(Rewarded("Taken", location, placement));
}

void AnalyticsManager::RewardedClosed(std::string_view location, std::string_view placement) {
    const std::string name = Rewarded("Closed", location, placement);
    Design(name);
    // The match is exact and case-sensitive; closing a video at another placement sends the design
    // event alone.
    if (placement == "AddHint") kit_.AttributionEvent(name);
}

// Does not check that this is the first video; the caller decides that, here and in the
// per-session variant below.
void AnalyticsManager::FirstTakenRewardedEver(std::string_view location,
                                              std::string_view placement) {
    Design(Rewarded("FirstWatched", location, placement));
}

void AnalyticsManager::FirstTakenRewardedSession(std::string_view location,
                                                 std::string_view placement) {
    Design(Rewarded("FirstWatchedSession", location, placement));
}

void AnalyticsManager::WatchedRewardedVideo2() {
    Milestone("RV_watched_2");
}

void AnalyticsManager::WatchedRewardedVideo5() {
    Milestone("RV_watched_5");
}

void AnalyticsManager::WatchedRewardedVideo10() {
    Milestone("RV_watched_10");
}

void AnalyticsManager::WatchedRewardedVideo20() {
    Milestone("RV_watched_20");
}

void AnalyticsManager::EventGameComplete(std::string_view eventName) {
    Design("EventGame:Complete:" + std::string(eventName));
}

void AnalyticsManager::TutorialStarted() {
    Design("Tutorial:Started");
}

void AnalyticsManager::TutorialCompleted() {
    Design("Tutorial:Completed");
}

void AnalyticsManager::TutorialSkipped(int tutorialStep) {
    Design("Tutorial:Skipped:" + std::to_string(tutorialStep));
}

// Month comes first and only the year is padded, so 7 March 2024 gives "3/7/2024 12:00:00 AM".
// ReadDateTimeText parses this same layout, so the two must change together.
std::string AnalyticsManager::DateTimeText(int year, int month, int day) {
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%04d 12:00:00 AM", month, day, year);
    return text;
}

// Accepts the text only if the whole of it fits the pattern and the date passes the year and
// ParseIso checks. The time and the two-character half are parsed but their values are not
// examined. The outputs may already be overwritten when it returns false, so callers must not use
// them then.
bool AnalyticsManager::ReadDateTimeText(const std::string& text, int& year, int& month, int& day) {
    int hour = 0, minute = 0, second = 0, used = 0;
    char half[3] = {};
    // Seven is the number of converted fields, as %n is not counted. It stores how many characters
    // were consumed, and comparing that with the size rejects trailing text. The width in %2s
    // keeps the word and its terminator within half.
    if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &month, &day, &year, &hour, &minute,
                    &second, half, &used) != 7 ||
        static_cast<std::size_t>(used) != text.size()) {
        return false;
    }
    DateTime check;
    char iso[32];
    std::snprintf(iso, sizeof iso, "%04d-%02d-%02dT00:00:00", year, month, day);
    return year >= 1 && ParseIso(iso, check);
}

// The key in prefs is what prevents a repeat, across sessions too for as long as it stays stored.
// It is set whether or not the attribution event is wanted.
void AnalyticsManager::Once(PreferencesStore& prefs, const char* key, const char* name,
                            bool attribution) {
    if (prefs.HasKey(key)) return;
    Design(name);
    if (attribution) kit_.AttributionEvent(name);
    prefs.SetInt(key, 1);
}

void AnalyticsManager::Start(PreferencesStore& prefs, const Clock& clock) {
    sessionTime = 0.0;
    const DateTime now = clock.Now();
    // Written only when absent, since replacing it would restart the day count. It is read back
    // just below, so a first run goes through the same parsing and gets a count of 0 days, which
    // sends nothing.
    if (!prefs.HasKey("dateTimeStarted")) {
        prefs.SetString("dateTimeStarted", DateTimeText(now.year, now.month, now.day));
    }
    startDateTime = prefs.GetString("dateTimeStarted");
    DateTime start;
    // A first day that does not read back (written by hand, or by a device of another culture)
    // sends no day milestone rather than guess one; the day stays as it was written.
    if (!ReadDateTimeText(startDateTime, start.year, start.month, start.day)) return;
    // Both sides are built from year, month and day alone, so calendar days count rather than
    // elapsed hours: a first start late on 7 March and another early on 8 March give 1. A clock
    // set back to an earlier day gives a negative count, which matches no window.
    const std::int64_t days =
        (ToLocalMs({.year = now.year, .month = now.month, .day = now.day}) - ToLocalMs(start)) /
        86'400'000;
    // Only kAfter uses the upper bound; the loop over kReturned ignores it, hence the zeros there.
    struct Window {
        std::int64_t from, to;  // to exclusive
        const char* key;
        const char* event;
    };
    static constexpr Window kAfter[] = {
        {5, 10, "CoinsAfterD5", "Coins:AfterD5"},
        {10, 15, "CoinsAfterD10", "Coins:AfterD10"},
        {15, 20, "CoinsAfterD15", "Coins:AfterD15"},
        {20, 30, "CoinsAfterD20", "Coins:AfterD20"},
        {30, 60, "CoinsAfterD30", "Coins:AfterD30"},
        {60, INT64_MAX, "CoinsAfterD60", "Coins:AfterD60"},
    };
    // These windows do not overlap, so at most one applies: a return on day 12 sends D10, and a
    // skipped D5 is not made up.
    for (const Window& w : kAfter) {
        if (days >= w.from && days < w.to) Once(prefs, w.key, w.event, false);
    }
    static constexpr Window kReturned[] = {
        {1, 0, "RetentionReturnedD1", "Retention_D1"},
        {3, 0, "RetentionReturnedD3", "Retention_D3"},
        {7, 0, "RetentionReturnedD7", "Retention_D7"},
        {14, 0, "RetentionReturnedD14", "Retention_D14"},
    };
    // Here the thresholds accumulate: a first return on day 8 sends D1, D3 and D7 in the same
    // call, each with an attribution event.
    for (const Window& w : kReturned) {
        if (days >= w.from) Once(prefs, w.key, w.event, true);
    }
}

// Expects dt in seconds, the unit of the marks. The time restarts with each Start, but the keys
// persist, so a mark reached in an earlier session is not sent again.
void AnalyticsManager::Update(double dt, PreferencesStore& prefs) {
    sessionTime += dt;
    struct Mark {
        double seconds;
        const char* key;
        const char* event;
    };
    static constexpr Mark kMarks[] = {
        {300, "SessionTime5", "Session_time_5"},
        {600, "SessionTime10", "Session_time_10"},
        {1200, "SessionTime20", "Session_time_20"},
        {1800, "SessionTime30", "Session_time_30"},
    };
    for (const Mark& m : kMarks) {
        // Returning here relies on kMarks being in ascending order. At 650 s the first two marks
        // are tried and the 1200 s one ends the call; a smaller mark placed after a larger one
        // would be held back until the larger was reached.
        if (sessionTime < m.seconds) return;
        Once(prefs, m.key, m.event, true);
    }
}

}  // namespace sapper
