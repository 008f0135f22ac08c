// The standard win dialog's texts: its time, best-time and statistics rows, and the win summary
// panel that stays over the board behind it.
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

    ui::Element summaryTime;             // "game/winSummary/time"
    ui::Element summaryBestTime;         // "game/winSummary/bestTime"
    ui::Element summaryBestTimeCaption;  // "game/winSummary/bestTimeCaption"
    ui::Element summaryBestTimeRow;      // "game/winSummary/bestTimeRow"
};

}  // namespace sapper
