// The lists that reveal their entries as their screen opens: statistics rows,
// calendar days and trophy rows, each fading and growing in just after its panel arrives.
#pragma once

#include <memory>
#include <vector>

#include "presentation/anim_simple.h"

namespace sapper {

class ListReveals {
  public:
    // Every list's holder must exist by now: built after the screens it reveals.
    ListReveals(AnimKit& kit, ui::ElementRegistry& registry);

  private:
    std::vector<std::unique_ptr<SimpleListAnimator>> lists_;
};

}  // namespace sapper
