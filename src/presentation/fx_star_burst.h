// The star burst over a reward: it rises into place from 400 units below as it grows, then fades
// out, while its rays turn slowly. Its element's position is its offset from that place.
#pragma once

#include <string>

#include "platform/element.h"
#include "platform/tweener.h"

namespace sapper {

class StarBurstAnimation {
  public:
    static constexpr float kRise = 400.0f;
    static constexpr double kGrow = 0.35;
    static constexpr double kFade = 0.65;
    static constexpr float kRayDegreesPerSecond = -20.0f;

    // "<path>" is the burst, "<path>/ray" its rays.
    StarBurstAnimation(ui::ElementRegistry& registry, const std::string& path, Tweener& tweener);
    ~StarBurstAnimation();
    StarBurstAnimation(const StarBurstAnimation&) = delete;
    StarBurstAnimation& operator=(const StarBurstAnimation&) = delete;

    void RunAnimation();
    void Hide();

    ui::Element burst;
    ui::Element ray;

  private:
    Tweener& tweener_;
};

}  // namespace sapper
