// The standard difficulties, one catalogue that game flow and the screens read: stored name,
// label, board, statistics page and whether the new-game dialog offers it, in the dialog's order.
#pragma once

#include <array>
#include <string_view>

namespace sapper {

struct Difficulty {
    std::string_view name;      // stored under "gameDifficulty" and in the saved records
    std::string_view labelKey;  // localisation key of its name
    int width, height, mines;   // "custom" takes its size from the sliders
    int statsPage;              // the statistics tab it counts on; -1 for none
    int badgeMines;             // mines on the dialog row's badge; 0 shows the custom badge
    bool offered;               // a row of the new-game dialog
};

inline constexpr std::array<Difficulty, 8> kDifficulties{{
    {"newBeginner", "COMMON_BEGINNER", 8, 5, 6, 0, 1, true},
    {"easy", "COMMON_EASY", 9, 9, 10, 1, 2, true},
    {"medium", "COMMON_MEDIUM", 16, 16, 40, 2, 3, true},
    {"hard", "COMMON_HARD", 30, 16, 99, 3, 4, true},
    {"expert", "COMMON_EXPERT", 30, 30, 150, 4, 5, true},
    {"custom", "COMMON_CUSTOM", 0, 0, 0, -1, 0, true},
    // The tutorial's first board, and a diagnostics board that records still name.
    {"beginner", "", 5, 5, 4, 0, 0, false},
    {"debug", "", 9, 9, 3, -1, 0, false},
}};

// The rows of the new-game dialog, and the difficulties with a statistics tab.
inline constexpr std::size_t kOfferedDifficulties = 6;
inline constexpr std::size_t kStatsPages = 5;

// The entry of a stored name; null for a word that names none.
constexpr const Difficulty* FindDifficulty(std::string_view name) {
    for (const Difficulty& d : kDifficulties) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace sapper
