// The screens' background takes a theme colour, the game screen's icons its sprite table, and the
// counters its font.
#include "scene/themed_elements.h"

#include <string_view>
#include <utility>

namespace sapper {

namespace {

constexpr std::pair<std::string_view, int> kThemedIcons[] = {
    {"game/button/back", kHomeSprite},     {"game/topbar/flagOn", kFlagSprite},
    {"game/topbar/flagOff", kFlagSprite},  {"game/button/newGame", kNewGameSprite},
    {"home/emblem/mine", kMineIconSprite}, {"home/emblem/flag", kFlagSprite},
};

// Behind every screen: dark slate in Night, turf in Meadow, paper in Sepia.
constexpr std::pair<std::string_view, int> kThemedImages[] = {
    {"loading/background", kScreenBackgroundColour},
    {"loading/cover", kScreenBackgroundColour},
};

std::vector<ui::Element*> Counters(const ui::ElementRegistry& elements) {
    std::vector<ui::Element*> counters;
    for (const char* path : {"game/topbar/mineText", "game/topbar/clock"}) {
        if (ui::Element* counter = elements.Find(path)) counters.push_back(counter);
    }
    return counters;
}

}  // namespace

ThemedElements::ThemedElements(PreferencesStore& prefs, const Log& log, Palette& palette,
                               ui::ElementRegistry& elements, Actions& actions)
    : themer(prefs, log, palette, elements, Counters(elements)),
      homeMine(elements, "home/emblem/mine"),
      homeFlag(elements, "home/emblem/flag") {
    themer.RegisterActions(actions);
    for (const auto& [path, slot] : kThemedImages) {
        if (ui::Element* image = elements.Find(path)) {
            components_.push_back(std::make_unique<ThemerImageColor>(themer, *image, slot));
        }
    }
    for (const auto& [path, slot] : kThemedIcons) {
        if (ui::Element* icon = elements.Find(path)) {
            components_.push_back(std::make_unique<ThemerSpriteSwap>(themer, *icon, slot));
        }
    }
}

}  // namespace sapper
