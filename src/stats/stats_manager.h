// Statistics of standard games per difficulty, kept in the preferences store, and the
// statistics screen's tabs and texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/element.h"
#include "platform/preferences_store.h"

namespace sapper {

class Actions;

class StatsManager {
  public:
    // The best time before any win.
    static constexpr std::int32_t kNoBestTime = 99999999;

    StatsManager(PreferencesStore& prefs, ui::ElementRegistry& elements);
    StatsManager(const StatsManager&) = delete;
    StatsManager& operator=(const StatsManager&) = delete;

    // Per difficulty, each mirrored under the key of the same name; AvgTimeTotal is not stored.
    std::int32_t newBeginnerBestTime = kNoBestTime;
    std::string newBeginnerAverageTime = "-";
    std::int32_t newBeginnerGamesPlayed = 0;
    std::int32_t newBeginnerGamesWon = 0;
    float newBeginnerWinPercentage = 0.0f;
    std::int32_t newBeginnerCurrentWinStreak = 0;
    std::int32_t newBeginnerLongestWinStreak = 0;
    std::int32_t newBeginnerCurrentLoseStreak = 0;
    std::int32_t newBeginnerLongestLoseStreak = 0;
    std::vector<std::int32_t> newBeginnerRecordedTimes;
    std::int32_t newBeginnerAvgTimeTotal = 0;

    std::int32_t easyBestTime = kNoBestTime;
    std::string easyAverageTime = "-";
    std::int32_t easyGamesPlayed = 0;
    std::int32_t easyGamesWon = 0;
    float easyWinPercentage = 0.0f;
    std::int32_t easyCurrentWinStreak = 0;
    std::int32_t easyLongestWinStreak = 0;
    std::int32_t easyCurrentLoseStreak = 0;
    std::int32_t easyLongestLoseStreak = 0;
    std::vector<std::int32_t> easyRecordedTimes;
    std::int32_t easyAvgTimeTotal = 0;

    std::int32_t mediumBestTime = kNoBestTime;
    std::string mediumAverageTime = "-";
    std::int32_t mediumGamesPlayed = 0;
    std::int32_t mediumGamesWon = 0;
    float mediumWinPercentage = 0.0f;
    std::int32_t mediumCurrentWinStreak = 0;
    std::int32_t mediumLongestWinStreak = 0;
    std::int32_t mediumCurrentLoseStreak = 0;
    std::int32_t mediumLongestLoseStreak = 0;
    std::vector<std::int32_t> mediumRecordedTimes;
    std::int32_t mediumAvgTimeTotal = 0;

    std::int32_t hardBestTime = kNoBestTime;
    std::string hardAverageTime = "-";
    std::int32_t hardGamesPlayed = 0;
    std::int32_t hardGamesWon = 0;
    float hardWinPercentage = 0.0f;
    std::int32_t hardCurrentWinStreak = 0;
    std::int32_t hardLongestWinStreak = 0;
    std::int32_t hardCurrentLoseStreak = 0;
    std::int32_t hardLongestLoseStreak = 0;
    std::vector<std::int32_t> hardRecordedTimes;
    std::int32_t hardAvgTimeTotal = 0;

    std::int32_t expertBestTime = kNoBestTime;
    std::string expertAverageTime = "-";
    std::int32_t expertGamesPlayed = 0;
    std::int32_t expertGamesWon = 0;
    float expertWinPercentage = 0.0f;
    std::int32_t expertCurrentWinStreak = 0;
    std::int32_t expertLongestWinStreak = 0;
    std::int32_t expertCurrentLoseStreak = 0;
    std::int32_t expertLongestLoseStreak = 0;
    std::vector<std::int32_t> expertRecordedTimes;
    std::int32_t expertAvgTimeTotal = 0;

    // Reads every difficulty from the store and deletes recorded times past the count.
    void LoadStats();
    // Records a win in playTime ms; true when it beat the best time (the game screen's
    // NewBestTime). Identifiers other than the five difficulties are ignored.
    bool SaveStatsWin(std::string_view difficulty, std::int32_t playTime);
    void SaveStatsLose(std::string_view difficulty);
    void ResetStats();
    // Shows tab idx (0-4) and remembers it; another index switches the tabs off only.
    void SetStats(int idx);
    void NewBeginner();
    void Easy();
    void Medium();
    void Hard();
    void Expert();

    // First activation: the tab last shown.
    void Start();
    // "StatsManager.SetStats" (argument: tab index) and "StatsManager.ResetStats".
    void RegisterActions(Actions& actions);

    // One difficulty's fields under its key prefix.
    struct Difficulty {
        std::string prefix;
        std::int32_t& bestTime;
        std::string& averageTime;
        std::int32_t& gamesPlayed;
        std::int32_t& gamesWon;
        float& winPercentage;
        std::int32_t& currentWinStreak;
        std::int32_t& longestWinStreak;
        std::int32_t& currentLoseStreak;
        std::int32_t& longestLoseStreak;
        std::vector<std::int32_t>& recordedTimes;
        std::int32_t& avgTimeTotal;

        std::string Key(std::string_view suffix) const { return prefix + std::string(suffix); }
        std::string EntryKey(std::size_t i) const;
    };

    // Nullptr for identifiers other than the five tracked ones.
    const Difficulty* Find(std::string_view difficulty) const;

  private:
    Difficulty* Find(std::string_view difficulty);
    void Load(Difficulty& d);
    void Reset(Difficulty& d);
    // Wins per game played in percent, 0 before the first game.
    static float Percentage(const Difficulty& d);
    void StorePercentage(Difficulty& d);
    void ShowTexts(const Difficulty& d);
    void SetInt(const Difficulty& d, std::string_view suffix, std::int32_t value);

    PreferencesStore& prefs_;
    std::array<Difficulty, 5> difficulties_;

    // The screen: an "on" and an "off" face per tab, and per row "stats/row/<i>" with its
    // caption's key and "stats/row/<i>/value" with the chosen difficulty's figure.
    std::vector<std::unique_ptr<ui::Element>> tabOn_;
    std::vector<std::unique_ptr<ui::Element>> tabOff_;
    std::vector<std::unique_ptr<ui::Element>> rowLabels_;
    std::vector<std::unique_ptr<ui::Element>> rowValues_;
};

}  // namespace sapper
