// A panel of its own that rises from below the screen while fading in as it is switched on, and
// sinks back fading out on its exit: the kit's entries and exits paired for panels over a screen.
//
// How to attach one: `PanelMotion motion{kit, panel};`, switch the panel on, and call
// `motion.TransitionOut()` (or the action "SimpleTransitionOut.TransitionOut" with its path).
#pragma once

#include <optional>

#include "presentation/anim_transitions.h"

namespace sapper {

class PanelMotion {
  public:
    static constexpr double kSlide = 0.3;
    static constexpr float kBelowScreen = 1920.0f;

    // Without `fades` it only slides.
    PanelMotion(AnimKit& kit, ui::Element& panel, bool fades = true);

    // Starts again from below, for a panel called back while it leaves.
    void Reopen();
    void TransitionOut();

  private:
    // Each exit before its entry, so an opening resets the panel before it enters.
    SimpleTransitionOut slideOut_;
    TransitionIn slideIn_;
    std::optional<SimpleTransitionOut> fadeOut_;
    std::optional<TransitionIn> fadeIn_;
};

}  // namespace sapper
