// The home page's board window: the tap-to-start prompt over a fresh board, or the
// tap-to-continue prompt naming the saved standard game's difficulty and time.
#pragma once

#include <string>
#include <string_view>

#include "platform/element.h"

namespace sapper {

class HomeBoard {
  public:
    explicit HomeBoard(ui::ElementRegistry& registry);

    // The label key of a difficulty ("COMMON_EASY"); empty for a word that has none.
    static std::string_view DifficultyKey(std::string_view difficulty);
    // The English text of a key, shown until the languages table exists; the key itself when
    // it has none.
    static std::string_view EnglishText(std::string_view key);

    // The continue prompt for the saved standard record `record`; its difficulty label changes
    // only when the record names a difficulty the prompt knows.
    void ShowContinue(std::string_view record);
    void ShowStart();

    ui::Element gamePanelHomeWindow;      // "home/board": tapping it enters the game
    ui::Element tapToStart;               // "home/board/tapToStart"
    ui::Element tapToContinue;            // "home/board/tapToContinue"
    ui::Element tapToContinueDifficulty;  // "home/board/difficulty"
    ui::Element tapToContinueTime;        // "home/board/time"
    // The localisation key that tapToContinueDifficulty shows.
    std::string difficultyKey;
    std::string str_playTime;
};

}  // namespace sapper
