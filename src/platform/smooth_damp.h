// Critically damped smoothing toward a target, the engine's way of easing a value that follows a
// moving goal (the home row, the tab highlight).
#pragma once

namespace sapper {

// One frame of smoothing: returns the new value and updates velocity. Never overshoots: a step
// that would pass the target lands on it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace sapper
