// The motion is counted in 60ths of a second rather than frames, so a slower frame rate (battery
// saving) neither stretches the burst nor slows it down.
#include "presentation/fx_particles.h"

#include <algorithm>

namespace sapper {

namespace {

constexpr float kReferenceFrame = 1.0f / 60.0f;
constexpr int kAbove = 100;
// Below this a particle counts as transparent: the frames' sum of fades lands a hair off zero.
constexpr float kTransparent = 0.001f;

}  // namespace

ParticleKind StarParticle() {
    return {.sprite = "star", .size = 44.0f, .fadePerFrame = 0.04f};
}

ParticleKind TrophyParticle() {
    return {.sprite = "star", .size = 56.0f, .fadePerFrame = 0.01f};
}

void Particles::Fire(Vec2 at, int count, const ParticleKind& kind) {
    for (int i = 0; i < count; ++i) {
        const float scale = random_.Range(0.5f, 1.2f);
        const float turn = random_.Range(-360.0f, 360.0f);
        const float spin = random_.Range(-100.0f, 100.0f);
        const Vec2 drift{random_.Range(-0.05f, 0.05f) * kUnit,
                         random_.Range(-0.05f, 0.05f) * kUnit};
        ui::Element& element = layer_.Spawn({.scale = {scale, scale},
                                             .rotation = turn,
                                             .position = at,
                                             .size = {kind.size, kind.size},
                                             .sprite = kind.sprite,
                                             .order = kAbove});
        live_.push_back({&element, drift, spin, kind.fadePerFrame});
    }
}

void Particles::Update(double dt) {
    if (live_.empty()) return;
    const float frames = static_cast<float>(dt) / kReferenceFrame;
    for (Particle& p : live_) {
        ui::Element& e = *p.element;
        e.SetPosition(e.position() + p.drift * frames);
        e.SetRotation(e.rotation() + p.spin * static_cast<float>(dt));
        e.SetAlpha(std::max(0.0f, e.alpha() - p.fade * frames));
        if (e.alpha() <= kTransparent) e.SetActive(false);
    }
    std::erase_if(live_, [](const Particle& p) { return !p.element->active(); });
}

void Particles::Clear() {
    for (Particle& p : live_) p.element->SetActive(false);
    live_.clear();
}

}  // namespace sapper
