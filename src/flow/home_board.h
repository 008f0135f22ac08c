// The home page's board window: the tap-to-start prompt over a fresh board, or the
// tap-to-continue prompt naming the saved standard game's difficulty and time.
#pragma once

#include <string>
#include <string_view>

#include "platform/element.h"

namespace sapper {

class Localisation;
struct ProgressRecord;

class HomeBoard {
  public:
    HomeBoard(ui::ElementRegistry& registry, const Localisation& localisation);

    // The continue prompt for the saved standard record; its difficulty label changes only when
    // the record names a difficulty the prompt knows.
    void ShowContinue(const ProgressRecord& record);
    void ShowStart();
    // The prompts' texts again, in the language just switched to.
    void Relabel();

    ui::Element gamePanelHomeWindow;      // "home/board": tapping it enters the game
    ui::Element tapToStart;               // "home/board/tapToStart"
    ui::Element tapToContinue;            // "home/board/tapToContinue"
    ui::Element tapToContinueDifficulty;  // "home/board/difficulty"
    ui::Element tapToContinueTime;        // "home/board/time"
    // The localisation key that tapToContinueDifficulty shows.
    std::string difficultyKey;
    std::string str_playTime;

  private:
    const Localisation& localisation_;
};

}  // namespace sapper
