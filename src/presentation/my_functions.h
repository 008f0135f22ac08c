// MyFunctions: easing an element's scale or opacity along the smooth step 3t² − 2t³ of the time
// elapsed since a start, for effects that step themselves each frame.
#pragma once

#include "platform/element.h"

namespace sapper {

struct MyFunctions {
    // 3t² − 2t³ of (now − start) / duration, t clamped to 0..1.
    static float SmoothStep(double start, double duration, double now);
    static float Lerp(float from, float to, float s) { return from + (to - from) * s; }
    // Each returns the step's value, 1 once it has arrived.
    static float SmoothStepScale(ui::Element& element, Vec2 from, Vec2 to, double start,
                                 double duration, double now);
    static float SmoothStepAlpha(ui::Element& element, float from, float to, double start,
                                 double duration, double now);
};

}  // namespace sapper
