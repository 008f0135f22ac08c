// The home board's prompts, read from the saved standard record.
#include "flow/home_board.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "flow/game_ui.h"

namespace sapper {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLabels{{
    {"easy", "COMMON_EASY"},
    {"medium", "COMMON_MEDIUM"},
    {"hard", "COMMON_HARD"},
    {"newBeginner", "COMMON_BEGINNER"},
    {"expert", "COMMON_EXPERT"},
    {"custom", "COMMON_CUSTOM"},
}};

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
};

// The older ten-field record names only these in its first field.
constexpr std::array<std::string_view, 4> kOlderDifficulties{"easy", "medium", "hard", "custom"};

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('_', start);
        fields.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

ui::Element Label(ui::ElementRegistry& registry, const char* path, std::string_view key,
                  bool active) {
    return ui::Element(registry, path,
                       {.active = active, .text = std::string(HomeBoard::EnglishText(key))});
}

}  // namespace

HomeBoard::HomeBoard(ui::ElementRegistry& registry)
    : gamePanelHomeWindow(registry, "home/board"),
      tapToStart(Label(registry, "home/board/tapToStart", "HOME_TAPTOSTART", true)),
      tapToContinue(Label(registry, "home/board/tapToContinue", "HOME_TAPTOCONTINUE", false)),
      tapToContinueDifficulty(Label(registry, "home/board/difficulty", "COMMON_EASY", true)),
      tapToContinueTime(registry, "home/board/time", {.text = "00:00"}),
      difficultyKey("COMMON_EASY") {}

std::string_view HomeBoard::DifficultyKey(std::string_view difficulty) {
    for (const auto& [word, key] : kLabels) {
        if (word == difficulty) return key;
    }
    return {};
}

std::string_view HomeBoard::EnglishText(std::string_view key) {
    for (const auto& [k, text] : kEnglish) {
        if (k == key) return text;
    }
    return key;
}

void HomeBoard::ShowContinue(std::string_view record) {
    const auto fields = Fields(record);
    std::int32_t ms = 0;
    if (fields.size() > 5) {
        std::from_chars(fields[5].data(), fields[5].data() + fields[5].size(), ms);
    }
    str_playTime = GameUI::AutoTimeFormat(ms);
    std::string_view difficulty;
    if (fields.size() == 11) {
        difficulty = fields[10];
    } else if (!fields.empty() && std::find(kOlderDifficulties.begin(), kOlderDifficulties.end(),
                                            fields[0]) != kOlderDifficulties.end()) {
        difficulty = fields[0];
    }
    if (const std::string_view key = DifficultyKey(difficulty); !key.empty()) {
        difficultyKey = key;
        tapToContinueDifficulty.SetText(EnglishText(key));
    }
    tapToContinue.SetActive(true);
    tapToStart.SetActive(false);
    tapToContinueTime.SetText(str_playTime);
}

void HomeBoard::ShowStart() {
    tapToContinue.SetActive(false);
    tapToStart.SetActive(true);
}

}  // namespace sapper
