// The eased zoom animations of the board's scale.
#include "flow/zoom_animation.h"

#include <algorithm>
#include <cmath>

#include "board/zoom.h"
#include "platform/clock.h"
#include "presentation/sound_manager.h"

namespace sapper {

// Moves the board's scale towards its fitted or full value, one step per Update call. A start
// method records the time, plays its sound and clears the opposite flag, so only one direction
// runs; the step then eases the scale and applies it, and the flag drops once the target is
// reached.
ZoomAnimation::ZoomAnimation(Zoom& zoom, const Clock& clock, SoundManager& sound)
    : zoom_(zoom), clock_(clock), sound_(sound) {}

void ZoomAnimation::StartZoomOut() {
    zoomStartTime = clock_.RealTime();
    zoomAnim = true;
    zoomInAnim = false;
    sound_.ZoomOut();
}

void ZoomAnimation::StartZoomIn() {
    zoomStartTime = clock_.RealTime();
    zoomInAnim = true;
    zoomAnim = false;
    sound_.ZoomIn();
}

void ZoomAnimation::Stop() {
    zoomAnim = false;
    zoomInAnim = false;
}

void ZoomAnimation::Update() {
    if (zoomAnim) ZoomOutAnim();
    if (zoomInAnim) ZoomInAnim();
}

void ZoomAnimation::ZoomOutAnim() {
    ZoomStep(zoom_.zoomOutMin);
    if (zoom_.zoomScale == zoom_.zoomOutMin) zoomAnim = false;
}

void ZoomAnimation::ZoomInAnim() {
    ZoomStep(zoom_.zoomOutMax);
    if (zoom_.zoomScale == zoom_.zoomOutMax) zoomInAnim = false;
}

void ZoomAnimation::ZoomStep(float target) {
    // The duration must not be zero. With 0.125 s of 0.5 s gone, t is 0.25 and s is 0.15625.
    const double t = std::clamp((clock_.RealTime() - zoomStartTime) / zoomDuration, 0.0, 1.0);
    const double s = 3 * t * t - 2 * t * t * t;
    float& scale = zoom_.zoomScale;
    // The blend starts from the scale the last step left, not from a stored starting scale; at t =
    // 1 the target takes over fully.
    scale = static_cast<float>((1 - s) * scale + s * target);
    // Snapping to the exact target lets the callers' equality test end the animation.
    if (std::abs(scale - target) < 1e-4f) scale = target;
    zoom_.Apply();
}

}  // namespace sapper
