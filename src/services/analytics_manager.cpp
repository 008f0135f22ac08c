// Analytics event names.
#include "services/analytics_manager.h"

#include "platform/preferences_store.h"

namespace sapper {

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

std::string AnalyticsManager::CustomSize(int width, int height, int mines) {
    return std::to_string(width) + ":" + std::to_string(height) + ":" + std::to_string(mines);
}

void AnalyticsManager::CustomGameStarted(int width, int height, int mines) {
    Design("CustomGame:Started:" + CustomSize(width, height, mines));
}

void AnalyticsManager::CustomGameContinued(int width, int height, int mines) {
    Design("CustomGame:Continued:" + CustomSize(width, height, mines));
}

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

void AnalyticsManager::CheckSpend(PreferencesStore& prefs, std::int32_t lifetimeSpend) {
    struct Window {
        std::int32_t from, to;  // inclusive
        const char* event;
        const char* key;
    };
    static constexpr Window kWindows[] = {
        {1000, 2999, "Coins:Spent1k", "CoinsSpent1k"},
        {3000, 4999, "Coins:Spent3k", "CoinsSpent3k"},
        {5000, 9999, "Coins:Spent5k", "CoinsSpent5k"},
        {10000, 19999, "Coins:Spent10k", "CoinsSpent10k"},
        {20000, INT32_MAX, "Coins:Spent20k", "CoinsSpent20k"},
    };
    for (const Window& w : kWindows) {
        if (lifetimeSpend < w.from || lifetimeSpend > w.to || prefs.HasKey(w.key)) continue;
        Design(w.event);
        prefs.SetInt(w.key, 1);
    }
}

void AnalyticsManager::Won(const std::string& name, std::int32_t playTime, bool attribution) {
    Design(name, static_cast<float>(playTime / 1000));
    if (attribution) kit_.AttributionEvent(name);
}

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

void AnalyticsManager::EventGameWon(std::string_view eventName, int level, std::int32_t playTime) {
    Won("EventGame:Won:" + Level(eventName, level), playTime, false);
}

void AnalyticsManager::EventGameLost(std::string_view eventName, int level) {
    Design("EventGame:Lost:" + Level(eventName, level));
}

void AnalyticsManager::EventGameComplete(std::string_view eventName) {
    Design("EventGame:Complete:" + std::string(eventName));
}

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

void AnalyticsManager::RewardedSuggested(std::string_view location, std::string_view placement) {
    Design("Rewarded:Suggested:" + std::string(location) + ":" + std::string(placement));
}

}  // namespace sapper
