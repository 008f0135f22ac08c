// Steps are counted in 60ths of a second, so the motion keeps its pace at any frame rate.
#include "presentation/fx_motion.h"

#include <cmath>

namespace sapper {

namespace {

float Sixtieths(double dt) {
    return static_cast<float>(dt * 60.0);
}

}  // namespace

void win_particles::Update(double dt) {
    // The canvas runs down where the design ran up.
    element_.SetPosition({0.0f, -velocity * kUnit});
    velocity += kGain * Sixtieths(dt);
}

DynamicBackground::DynamicBackground(ui::ElementRegistry& registry, const std::string& path,
                                     float width)
    : layers{{{ui::Element(registry, path + "/0/0"), ui::Element(registry, path + "/0/1")},
              {ui::Element(registry, path + "/1/0"), ui::Element(registry, path + "/1/1")}}},
      width_(width) {
    for (auto& layer : layers) {
        for (ui::Element& copy : layer) copy.SetSize({width_, copy.size().y});
    }
    Place();
}

void DynamicBackground::Update(double dt) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        offsets_[i] -= kSpeeds[i] * Sixtieths(dt);
        if (width_ > 0) offsets_[i] = std::fmod(offsets_[i], width_);
    }
    Place();
}

void DynamicBackground::Place() {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        layers[i][0].SetPosition({offsets_[i], 0.0f});
        layers[i][1].SetPosition({offsets_[i] + width_, 0.0f});
    }
}

}  // namespace sapper
