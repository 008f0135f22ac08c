// Naming the event themes.
#include "calendar/event_assets_manager.h"

namespace sapper {

namespace {

// Turns a theme's name or number into its enum value and back. Both tables follow the order of the
// enum, so a match at index 1, "TripToIreland" or "1", casts straight to the theme.
constexpr std::array<std::string_view, EventAssetsManager::kThemes> kNames{
    "WildWest", "TripToIreland", "SpringTime"};
constexpr std::array<std::string_view, EventAssetsManager::kThemes> kNumbers{"0", "1", "2"};

}  // namespace

std::optional<EventAssetsManager::Events> EventAssetsManager::FromName(std::string_view text) {
    for (std::size_t i = 0; i < kThemes; ++i) {
        if (text == kNames[i] || text == kNumbers[i]) return static_cast<Events>(i);
    }
    return std::nullopt;
}

std::string_view EventAssetsManager::Name(Events event) {
    return event < Max ? kNames[event] : "Max";
}

}  // namespace sapper
