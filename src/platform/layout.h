// What only the shell knows about the screen: its size, where a named element is drawn, and
// the board's viewport. Core asks; tests give fixed answers.
#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace sapper {

class Layout {
public:
    virtual ~Layout() = default;
    // Reference-canvas units (1080 wide in portrait).
    virtual Vec2 ScreenSize() const = 0;
    virtual std::optional<Rect> ElementRect(std::string_view path) const = 0;
    virtual Rect BoardViewport() const = 0;
};

}  // namespace sapper
