// A title's drop shadow: a copy of its text behind it, offset right and down, black and faint.
#pragma once

#include <string>

#include "platform/element.h"

namespace sapper {

class TMDropShadow {
  public:
    // The design's offset, in its units (up is positive), and how many canvas units make one.
    static constexpr float offsetX = 1.0f;
    static constexpr float offsetY = -1.0f;
    static constexpr float kUnit = 4.0f;
    static constexpr float alpha = 0.2f;

    // "<path>": the shadow's offset as its position, its colour and alpha, and the text it copies;
    // without a text of core's, the shell copies the title it sits under.
    TMDropShadow(ui::ElementRegistry& registry, std::string path,
                 const ui::Element* text = nullptr);

    // Copies the text again, after it changed.
    void Start();

    ui::Element shadow;

  private:
    const ui::Element* text_;
};

}  // namespace sapper
