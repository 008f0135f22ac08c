// The home board's prompts, read from the saved standard record.
#include "flow/home_board.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "flow/game_ui.h"
#include "platform/localisation.h"

namespace sapper {

namespace {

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

ui::Element Label(ui::ElementRegistry& registry, const Localisation& localisation, const char* path,
                  std::string_view key, bool active) {
    return ui::Element(registry, path, {.active = active, .text = localisation.Text(key)});
}

}  // namespace

HomeBoard::HomeBoard(ui::ElementRegistry& registry, const Localisation& localisation)
    : gamePanelHomeWindow(registry, "home/board"),
      tapToStart(Label(registry, localisation, "home/board/tapToStart", "HOME_TAPTOSTART", true)),
      tapToContinue(
          Label(registry, localisation, "home/board/tapToContinue", "HOME_TAPTOCONTINUE", false)),
      tapToContinueDifficulty(
          Label(registry, localisation, "home/board/difficulty", "COMMON_EASY", true)),
      tapToContinueTime(registry, "home/board/time", {.text = "00:00"}),
      difficultyKey("COMMON_EASY"),
      localisation_(localisation) {}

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
    if (const std::string_view key = GameUI::DifficultyKey(difficulty); !key.empty()) {
        difficultyKey = key;
        tapToContinueDifficulty.SetText(localisation_.Text(key));
    }
    tapToContinue.SetActive(true);
    tapToStart.SetActive(false);
    tapToContinueTime.SetText(str_playTime);
}

void HomeBoard::Relabel() {
    tapToStart.SetText(localisation_.Text("HOME_TAPTOSTART"));
    tapToContinue.SetText(localisation_.Text("HOME_TAPTOCONTINUE"));
    tapToContinueDifficulty.SetText(localisation_.Text(difficultyKey));
}

void HomeBoard::ShowStart() {
    tapToContinue.SetActive(false);
    tapToStart.SetActive(true);
}

}  // namespace sapper
