// The theme manager with the scene's themed elements: which element takes which slot of the
// selected theme.
#pragma once

#include <memory>
#include <vector>

#include "platform/actions.h"
#include "platform/element.h"
#include "presentation/themer_manager.h"

namespace sapper {

class ThemedElements {
  public:
    // After the components whose elements are themed, so every element exists.
    ThemedElements(PreferencesStore& prefs, const Log& log, Palette& palette,
                   ui::ElementRegistry& elements, Actions& actions);

    ThemerManager themer;
    // The home bar's two emblems, which only the theme decides.
    ui::Element homeMine;  // "home/emblem/mine"
    ui::Element homeFlag;  // "home/emblem/flag"

  private:
    std::vector<std::unique_ptr<Themed>> components_;
};

}  // namespace sapper
