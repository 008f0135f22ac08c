// The game screen's top bar and buttons: the clock label, the smiley, the flag-mode switch, the
// time panel of the game's kind, and the buttons that a finished game disables.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board/game_mode.h"
#include "platform/element.h"

namespace sapper {

class TopBar {
  public:
    // Clock label font sizes below and from one hour.
    static constexpr float kClockFontSize = 27.0f;
    static constexpr float kClockHoursFontSize = 18.0f;

    explicit TopBar(ui::ElementRegistry& registry);

    // "happy", "sad", "cool" or "worried"; another word changes nothing.
    void Smiley(std::string_view state);
    void ShowFlagMode(bool on);
    // The time panel of the kind, and the daily background for daily games.
    void ShowTimePanel(GameKind kind);
    void EnableButtons();
    void DisableButtons();
    // The clock label for a play time: minutes and seconds, or hours in a smaller font.
    void ShowClock(std::int32_t playTime);
    void ResetClock();
    // The fake clock label in place of the clock, showing `text`, or the clock again.
    void ShowFakeTime(bool on, std::string_view text = {});

    ui::Element clock;            // "game/topbar/clock"
    ui::Element fakeTimeText;     // "game/topbar/fakeTime", in the clock's place
    ui::Element smiley;           // "game/topbar/smiley", sprite "smiley_<state>"
    ui::Element flagOn;           // "game/topbar/flagOn"
    ui::Element flagOff;          // "game/topbar/flagOff"
    ui::Element timeStandard;     // "game/topbar/timeStandard"
    ui::Element timeDaily;        // "game/topbar/timeDaily"
    ui::Element timeEvent;        // "game/topbar/timeEvent"
    ui::Element dailyBackground;  // "game/topbar/dailyBackground"
    ui::Element backButton;       // "game/button/back"
    // Opens settings over the game; it stays live after the game ends, unlike the game buttons.
    ui::Element settingsButton;  // "game/button/settings"
    ui::Element infoButton;      // "game/button/info"
    ui::Element shopButton;      // "game/button/shop"
    ui::Element newGameButton;   // "game/button/newGame"
    ui::Element hintButton;      // "game/button/hint"
    ui::Element bullseyeButton;  // "game/button/bullseye"
    ui::Element skipButton;      // "game/button/skip"

  private:
    std::array<ui::Element*, 10> GameButtons();
};

}  // namespace sapper
