// The game screen's mine counter and too-many-flags marker.
#include "board/game_screen.h"

#include <cstdio>
#include <cstdlib>

namespace sapper {

// Binds the two top-bar elements and keeps them in step with displayCount. Changing displayCount
// redraws nothing, so ShowMineCount and the marker check must follow it.
GameScreen::GameScreen(ui::ElementRegistry& registry)
    : mineText(registry, "game/topbar/mineText", {.text = "000"}),
      tooManyFlags(registry, "game/topbar/tooManyFlags", {.active = false}) {}

std::string GameScreen::FormatMineCount(int count) {
    char text[16];
    // The sign is printed apart because %03d counts it in the width: -1 would give "-01", not
    // "-001".
    std::snprintf(text, sizeof text, "%s%03d", count < 0 ? "-" : "", std::abs(count));
    return text;
}

void GameScreen::ShowMineCount() {
    mineText.SetText(FormatMineCount(displayCount));
}

void GameScreen::CheckTooManyFlags(std::string_view status) {
    if (status == "on") {
        tooManyFlags.SetActive(true);
    } else if (status == "off") {
        tooManyFlags.SetActive(false);
    }
}

void GameScreen::CheckTooManyFlagsOnRestartContinue() {
    CheckTooManyFlags(displayCount < 0 ? "on" : "off");
}

}  // namespace sapper
