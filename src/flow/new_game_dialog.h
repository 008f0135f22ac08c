// The new-game dialog's content (a kind of the dialog window): a row per offered difficulty with
// its caption, board size and selection mark, and the custom board's three sliders with their
// labels and stored values.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/difficulties.h"
#include "platform/element.h"

namespace sapper {

class Localisation;
class PreferencesStore;

class NewGameDialog {
  public:
    // A slider of the custom-board panel. Its element carries the value in `fill` and the range
    // in `size` (x the minimum, y the maximum); values are whole numbers, never above the maximum.
    struct Slider {
        Slider(ui::ElementRegistry& registry, std::string path, float minValue, float maxValue,
               float value);
        void SetRange(float minValue, float maxValue);
        // Clamped into the range and truncated to a whole number.
        void SetValue(float v);

        float minValue;
        float maxValue;
        float value;
        ui::Element element;
    };

    // One row: whether it is chosen, its caption and its board. `choice` carries the
    // difficulty's stored name as its text and the badge's mines as its fill, so the screen
    // repeats over the rows without naming them.
    struct Choice {
        Choice(ui::ElementRegistry& registry, std::size_t index, const Difficulty& difficulty);

        ui::Element choice;   // "newgame/choice/<index>"
        ui::Element mark;     // "newgame/selector/<difficulty>", active while chosen
        ui::Element caption;  // "newgame/selector/<difficulty>/caption"
        ui::Element size;     // "newgame/selector/<difficulty>/size": "30 x 16 · 99"
    };

    NewGameDialog(ui::ElementRegistry& registry, PreferencesStore& prefs,
                  const Localisation& localisation);

    // A board's size as a row shows it: width x height · mines.
    static std::string BoardSizeText(int width, int height, int mines);

    // Marks the row of the difficulty (none for another word) and remembers it.
    void NewGameSelector(std::string_view difficulty);
    // The rows' captions again, in the language just switched to.
    void Relabel();

    void WidthSlider(float v);
    void HeightSlider(float v);
    void MinesSlider(float v);
    void CheckMinesValue();
    void SaveCustomSliders();
    void LoadCustomSettings();

    int CustomBoardWidth = 9;
    int CustomBoardHeight = 9;
    int CustomBoardMines = 9;
    Slider slider_width;
    Slider slider_height;
    Slider slider_mines;
    ui::Element widthLabel;   // "newgame/label/width"
    ui::Element heightLabel;  // "newgame/label/height"
    ui::Element minesLabel;   // "newgame/label/mines"
    std::string newGameDifficulty = "newBeginner";
    // In the catalogue's order.
    std::array<Choice, kOfferedDifficulties> newGameChoices;

  private:
    // The custom row's size follows the sliders.
    void ShowCustomSize();

    PreferencesStore& prefs_;
    const Localisation& localisation_;
};

}  // namespace sapper
