// Moving the theme's particles.
#include "calendar/event_particles.h"

#include <cmath>

namespace sapper {

namespace {

// Computes each particle's place from its index and the accumulated time, so no velocity or
// position is carried between frames. Spread gives each index fixed fractions, Wrap turns steady
// motion into an endless loop, and Update picks the formulas for the current effect. The only
// state is the clock and the effect last shown, which tells when sprites need repainting.
constexpr float kWidth = 1080.0f;
constexpr float kHeight = 1920.0f;

// A fixed spread in [0, 1) for particle i and salt, the same on every device.
float Spread(int i, int salt) {
    const double v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
    return static_cast<float>(v - std::floor(v));
}

float Wrap(float v, float span) {
    // Using floor brings negative values into range too: Wrap(-10, 100) gives 90. The span must be
    // positive.
    return v - span * std::floor(v / span);
}

void Paint(ui::Element& particle, const char* sprite, float alpha) {
    particle.SetSprite(sprite);
    particle.SetAlpha(alpha);
}

}  // namespace

EventParticles::EventParticles(ui::ElementRegistry& registry) : layer(registry, "event") {
    // The pointers do not own the elements, which come from the layer.
    for (ui::Element*& particle : particles) particle = &layer.Reserve({});
}

void EventParticles::Update(double dt, EventAssetsManager::particleFX effect) {
    time_ += dt;
    const auto t = static_cast<float>(time_);
    // Starting from None, the first real effect counts as a change and gets its sprites.
    const bool changed = effect != shown_;
    shown_ = effect;
    for (int i = 0; i < kCount; ++i) {
        ui::Element& p = *particles[static_cast<std::size_t>(i)];
        const float a = Spread(i, 1), b = Spread(i, 2), c = Spread(i, 3);
        switch (effect) {
            case EventAssetsManager::Snow: {
                const float size = 14 + 14 * c;
                // Falls at 60 to 130 per unit of time over a span of 2000, shifted up by 40, so
                // the jump back to the top happens outside the 1920 height. With b 0.5, c 0 and t
                // 20, 2160 wraps to 160 and y is 120.
                const float y = Wrap(b * kHeight + (60 + 70 * c) * t, kHeight + 80) - 40;
                p.SetPosition({a * kWidth + 30 * std::sin(0.8f * t + i), y});
                p.SetSize({size, size});
                if (changed) Paint(p, "snowflake", 0.85f);
                break;
            }
            case EventAssetsManager::Fog: {
                // A third of them, large and faint.
                if (i % 3 != 0) {
                    p.SetActive(false);
                    // Skips the SetActive(true) after the switch, which would show the particle
                    // again.
                    continue;
                }
                const float size = 500 + 300 * c;
                p.SetPosition({Wrap(a * 1600 + 18 * t, 1600) - 300 + size / 2, 500 + b * 1300});
                p.SetSize({size, size * 0.45f});
                if (changed) Paint(p, "fog", 0.22f);
                break;
            }
            case EventAssetsManager::Fireflies: {
                p.SetPosition({a * kWidth + 60 * std::sin(0.5f * t + i),
                               500 + b * 1300 + 40 * std::cos(0.7f * t + 2 * i)});
                p.SetSize({24, 24});
                p.SetSprite("firefly");
                // The brightness pulses between 0.35 and 1, with i shifting the phase so they do
                // not blink together.
                p.SetAlpha(0.35f + 0.65f * std::fabs(std::sin(1.3f * t + i)));
                break;
            }
            case EventAssetsManager::None:
            case EventAssetsManager::FallingLeaves:
                p.SetActive(false);
                continue;
        }
        p.SetActive(true);
    }
}

}  // namespace sapper
