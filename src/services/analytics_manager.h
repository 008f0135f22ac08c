// Builds every analytics event name and hands the events to the publisher's kit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/publisher_kit.h"

namespace sapper {

class Clock;
class PreferencesStore;

class AnalyticsManager {
  public:
    explicit AnalyticsManager(PublisherKit& kit) : kit_(kit) {}

    // Once a run: the first launch's day, stored the first time, and the milestones of the days
    // since then.
    void Start(PreferencesStore& prefs, const Clock& clock);
    // Per frame: the run's length and its milestones, each once per installation.
    void Update(double dt, PreferencesStore& prefs);
    // The stored form of a first launch's day, as a device set to American English writes a local
    // date and time, and how it reads back; false for anything else.
    static std::string DateTimeText(int year, int month, int day);
    static bool ReadDateTimeText(const std::string& text, int& year, int& month, int& day);

    void DesignedBeginnerGameStarted(int layout);
    void StandardGameStarted(std::string_view type);
    void StandardGameContinued(std::string_view type);
    void CustomGameStarted(int width, int height, int mines);
    void CustomGameContinued(int width, int height, int mines);
    void DailyGameStarted(int year, int month, int day);
    void StandardGameHintUsed(std::string_view difficulty);
    void DailyGameHintUsed();
    void EventGameHintUsed();
    // A purchase with coins; `type` is the item name ("Revive", "HintBoosterX1", ...).
    void SoftCurrencyPurchase(std::string_view type);
    // The coins-spent milestone whose window holds lifetimeSpend, once per installation; a spend
    // that jumps a whole window never sends that window's milestone.
    void CheckSpend(PreferencesStore& prefs, std::int32_t lifetimeSpend);

    // Game results. playTime is in milliseconds; won events carry it in whole seconds.
    void StandardGameWon(std::string_view type, std::int32_t playTime);
    void StandardGameAverageTimeBeaten(std::string_view type);
    void StandardGameLost(std::string_view type);
    void CustomGameWon(int width, int height, int mines, std::int32_t playTime);
    void CustomGameLost(int width, int height, int mines);
    void DailyGameContinued(int year, int month, int day);
    void DailyGameWon(int year, int month, int day, std::int32_t playTime);
    void DailyGameLost(int year, int month, int day);
    void DailyGameMonthComplete(int year, int month);
    void EventGameStarted(std::string_view eventName, int level);
    void EventGameContinued(std::string_view eventName, int level);
    void EventGameWon(std::string_view eventName, int level, std::int32_t playTime);
    void EventGameLost(std::string_view eventName, int level);
    void DesignedBeginnerGameWon(int layout);
    void DesignedBeginnerGameLost(int layout);
    // Games-played milestones, sent when a game ends with the count before it at 5, 10, 20, 30.
    void GamesPlayed5();
    void GamesPlayed10();
    void GamesPlayed20();
    void GamesPlayed30();
    // The settings in use, sent at every board restart.
    void SettingsTheme(std::string_view theme);
    void SettingsLanguage(std::string_view language);
    void SettingsQuestionMark(bool on);
    void SettingsSound(bool on);
    void SettingsBatterySaver(bool on);
    void EventGameComplete(std::string_view eventName);
    void TutorialStarted();
    void TutorialCompleted();
    void TutorialSkipped(int tutorialStep);
    // A rewarded video's steps: location is the game type, or what the offer names instead.
    void RewardedSuggested(std::string_view location, std::string_view placement);
    void RewardedTriggered(std::string_view location, std::string_view placement);
    void RewardedOpened(std::string_view location, std::string_view placement);
    void RewardedFailed(std::string_view location, std::string_view placement);
    void RewardedTaken(std::string_view location, std::string_view placement);
    // Also an attribution event for "AddHint".
    void RewardedClosed(std::string_view location, std::string_view placement);
    void FirstTakenRewardedEver(std::string_view location, std::string_view placement);
    void FirstTakenRewardedSession(std::string_view location, std::string_view placement);
    // Videos-closed milestones, at exactly 2, 5, 10 and 20.
    void WatchedRewardedVideo2();
    void WatchedRewardedVideo5();
    void WatchedRewardedVideo10();
    void WatchedRewardedVideo20();

    std::string startDateTime;  // the first launch's day, as stored
    double sessionTime = 0.0;   // seconds of this run

  private:
    void Design(const std::string& name, float value = 0.0f);
    // The design event with the play time in whole seconds, then its attribution event.
    void Won(const std::string& name, std::int32_t playTime, bool attribution);
    // Attribution first, then the design event with 0.
    void Milestone(const std::string& name);
    // A once-per-installation milestone under its key: design event, then attribution when asked.
    void Once(PreferencesStore& prefs, const char* key, const char* name, bool attribution);
    static std::string Rewarded(std::string_view step, std::string_view location,
                                std::string_view placement);
    static std::string Date(int year, int month, int day);
    static std::string Level(std::string_view eventName, int level);
    static const char* OnOff(bool on) { return on ? "On" : "Off"; }
    // "width:height:mines"
    static std::string CustomSize(int width, int height, int mines);

    PublisherKit& kit_;
};

}  // namespace sapper
