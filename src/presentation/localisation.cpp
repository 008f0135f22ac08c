// The English captions by key and the one-time note of a key that has none.
#include "presentation/localisation.h"

#include <utility>

#include "platform/log.h"

namespace sapper {

namespace {

// Answers each lookup by scanning a fixed table from the top and comparing keys exactly, case
// included. Text falls back to the key itself, so a forgotten caption shows up on screen as its
// key instead of a blank. The table is constant, and the only state that changes is the set of
// keys already reported. If a key were entered twice, the first entry would win.
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    {"COMMON_EASY", "Easy"},
    {"COMMON_MEDIUM", "Medium"},
    {"COMMON_HARD", "Hard"},
    {"COMMON_BEGINNER", "Beginner"},
    {"COMMON_EXPERT", "Expert"},
    {"COMMON_CUSTOM", "Custom"},
    {"COMMON_DIFFICULTY", "Difficulty"},
    {"COMMON_TIME", "Time"},
    {"HOME_TAPTOSTART", "Tap to start"},
    {"HOME_TAPTOCONTINUE", "Tap to continue"},
    {"NOT_ENOUGH_COINS", "Not enough coins"},
    {"GAME_HINTFIRSTCLICK", "Uncover a tile first, then a hint can point at a mine."},
    {"GAME_HINTALLFLAGS", "Every mine is flagged already: no hint is needed."},
    {"HINT_TITLE", "Hint"},
    {"LOSE_TITLE", "Game over"},
    {"LOSE_REVIVE", "Second chance"},
    {"WIN_TITLE", "You won!"},
    {"STATS_TITLE", "Statistics"},
    {"STATS_AVERAGE", "Average time"},
    {"STATS_BESTTIME", "Best time"},
    {"STATS_BESTTIME2", "Best time"},
    {"STATS_BESTTIME3", "New best time!"},
    {"STATS_PLAYED", "Games played"},
    {"STATS_WON", "Games won"},
    {"STATS_PERCENTAGE", "Win rate"},
    {"STATS_WINSTREAK", "Win streak"},
    {"STATS_LONGESTWINSTREAK", "Longest win streak"},
    {"STATS_LOSESTREAK", "Losing streak"},
    {"STATS_RESET", "Reset statistics?"},
    {"STATS_RESETBUTTON", "Reset"},
    {"STATS_RESETINFO", "Every difficulty's games, times and streaks will be erased."},
    {"STORE_UNSAVED", "Progress cannot be saved right now"},
    {"STORE_NEWER", "Read only: saved by a newer version"},
    {"STORE_INUSE", "Sapper is open in another window"},
    // Marks and the window's name, kept here so a language could change them too.
    {"APP_TITLE", "Sapper"},
    {"GAME_TOOMANYFLAGS", "!"},
    {"NEWGAME_WIDTH", "↔"},
    {"NEWGAME_HEIGHT", "↕"},
};

}  // namespace

// Only a reference to the log is kept, so the log must outlive this object.
Localisation::Localisation(const Log& log) : log_(log) {}

std::string Localisation::Text(std::string_view key) const {
    for (const auto& [k, text] : kEnglish) {
        if (k == key) return std::string(text);
    }
    // With "FOO" absent from the table, the first call records it and warns, while the second
    // finds it in the set and just returns "FOO". An empty key skips this and comes back as an
    // empty string.
    if (!key.empty() && !missing_.contains(key)) {
        missing_.emplace(key);
        log_.Warn("No English text for \"" + std::string(key) + "\"");
    }
    return std::string(key);
}

}  // namespace sapper
