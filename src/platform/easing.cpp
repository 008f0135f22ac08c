// The standard easing formulas.
#include "platform/easing.h"

#include <cmath>
#include <numbers>

namespace sapper {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Each family is written once as its "in" curve; "out" and "in-out" are mirrored from it.
float In(Ease family, float t) {
    switch (family) {
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::InElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) *
                   std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
        case Ease::InBounce: {
            // Mirrored from the bouncing "out" curve, which is the natural one to write.
            float u = 1.0f - t;
            constexpr float n = 7.5625f;
            constexpr float d = 2.75f;
            float out;
            if (u < 1.0f / d) {
                out = n * u * u;
            } else if (u < 2.0f / d) {
                u -= 1.5f / d;
                out = n * u * u + 0.75f;
            } else if (u < 2.5f / d) {
                u -= 2.25f / d;
                out = n * u * u + 0.9375f;
            } else {
                u -= 2.625f / d;
                out = n * u * u + 0.984375f;
            }
            return 1.0f - out;
        }
        default:
            return t;
    }
}

float Out(Ease family, float t) {
    return 1.0f - In(family, 1.0f - t);
}

float InOut(Ease family, float t) {
    // Back and elastic have their own in-out shapes; the rest join the in and out halves.
    if (family == Ease::InBack) {
        const float u = 2.0f * t;
        if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
        const float v = u - 2.0f;
        return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
    }
    if (family == Ease::InElastic) {
        const float c = 2.0f * kPi / 4.5f;
        const float s = std::sin((20.0f * t - 11.125f) * c);
        if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f;
        return std::pow(2.0f, -20.0f * t + 10.0f) * s / 2.0f + 1.0f;
    }
    if (t < 0.5f) return In(family, 2.0f * t) / 2.0f;
    return 1.0f - In(family, 2.0f - 2.0f * t) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // The enum lists each family as in, out, in-out after Linear.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Ease>(index / 3 * 3 + 1);
    switch (index % 3) {
        case 0:
            return In(family, t);
        case 1:
            return Out(family, t);
        default:
            return InOut(family, t);
    }
}

}  // namespace sapper
