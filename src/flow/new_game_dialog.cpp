// The new-game dialog's rows and selection, and the custom board's sliders and their storage.
#include "flow/new_game_dialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/localisation.h"
#include "platform/preferences_store.h"

namespace sapper {

namespace {

// Caps the mines at 48 percent of the tiles: a 9 x 9 board has 81 tiles, so the maximum is 38.88,
// and the slider's truncation makes that 38 whole mines.
constexpr float kMinesPerTile = 0.48f;
// The custom row must be the last of the offered rows. The constructor skips it by this index and
// ShowCustomSize writes to it, so the assertion below stops the build if the catalogue's order
// changes.
constexpr std::size_t kCustomRow = kOfferedDifficulties - 1;
static_assert(kDifficulties[kCustomRow].name == "custom");

template <std::size_t... I>
std::array<NewGameDialog::Choice, sizeof...(I)> Choices(ui::ElementRegistry& registry,
                                                        std::index_sequence<I...>) {
    return {NewGameDialog::Choice(registry, I, kDifficulties[I])...};
}

}  // namespace

// The starting value goes in as given, neither clamped nor truncated, so callers must pass a whole
// number inside the range.
NewGameDialog::Slider::Slider(ui::ElementRegistry& registry, std::string path, float minValue,
                              float maxValue, float value)
    : minValue(minValue),
      maxValue(maxValue),
      value(value),
      element(registry, std::move(path), {.size = {minValue, maxValue}, .fill = value}) {}

// The new bounds are stored before SetValue runs, because it clamps the current value against
// them. With a value of 30, a maximum lowered to 21.6 leaves 21; a raised maximum leaves the value
// alone.
void NewGameDialog::Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    element.SetSize({min, max});
    SetValue(value);
}

void NewGameDialog::Slider::SetValue(float v) {
    // Truncated after clamping, so a fractional maximum (38.88) is never exceeded.
    value = std::trunc(std::clamp(v, minValue, std::max(minValue, maxValue)));
    element.SetFill(value);
}

// Members are built in declaration order, so mark exists by the time caption and size derive their
// paths from it. Row 0 starts out marked.
NewGameDialog::Choice::Choice(ui::ElementRegistry& registry, std::size_t index,
                              const Difficulty& difficulty)
    : choice(registry, "newgame/choice/" + std::to_string(index),
             {.text = std::string(difficulty.name),
              .fill = static_cast<float>(difficulty.badgeMines)}),
      mark(registry, "newgame/selector/" + std::string(difficulty.name), {.active = index == 0}),
      caption(registry, mark.path() + "/caption"),
      size(registry, mark.path() + "/size") {}

// The sliders start at a 9 x 9 board with 9 mines, matching the defaults of the CustomBoard fields
// and the label texts. Stored values are not read here; that takes a call to LoadCustomSettings.
NewGameDialog::NewGameDialog(ui::ElementRegistry& registry, PreferencesStore& prefs,
                             const Localisation& localisation)
    : slider_width(registry, "newgame/slider/width", 5, 30, 9),
      slider_height(registry, "newgame/slider/height", 5, 30, 9),
      slider_mines(registry, "newgame/slider/mines", 3, 38, 9),
      widthLabel(registry, "newgame/label/width", {.text = "9"}),
      heightLabel(registry, "newgame/label/height", {.text = "9"}),
      minesLabel(registry, "newgame/label/mines", {.text = "9"}),
      newGameChoices(Choices(registry, std::make_index_sequence<kOfferedDifficulties>())),
      prefs_(prefs),
      localisation_(localisation) {
    for (std::size_t i = 0; i < newGameChoices.size(); ++i) {
        const Difficulty& d = kDifficulties[i];
        if (i != kCustomRow)
            newGameChoices[i].size.SetText(BoardSizeText(d.width, d.height, d.mines));
    }
    Relabel();
    ShowCustomSize();
}

void NewGameDialog::Relabel() {
    for (std::size_t i = 0; i < newGameChoices.size(); ++i) {
        newGameChoices[i].caption.SetText(localisation_.Text(kDifficulties[i].labelKey));
    }
}

std::string NewGameDialog::BoardSizeText(int width, int height, int mines) {
    return std::to_string(width) + " x " + std::to_string(height) + " · " + std::to_string(mines);
}

// Names are compared exactly, and every row is set, so the previous mark clears in the same pass.
// A name that matches no row leaves all of them unmarked but is still remembered.
void NewGameDialog::NewGameSelector(std::string_view difficulty) {
    for (std::size_t i = 0; i < newGameChoices.size(); ++i) {
        newGameChoices[i].mark.SetActive(difficulty == kDifficulties[i].name);
    }
    newGameDifficulty = difficulty;
}

// Reads the sliders, not the CustomBoard fields, so it has to run after the slider has taken its
// new value.
void NewGameDialog::ShowCustomSize() {
    newGameChoices[kCustomRow].size.SetText(BoardSizeText(static_cast<int>(slider_width.value),
                                                          static_cast<int>(slider_height.value),
                                                          static_cast<int>(slider_mines.value)));
}

// The order matters: the slider clamps first, the field takes the clamped value, and
// CheckMinesValue then computes the mines limit from that field. The row's text comes last, once
// the mines may have dropped too.
void NewGameDialog::WidthSlider(float v) {
    slider_width.SetValue(v);
    CustomBoardWidth = static_cast<int>(slider_width.value);
    widthLabel.SetText(std::to_string(CustomBoardWidth));
    CheckMinesValue();
    ShowCustomSize();
}

void NewGameDialog::HeightSlider(float v) {
    slider_height.SetValue(v);
    CustomBoardHeight = static_cast<int>(slider_height.value);
    heightLabel.SetText(std::to_string(CustomBoardHeight));
    CheckMinesValue();
    ShowCustomSize();
}

// Needs no CheckMinesValue, since the number of mines does not change the range. CheckMinesValue
// itself calls this method, so a call back from here would be circular.
void NewGameDialog::MinesSlider(float v) {
    slider_mines.SetValue(v);
    CustomBoardMines = static_cast<int>(slider_mines.value);
    minesLabel.SetText(std::to_string(CustomBoardMines));
    ShowCustomSize();
}

// Width 5 and height 9 give 45 tiles and a maximum of 21.6, so 30 mines fall to 21. A larger board
// only widens the range and keeps the chosen mines.
void NewGameDialog::CheckMinesValue() {
    const float before = slider_mines.value;
    slider_mines.SetRange(slider_mines.minValue,
                          static_cast<float>(CustomBoardWidth * CustomBoardHeight) * kMinesPerTile);
    // The lowered value reaches the field as a slider change would.
    if (slider_mines.value != before) MinesSlider(slider_mines.value);
}

void NewGameDialog::SaveCustomSliders() {
    prefs_.SetInt("CustomBoardWidth", static_cast<int>(slider_width.value));
    prefs_.SetInt("CustomBoardHeight", static_cast<int>(slider_height.value));
    prefs_.SetInt("CustomBoardMines", static_cast<int>(slider_mines.value));
    // The conversion drops the fraction, so a maximum of 38.88 is stored as 38.
    prefs_.SetInt("CustomBoardMinesMax", static_cast<int>(slider_mines.maxValue));
}

// For a stored 20 x 20 board with 100 mines, restoring the size first raises the maximum to 192
// and the 100 fits. Restored first, the mines would be cut to the default size's 38. A missing key
// leaves its slider as it is.
void NewGameDialog::LoadCustomSettings() {
    // Each slider change runs its handler, so the mines range follows the size before the mines
    // value is restored into it.
    if (prefs_.HasKey("CustomBoardWidth")) WidthSlider(prefs_.GetInt("CustomBoardWidth"));
    if (prefs_.HasKey("CustomBoardHeight")) HeightSlider(prefs_.GetInt("CustomBoardHeight"));
    if (prefs_.HasKey("CustomBoardMines")) MinesSlider(prefs_.GetInt("CustomBoardMines"));
    if (prefs_.HasKey("CustomBoardMinesMax")) {
        // It may lower the size's own maximum, never raise it: more mines than the size allows
        // leave no room for the first tap, and a huge maximum overflows its conversion back.
        const float stored = static_cast<float>(prefs_.GetInt("CustomBoardMinesMax"));
        // The clamp's bounds stay in order because even the smallest board, 5 x 5, allows about 12
        // mines against a minimum of 3. The stored limit lasts until the next size change, when
        // CheckMinesValue computes the maximum anew.
        slider_mines.SetRange(slider_mines.minValue,
                              std::clamp(stored, slider_mines.minValue, slider_mines.maxValue));
        // A stored maximum below the stored mines lowers them as a slider change would.
        MinesSlider(slider_mines.value);
    }
}

}  // namespace sapper
