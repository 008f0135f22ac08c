// Defining the transitions' panel moves and playing them.
#include "flow/navigator.h"

#include <string>

#include "platform/animator.h"

namespace sapper {

Navigator::Navigator(Animator& animator, std::string_view homePanel, std::string_view gamePanel)
    : animator_(animator) {
    for (const Transition& t : kTransitions) {
        if (!t.movesPanels || animator_.Has(t.name)) continue;
        const bool home = t.to == Screen::home || t.to == Screen::tutorial;
        animator_.Define(std::string(t.name),
                         {.shows = {{.path = std::string(homePanel), .active = home},
                                    {.path = std::string(gamePanel), .active = !home}}});
    }
}

void Navigator::Go(std::string_view transition) {
    animator_.Play(transition);
}

}  // namespace sapper
