// What an element's siblings or its area measure is read when the behaviour runs, not before.
#include "presentation/fx_element.h"

#include <algorithm>

#include "platform/layout.h"
#include "platform/scheduler.h"

namespace sapper {

// Puts an element behind its siblings by order, or, after a delay, scales one down to fit the
// height of a measured area.
void red::Start() {
    int back = element_.order();
    for (const ui::Element* sibling : siblings_) {
        // Starting from its own order, the element can only move back: order 3 with siblings at 5
        // and 2 gives 1.
        if (sibling != &element_) back = std::min(back, sibling->order() - 1);
    }
    element_.SetOrder(back);
}

Scaler::Scaler(ui::Element& element, const Layout& layout, Scheduler& scheduler,
               std::string objectToMeasure, std::string areaToScaleWithin, double delay)
    : element_(element),
      layout_(layout),
      scheduler_(scheduler),
      objectToMeasure_(std::move(objectToMeasure)),
      areaToScaleWithin_(std::move(areaToScaleWithin)),
      delay_(delay) {}

void Scaler::Start() {
    scheduler_.After(delay_, [this] {
        const auto measured = layout_.ElementRect(objectToMeasure_);
        const auto area = layout_.ElementRect(areaToScaleWithin_);
        // Only ever shrinks: a height of 1200 in an area of 900 gives 0.75, while a fit or a
        // missing rectangle gives 1.
        const bool taller = measured && area && measured->height > area->height;
        element_.SetScale(taller ? area->height / measured->height : 1.0f);
    });
}

}  // namespace sapper
