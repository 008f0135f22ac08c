// The top bar's faces: smiley, flag mode, time panel, clock label and the game buttons.
#include "flow/top_bar.h"

#include <string>

#include "stats/duration_format.h"

namespace sapper {

namespace {

// Puts the game screen's state on its top-bar elements. Each call writes straight to the elements:
// the smiley and flag switch show one face at a time, the time panel follows the game kind, and
// the clock label shares its place with a fake-time label. The buttons are enabled and disabled
// together through one list of pointers.
ui::Element Button(ui::ElementRegistry& registry, const char* name) {
    return ui::Element(registry, std::string("game/button/") + name);
}

}  // namespace

// The bar starts as for a standard game with flag mode off: the daily and event panels, the daily
// background, flagOn and the fake label begin inactive.
TopBar::TopBar(ui::ElementRegistry& registry)
    : clock(registry, "game/topbar/clock", {.text = "00:00", .fontSize = kClockFontSize}),
      fakeTimeText(registry, "game/topbar/fakeTime", {.active = false, .text = "00:00"}),
      smiley(registry, "game/topbar/smiley", {.sprite = "smiley_happy"}),
      flagOn(registry, "game/topbar/flagOn", {.active = false}),
      flagOff(registry, "game/topbar/flagOff"),
      timeStandard(registry, "game/topbar/timeStandard"),
      timeDaily(registry, "game/topbar/timeDaily", {.active = false}),
      timeEvent(registry, "game/topbar/timeEvent", {.active = false}),
      dailyBackground(registry, "game/topbar/dailyBackground", {.active = false}),
      backButton(Button(registry, "back")),
      settingsButton(Button(registry, "settings")),
      infoButton(Button(registry, "info")),
      shopButton(Button(registry, "shop")),
      newGameButton(Button(registry, "newGame")),
      hintButton(Button(registry, "hint")),
      bullseyeButton(Button(registry, "bullseye")),
      skipButton(Button(registry, "skip")) {}

// The sprite name is built from the matching list entry, so an unknown word leaves the present
// face.
void TopBar::Smiley(std::string_view state) {
    for (const char* known : {"happy", "sad", "cool", "worried"}) {
        if (state == known) smiley.SetSprite(std::string("smiley_") + known);
    }
}

void TopBar::ShowFlagMode(bool on) {
    flagOn.SetActive(on);
    flagOff.SetActive(!on);
}

// Daily is the one kind that turns on two elements, its panel and the background; every call sets
// all four, so nothing stays from the previous game.
void TopBar::ShowTimePanel(GameKind kind) {
    timeStandard.SetActive(kind == GameKind::standard);
    timeDaily.SetActive(kind == GameKind::daily);
    timeEvent.SetActive(kind == GameKind::event);
    dailyBackground.SetActive(kind == GameKind::daily);
}

// The pointers lead into this object, so they hold only while it lives. The settings button is
// left out on purpose of the list: it keeps its state when the others are switched. Both flag
// faces are in it, so the hidden one is already right when the mode changes.
std::array<ui::Element*, 10> TopBar::GameButtons() {
    return {&backButton, &smiley,  &infoButton, &shopButton,     &newGameButton,
            &flagOn,     &flagOff, &hintButton, &bullseyeButton, &skipButton};
}

void TopBar::EnableButtons() {
    for (ui::Element* button : GameButtons()) button->SetInteractable(true);
}

void TopBar::DisableButtons() {
    for (ui::Element* button : GameButtons()) button->SetInteractable(false);
}

void TopBar::ShowClock(std::int32_t playTime) {
    // The time is in milliseconds and the hour itself counts as hours: one millisecond less still
    // gets size 27, exactly one hour gets 18, which leaves room for the longer text.
    const bool hours = playTime >= kMsPerHour;
    clock.SetText(AutoTimeFormat(playTime));
    clock.SetFontSize(hours ? kClockHoursFontSize : kClockFontSize);
}

void TopBar::ResetClock() {
    clock.SetText("00:00");
    clock.SetFontSize(kClockFontSize);
    // Also brings the real clock back if the fake label was covering it.
    ShowFakeTime(false);
}

void TopBar::ShowFakeTime(bool on, std::string_view text) {
    if (on) {
        fakeTimeText.SetText(text);
        // The size is copied at this moment; a later ShowClock resizes only the clock, so the fake
        // label follows at the next call with on set.
        fakeTimeText.SetFontSize(clock.fontSize());
    }
    fakeTimeText.SetActive(on);
    clock.SetActive(!on);
}

}  // namespace sapper
