// The win dialogs' texts: the standard win's time, best-time and statistics rows and the win
// summary panel that stays over the board behind it; the daily win's time; the month's trophy.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/element.h"

namespace sapper {

class WinDialog {
  public:
    explicit WinDialog(ui::ElementRegistry& registry);

    // The difficulty's label key and its best time, in the dialog and the summary.
    void ShowDifficulty(std::string_view labelKey, std::int32_t bestTime);
    // The game's time; the best-time caption and colour tell a new best; the summary's best-time
    // row only for a board with statistics.
    void ShowTimes(std::int32_t playTime, bool newBest, bool hasStats);

    ui::Element time;                             // "dialog/win/time"
    ui::Element difficulty;                       // "dialog/win/difficulty": the label key
    ui::Element bestTime;                         // "dialog/win/bestTime"
    ui::Element bestTimeCaption;                  // "dialog/win/bestTimeCaption": the caption key
    std::array<ui::Element, 2> winStandardStats;  // "dialog/win/stats/difficulty", ".../bestTime"

    // The daily win's time; for the win completing a month, its congratulations (with the month's
    // label in) and its trophy in the month's colour.
    void ShowDaily(std::int32_t playTime);
    void ShowMonth(std::string_view congratulations, int month);

    ui::Element dailyTime;    // "dialog/winDaily/time"
    ui::Element monthLabel;   // "dialog/winDailyMonth/label"
    ui::Element monthTrophy;  // "dialog/winDailyMonth/trophy"

    ui::Element summaryTime;             // "game/winSummary/time"
    ui::Element summaryBestTime;         // "game/winSummary/bestTime"
    ui::Element summaryBestTimeCaption;  // "game/winSummary/bestTimeCaption"
    ui::Element summaryBestTimeRow;      // "game/winSummary/bestTimeRow"
};

}  // namespace sapper
