// Recording wins and losses, loading and resetting them, and filling the statistics screen.
#include "stats/stats_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <variant>

#include "platform/actions.h"
#include "stats/duration_format.h"

namespace sapper {

namespace {

// Keeps each difficulty's figures in memory and writes every recorded game through to the
// preferences. LoadStats should come before the first recorded game, because a win writes the list
// of times and its count from memory and would replace the stored ones. The order of difficulties_
// is also the order of the tabs, so the index given to SetStats picks both. Recording leaves the
// screen alone; its texts change when SetStats runs, which a reset also does at its end.
std::optional<std::int32_t> FindInt(const PreferencesStore& prefs, std::string_view key) {
    auto value = prefs.Find(key);
    if (!value || !std::holds_alternative<std::int32_t>(*value)) return std::nullopt;
    return std::get<std::int32_t>(*value);
}

// A stored value of the field's own type replaces it; anything else leaves it alone.
template <typename T>
void LoadField(const PreferencesStore& prefs, std::string_view key, T& field) {
    // The type must match exactly: a whole number stored under a float's key is ignored, not
    // converted.
    auto value = prefs.Find(key);
    if (value && std::holds_alternative<T>(*value)) field = std::get<T>(*value);
}

// A count below 0 can only be damage; it reads as none.
void LoadCount(const PreferencesStore& prefs, std::string_view key, std::int32_t& count) {
    LoadField(prefs, key, count);
    count = std::max(count, 0);
}

// The time sum is a 32-bit total that wraps, not undefined behaviour.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    // The sum is taken unsigned, where overflow is defined, and converted back: 2,147,483,647 + 1
    // gives -2,147,483,648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// A count read from the store may already stand at the limit; it stays there.
std::int32_t& CountOne(std::int32_t& count) {
    // The reference returned lets a caller raise the field and store its new value in one
    // expression.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    return count;
}

// "F0": no decimals, halves away from zero.
std::string WholePercent(float percentage) {
    char text[64];
    // Rounding comes first because printf would normally take an exact half to the even neighbour:
    // 62.5 would print as 62, but becomes "63%".
    std::snprintf(text, sizeof text, "%.0f%%", std::round(static_cast<double>(percentage)));
    return text;
}

// The screen's rows in their order: the caption's localisation key and the chosen difficulty's
// figure.
struct FigureRow {
    // The captionless part of a row is a plain function pointer, so the lambdas in the table
    // cannot capture anything.
    const char* labelKey;
    std::string (*figure)(const StatsManager::Difficulty& d);
};

// The position here becomes the number in "stats/row/<i>", so moving a row moves its caption and
// figure together, while inserting one shifts the paths of those after it.
const FigureRow kFigureRows[] = {
    {"STATS_PLAYED", [](const auto& d) { return std::to_string(d.gamesPlayed); }},
    {"STATS_WON", [](const auto& d) { return std::to_string(d.gamesWon); }},
    {"STATS_PERCENTAGE", [](const auto& d) { return WholePercent(d.winPercentage); }},
    {"STATS_BESTTIME",
     [](const auto& d) {
         // The marker for no best time is caught before formatting, or it would be shown as a
         // duration.
         return d.bestTime == StatsManager::kNoBestTime ? std::string("-")
                                                        : PresentTime(d.bestTime);
     }},
    {"STATS_AVERAGE", [](const auto& d) { return d.averageTime; }},
    {"STATS_WINSTREAK", [](const auto& d) { return std::to_string(d.currentWinStreak); }},
    {"STATS_LONGESTWINSTREAK", [](const auto& d) { return std::to_string(d.longestWinStreak); }},
    {"STATS_LOSESTREAK", [](const auto& d) { return std::to_string(d.currentLoseStreak); }},
};

}  // namespace

// For "easy" and 0 this gives "easyRecordedTimes0"; changing the form would orphan the times
// already stored.
std::string StatsManager::Difficulty::EntryKey(std::size_t i) const {
    return prefix + "RecordedTimes" + std::to_string(i);
}

// The fields of each entry are matched by position, and neighbours such as the played and won
// counts share a type, so a swapped pair would compile and mix up the figures. The first string is
// both the name callers pass to Find and the prefix of the stored keys.
StatsManager::StatsManager(PreferencesStore& prefs, ui::ElementRegistry& elements)
    : prefs_(prefs),
      difficulties_{{
          {"newBeginner", newBeginnerBestTime, newBeginnerAverageTime, newBeginnerGamesPlayed,
           newBeginnerGamesWon, newBeginnerWinPercentage, newBeginnerCurrentWinStreak,
           newBeginnerLongestWinStreak, newBeginnerCurrentLoseStreak, newBeginnerLongestLoseStreak,
           newBeginnerRecordedTimes, newBeginnerAvgTimeTotal},
          {"easy", easyBestTime, easyAverageTime, easyGamesPlayed, easyGamesWon, easyWinPercentage,
           easyCurrentWinStreak, easyLongestWinStreak, easyCurrentLoseStreak, easyLongestLoseStreak,
           easyRecordedTimes, easyAvgTimeTotal},
          {"medium", mediumBestTime, mediumAverageTime, mediumGamesPlayed, mediumGamesWon,
           mediumWinPercentage, mediumCurrentWinStreak, mediumLongestWinStreak,
           mediumCurrentLoseStreak, mediumLongestLoseStreak, mediumRecordedTimes,
           mediumAvgTimeTotal},
          {"hard", hardBestTime, hardAverageTime, hardGamesPlayed, hardGamesWon, hardWinPercentage,
           hardCurrentWinStreak, hardLongestWinStreak, hardCurrentLoseStreak, hardLongestLoseStreak,
           hardRecordedTimes, hardAvgTimeTotal},
          {"expert", expertBestTime, expertAverageTime, expertGamesPlayed, expertGamesWon,
           expertWinPercentage, expertCurrentWinStreak, expertLongestWinStreak,
           expertCurrentLoseStreak, expertLongestLoseStreak, expertRecordedTimes,
           expertAvgTimeTotal},
      }} {
    for (std::size_t i = 0; i < std::size(kFigureRows); ++i) {
        const std::string row = "stats/row/" + std::to_string(i);
        // The caption holds a localisation key and is set once; later updates touch only the value
        // element.
        rowLabels_.push_back(std::make_unique<ui::Element>(
            elements, row, ui::ElementState{.text = kFigureRows[i].labelKey}));
        rowValues_.push_back(std::make_unique<ui::Element>(elements, row + "/value"));
    }
    for (std::size_t i = 0; i < difficulties_.size(); ++i) {
        const std::string tab = "stats/tab/" + std::to_string(i);
        tabOn_.push_back(std::make_unique<ui::Element>(elements, tab + "/on"));
        tabOff_.push_back(std::make_unique<ui::Element>(elements, tab + "/off"));
    }
}

// A difficulty outside the table, such as "custom", gives null, and the recording methods then do
// nothing.
StatsManager::Difficulty* StatsManager::Find(std::string_view difficulty) {
    for (Difficulty& d : difficulties_)
        if (d.prefix == difficulty) return &d;
    return nullptr;
}

const StatsManager::Difficulty* StatsManager::Find(std::string_view difficulty) const {
    for (const Difficulty& d : difficulties_)
        if (d.prefix == difficulty) return &d;
    return nullptr;
}

void StatsManager::SetInt(const Difficulty& d, std::string_view suffix, std::int32_t value) {
    prefs_.SetInt(d.Key(suffix), value);
}

void StatsManager::LoadStats() {
    for (Difficulty& d : difficulties_) Load(d);
}

void StatsManager::Load(Difficulty& d) {
    // Cleared first, so loading twice does not list the times twice.
    d.recordedTimes.clear();
    const std::int32_t count = FindInt(prefs_, d.Key("RecordedTimesCount")).value_or(0);
    // Wins write their entries without gaps and never below 0, so a missing or negative one
    // means the count is damaged: reading it as a win would skew the average, and a huge count
    // would exhaust memory.
    for (std::int32_t i = 0; i < count; ++i) {
        auto entry = FindInt(prefs_, d.EntryKey(static_cast<std::size_t>(i)));
        if (!entry || *entry < 0) break;
        d.recordedTimes.push_back(*entry);
    }
    // Entries left beyond the stored count are deleted up to the first missing key: with a count
    // of 3 and entries 0 to 4, entries 3 and 4 go. A negative count starts the sweep at 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0));; ++i) {
        const std::string key = d.EntryKey(i);
        if (!prefs_.HasKey(key)) break;
        prefs_.DeleteKey(key);
    }
    LoadField(prefs_, d.Key("BestTime"), d.bestTime);
    // A negative best time could not be beaten by any real game, so it reads as none.
    if (d.bestTime < 0) d.bestTime = kNoBestTime;
    LoadField(prefs_, d.Key("AverageTime"), d.averageTime);
    // Both counts are read before the percentage, whose repair is worked out from them.
    LoadCount(prefs_, d.Key("GamesPlayed"), d.gamesPlayed);
    LoadCount(prefs_, d.Key("GamesWon"), d.gamesWon);
    // The range test that follows is written as a negation because NaN fails both comparisons and
    // would slip through a plain test for values outside the range.
    LoadField(prefs_, d.Key("WinPercentage"), d.winPercentage);
    // A stored share that no counts could give (NaN, infinite, past 100) is worked out again.
    if (!(d.winPercentage >= 0.0f && d.winPercentage <= 100.0f)) d.winPercentage = Percentage(d);
    LoadCount(prefs_, d.Key("CurrentWinStreak"), d.currentWinStreak);
    LoadCount(prefs_, d.Key("LongestWinStreak"), d.longestWinStreak);
    LoadCount(prefs_, d.Key("CurrentLoseStreak"), d.currentLoseStreak);
    LoadCount(prefs_, d.Key("LongestLoseStreak"), d.longestLoseStreak);
}

// Returns whether this win set a new best time; an unknown difficulty gives false and stores
// nothing.
bool StatsManager::SaveStatsWin(std::string_view difficulty, std::int32_t playTime) {
    Difficulty* found = Find(difficulty);
    if (!found) return false;
    Difficulty& d = *found;
    // A win is one change: a kill halfway must not leave a recorded time without its win.
    PreferencesGroup group(prefs_);

    // Strictly less, so equalling the best time is not reported as a new one.
    const bool newBest = playTime < d.bestTime;
    if (newBest) {
        d.bestTime = playTime;
        SetInt(d, "BestTime", d.bestTime);
    }

    d.recordedTimes.push_back(playTime);
    // Taken after the new time is added, so it is at least 1 and the division for the average
    // cannot be by zero.
    const auto count = static_cast<std::int32_t>(d.recordedTimes.size());
    SetInt(d, "RecordedTimesCount", count);
    // Every entry is written again; the store makes the unchanged ones free.
    d.avgTimeTotal = 0;
    // The total is rebuilt from the list at each win, since loading does not restore it.
    for (std::size_t i = 0; i < d.recordedTimes.size(); ++i) {
        prefs_.SetInt(d.EntryKey(i), d.recordedTimes[i]);
        d.avgTimeTotal = WrappingAdd(d.avgTimeTotal, d.recordedTimes[i]);
    }
    // Whole-number division drops the fraction before formatting: 61,500 and 62,001 ms sum to
    // 123,501, average 61,750 and read "1m 1s".
    d.averageTime = PresentTime(d.avgTimeTotal / count);
    prefs_.SetString(d.Key("AverageTime"), d.averageTime);

    // Both counts are raised before StorePercentage, which divides one by the other.
    SetInt(d, "GamesPlayed", CountOne(d.gamesPlayed));
    SetInt(d, "GamesWon", CountOne(d.gamesWon));
    StorePercentage(d);

    SetInt(d, "CurrentWinStreak", CountOne(d.currentWinStreak));
    // The record moves only when overtaken: a streak of 4 against a longest of 3 stores 4, while
    // one of 2 leaves it alone.
    if (d.currentWinStreak > d.longestWinStreak) {
        d.longestWinStreak = d.currentWinStreak;
        SetInt(d, "LongestWinStreak", d.longestWinStreak);
    }
    d.currentLoseStreak = 0;
    SetInt(d, "CurrentLoseStreak", 0);
    return newBest;
}

// A loss changes the played count, the percentage and the streaks; times and the won count stay.
// With 5 wins in 10 games, one loss takes the share from 50% to about 45.5%.
void StatsManager::SaveStatsLose(std::string_view difficulty) {
    Difficulty* found = Find(difficulty);
    if (!found) return;
    Difficulty& d = *found;
    PreferencesGroup group(prefs_);

    SetInt(d, "GamesPlayed", CountOne(d.gamesPlayed));
    StorePercentage(d);
    d.currentWinStreak = 0;
    SetInt(d, "CurrentWinStreak", 0);
    SetInt(d, "CurrentLoseStreak", CountOne(d.currentLoseStreak));
    if (d.currentLoseStreak > d.longestLoseStreak) {
        d.longestLoseStreak = d.currentLoseStreak;
        SetInt(d, "LongestLoseStreak", d.longestLoseStreak);
    }
}

float StatsManager::Percentage(const Difficulty& d) {
    // No games played gives 0 instead of a division by zero.
    if (d.gamesPlayed <= 0) return 0.0f;
    const float share = static_cast<float>(d.gamesWon) / static_cast<float>(d.gamesPlayed) * 100.0f;
    // Damaged counts can hold more wins than games: 7 of 5 would give 140 and is capped at 100.
    return std::min(share, 100.0f);
}

void StatsManager::StorePercentage(Difficulty& d) {
    d.winPercentage = Percentage(d);
    prefs_.SetFloat(d.Key("WinPercentage"), d.winPercentage);
}

void StatsManager::ResetStats() {
    {
        // The group covers all difficulties, and its scope ends before SetStats stores the tab and
        // redraws.
        PreferencesGroup group(prefs_);
        for (Difficulty& d : difficulties_) Reset(d);
    }
    // Choosing the stored tab again is what puts the cleared figures on screen.
    SetStats(prefs_.GetInt("statsState"));
}

void StatsManager::Reset(Difficulty& d) {
    d.recordedTimes.clear();
    d.avgTimeTotal = 0;
    SetInt(d, "RecordedTimesCount", 0);
    // Goes by the keys present, not by the count, so entries beyond a damaged count are deleted
    // too; the walk ends at the first gap.
    for (std::size_t i = 0;; ++i) {
        const std::string key = d.EntryKey(i);
        if (!prefs_.HasKey(key)) break;
        prefs_.DeleteKey(key);
    }
    d.bestTime = kNoBestTime;
    SetInt(d, "BestTime", kNoBestTime);
    // Moved in: GCC 12's -Wrestrict misreads assigning the literal here.
    d.averageTime = std::string("-");
    prefs_.SetString(d.Key("AverageTime"), d.averageTime);
    d.gamesPlayed = d.gamesWon = 0;
    d.currentWinStreak = d.longestWinStreak = d.currentLoseStreak = d.longestLoseStreak = 0;
    for (std::string_view suffix : {"GamesPlayed", "GamesWon", "CurrentWinStreak",
                                    "LongestWinStreak", "CurrentLoseStreak", "LongestLoseStreak"})
        SetInt(d, suffix, 0);
    d.winPercentage = 0.0f;
    prefs_.SetFloat(d.Key("WinPercentage"), 0.0f);
}

void StatsManager::SetStats(int idx) {
    // The choice is stored before it is checked. An index outside the tabs, such as 7, turns every
    // tab off and leaves the texts as they were.
    prefs_.SetInt("statsState", idx);
    for (std::size_t i = 0; i < tabOn_.size(); ++i) {
        // The position is converted to int so that a negative index compares as a signed number
        // and matches no tab.
        const bool chosen = static_cast<int>(i) == idx;
        tabOn_[i]->SetActive(chosen);
        tabOff_[i]->SetActive(!chosen);
    }
    switch (idx) {
        case 0:
            NewBeginner();
            break;
        case 1:
            Easy();
            break;
        case 2:
            Medium();
            break;
        case 3:
            Hard();
            break;
        case 4:
            Expert();
            break;
        default:
            break;
    }
}

void StatsManager::NewBeginner() {
    ShowTexts(difficulties_[0]);
}

void StatsManager::Easy() {
    ShowTexts(difficulties_[1]);
}

void StatsManager::Medium() {
    ShowTexts(difficulties_[2]);
}

void StatsManager::Hard() {
    ShowTexts(difficulties_[3]);
}

void StatsManager::Expert() {
    ShowTexts(difficulties_[4]);
}

// Both lists have one entry per figure row, since the constructor builds rowValues_ from
// kFigureRows, so one index serves both.
void StatsManager::ShowTexts(const Difficulty& d) {
    for (std::size_t i = 0; i < rowValues_.size(); ++i) {
        rowValues_[i]->SetText(kFigureRows[i].figure(d));
    }
}

// Reopens the tab stored by the last SetStats; figures loaded after this call need another
// SetStats to appear.
void StatsManager::Start() {
    SetStats(prefs_.GetInt("statsState"));
}

void StatsManager::RegisterActions(Actions& actions) {
    // Both actions capture this object, so it must still exist whenever one of them runs.
    actions.Register("StatsManager.SetStats",
                     [this](const ActionArg& arg) { SetStats(arg.Int()); });
    actions.Register("StatsManager.ResetStats", [this] { ResetStats(); });
}

}  // namespace sapper
