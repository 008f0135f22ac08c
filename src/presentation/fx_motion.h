// Decorations that move themselves a little every 60th of a second: a rising, speeding burst
// holder (win_particles) and a backdrop of two layers sliding left at two speeds, each drawn twice
// side by side so it wraps without a seam (DynamicBackground).
#pragma once

#include <array>
#include <string>

#include "platform/element.h"

namespace sapper {

class win_particles {
  public:
    // Canvas units for one of the design's: its speed is in world units.
    static constexpr float kUnit = 100.0f;
    static constexpr float kStartVelocity = 0.1f;
    static constexpr float kGain = 0.1f;

    explicit win_particles(ui::Element& element) : element_(element) {}

    // Per frame: up by its velocity from its place, then faster.
    void Update(double dt);
    void Restart() { velocity = kStartVelocity; }

    float velocity = kStartVelocity;

  private:
    ui::Element& element_;
};

class DynamicBackground {
  public:
    static constexpr std::array<float, 2> kSpeeds{0.2f, 0.4f};  // units a 60th of a second

    // "<path>/<layer>/<copy>": two layers of two copies, each layer `width` wide.
    DynamicBackground(ui::ElementRegistry& registry, const std::string& path, float width);

    void Update(double dt);

    std::array<std::array<ui::Element, 2>, 2> layers;

  private:
    void Place();

    float width_;
    std::array<float, 2> offsets_{};
};

}  // namespace sapper
