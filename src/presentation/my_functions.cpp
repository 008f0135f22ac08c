// A duration of zero has arrived at once.
#include "presentation/my_functions.h"

#include <algorithm>

namespace sapper {

// Turns elapsed time into an eased factor from 0 to 1 and applies it to an element's scale or
// opacity; the caller supplies the clock.
float MyFunctions::SmoothStep(double start, double duration, double now) {
    // The duration test also avoids dividing by zero. A quarter of the way, t = 0.25 gives 0.1875
    // - 0.03125, about 0.16.
    const double t = duration > 0 ? std::clamp((now - start) / duration, 0.0, 1.0) : 1.0;
    return static_cast<float>(3 * t * t - 2 * t * t * t);
}

float MyFunctions::SmoothStepScale(ui::Element& element, Vec2 from, Vec2 to, double start,
                                   double duration, double now) {
    const float s = SmoothStep(start, duration, now);
    element.SetScale(Vec2{Lerp(from.x, to.x, s), Lerp(from.y, to.y, s)});
    return s;
}

float MyFunctions::SmoothStepAlpha(ui::Element& element, float from, float to, double start,
                                   double duration, double now) {
    const float s = SmoothStep(start, duration, now);
    element.SetAlpha(Lerp(from, to, s));
    return s;
}

}  // namespace sapper
