// The home board's prompts, read from the saved standard record.
#include "flow/home_board.h"

#include <algorithm>
#include <array>

#include "board/difficulties.h"
#include "board/progress_record.h"
#include "platform/localisation.h"
#include "stats/duration_format.h"

namespace sapper {

namespace {

// The prompt names only these from the older ten-field record.
constexpr std::array<std::string_view, 4> kOlderDifficulties{"easy", "medium", "hard", "custom"};

// Takes its text from the localisation key at construction, so a later language switch reaches it
// only through Relabel.
ui::Element Label(ui::ElementRegistry& registry, const Localisation& localisation, const char* path,
                  std::string_view key, bool active) {
    return ui::Element(registry, path, {.active = active, .text = localisation.Text(key)});
}

}  // namespace

// difficultyKey starts as the same key the difficulty label is built with, so Relabel has a valid
// key even before any record has been shown.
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

void HomeBoard::ShowContinue(const ProgressRecord& record) {
    str_playTime = AutoTimeFormat(record.playTime);
    // A newer record may name any difficulty, an older one just the four listed. An older record
    // naming "expert" therefore keeps the previous label, while the time and the prompt still
    // change.
    const bool known =
        !record.olderForm || std::find(kOlderDifficulties.begin(), kOlderDifficulties.end(),
                                       record.gameDifficulty) != kOlderDifficulties.end();
    const Difficulty* difficulty = FindDifficulty(record.gameDifficulty);
    // A difficulty that is not found gives an empty key, which leaves the label and difficultyKey
    // as they were, still matching each other.
    if (const std::string_view key = difficulty ? difficulty->labelKey : "";
        known && !key.empty()) {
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
    // Uses the key remembered by the last ShowContinue that changed it, so no record is needed
    // here.
    tapToContinueDifficulty.SetText(localisation_.Text(difficultyKey));
}

// Only swaps the two prompts; the difficulty and time keep their last texts.
void HomeBoard::ShowStart() {
    tapToContinue.SetActive(false);
    tapToStart.SetActive(true);
}

}  // namespace sapper
