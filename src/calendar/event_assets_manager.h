// The event themes: each one's artwork, colours, name key and particle effect, as parallel
// tables indexed by the theme's number.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace sapper {

// Holds the look of each event theme in parallel arrays and hands out single entries by theme. The
// enum value is the array index, so each table must list its entries in enum order. The getters
// index directly, without a range check, so callers must pass a theme below Max. The tables are
// public members of each object, so a change to one affects that object alone.
class EventAssetsManager {
  public:
    // Max doubles as the number of themes, so a new theme goes before it with the next number.
    enum Events { WildWest = 0, TripToIreland = 1, SpringTime = 2, Max = 3 };
    enum particleFX { None = 0, Snow = 1, Fog = 2, Fireflies = 3, FallingLeaves = 4 };

    // The theme named exactly by its name or its number ("WildWest", "0"); none for any other
    // text and for Max.
    static std::optional<Events> FromName(std::string_view text);
    // Max or anything above it gives "Max", a text FromName does not read back.
    static std::string_view Name(Events event);

    std::string_view GetEventString(Events event) const { return EventStrings[event]; }
    std::string_view GetBGSprite(Events event) const { return BGSprites[event]; }
    std::string_view GetBottomSprite(Events event) const { return BottomSprites[event]; }
    std::string_view GetTopSprite(Events event) const { return TopSprites[event]; }
    std::string_view GetHomeIconSprite(Events event) const { return HomeIconSprites[event]; }
    Color GetEventHeaderTextColour(Events event) const { return EventHeaderTextColour[event]; }
    Color GetEventBGColour(Events event) const { return EventBGColour[event]; }
    Color GetEventHeaderBGColour(Events event) const { return EventHeaderBGColour[event]; }
    particleFX GetEventParticleFX(Events event) const { return specialFX[event]; }

    // Sizes every table. Raising it without adding entries still compiles: the missing names
    // become empty views and the missing effects None.
    static constexpr std::size_t kThemes = Max;
    // These are views, not copies; the literals live for the whole program, and any replacement
    // text must outlive its use here.
    std::array<std::string_view, kThemes> BGSprites{"event_bg_wildwest", "event_bg_ireland",
                                                    "event_bg_spring"};
    std::array<std::string_view, kThemes> BottomSprites{
        "event_bottom_wildwest", "event_bottom_ireland", "event_bottom_spring"};
    std::array<std::string_view, kThemes> TopSprites{"event_top_wildwest", "event_top_ireland",
                                                     "event_top_spring"};
    std::array<std::string_view, kThemes> HomeIconSprites{
        "event_icon_wildwest", "event_icon_ireland", "event_icon_spring"};
    std::array<std::string_view, kThemes> EventStrings{"EVENT_WILDWEST", "EVENT_TRIPTOIRELAND",
                                                       "EVENT_SPRINGTIME"};
    std::array<Color, kThemes> EventHeaderTextColour{Color::Hex(0xFFF4DC), Color::Hex(0xFFFFFF),
                                                     Color::Hex(0x4A2B52)};
    std::array<Color, kThemes> EventHeaderBGColour{Color::Hex(0x8C4A1E), Color::Hex(0x1E7A3C),
                                                   Color::Hex(0xF6B8D0)};
    std::array<Color, kThemes> EventBGColour{Color::Hex(0xF2C98A), Color::Hex(0x9BD3A4),
                                             Color::Hex(0xE9F5D8)};
    // The values are effects, not themes, so their numbers need not follow the index: WildWest
    // gets Fireflies, which is 3.
    std::array<particleFX, kThemes> specialFX{Fireflies, Fog, Snow};
};

}  // namespace sapper
