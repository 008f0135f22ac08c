// The eight themes as data: each one's colour, sprite and size tables, its tick, counter font and
// smiley set, and the palette its screens and tiles are painted with.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "presentation/palette.h"

namespace sapper {

inline constexpr int kThemeColourSlots = 32;
inline constexpr int kThemeSpriteSlots = 34;
inline constexpr int kThemeCount = 8;
inline constexpr std::array<std::string_view, kThemeCount> kThemeNames = {
    "Classic", "Modern", "Night", "Blue", "Sepia", "Meadow", "Halloween", "Retro"};
// The first sprite slots are the tile faces, one per MarkState value.
inline constexpr int kMarkStateSprites = 18;

// Colour slots themed elements name: 4 the screens' background, 29 the top bar counters' digits.
inline constexpr int kScreenBackgroundColour = 4;
inline constexpr int kCounterDigitsColour = 29;

// Sprite slots: 0 to 17 the tile faces in MarkState order, 25 and 26 a themed button's normal and
// pressed faces; the rest are the game screen's icons.
enum ThemeSprite : int {
    kHomeSprite = 18,
    kFlagSprite = 19,
    kNewGameSprite = 20,
    kStatsSprite = 21,
    kMineIconSprite = 23,
    kButtonSprite = 25,
    kButtonPressedSprite = 26,
};

using ThemeColours = std::array<Color, kThemeColourSlots>;
// Sprite names the sprite painter knows; an empty name falls back to the classic one.
using ThemeSprites = std::array<std::string, kThemeSpriteSlots>;

struct Theme {
    std::string name;
    int tick = 0;
    std::string counterFont;
    std::string smileyType;  // "modern", "halloween" or "retro"
    ThemeColours colours;
    ThemeSprites sprites;
    Vec2 size;
    PaletteColours palette;
};

// In the settings list's order: "Classic", "Modern", "Night", "Blue", "Sepia", "Meadow",
// "Halloween", "Retro".
std::array<Theme, kThemeCount> ThemeCatalogue();

// From 0xRRGGBBAA, each channel divided by 255.
Color Rgba(std::uint32_t rgba);

}  // namespace sapper
