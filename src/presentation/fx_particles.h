// Sparkles thrown out of an effect: the won day's stars and the won month's trophy particles.
// Each starts at a random scale, turn, spin and drift, drifts and fades every frame and goes once
// transparent. They live on an effect layer, so the shell draws them with nothing of their own.
#pragma once

#include <string>
#include <vector>

#include "platform/effect_layer.h"
#include "platform/random.h"

namespace sapper {

// The look of one kind of particle and how much opacity it loses in a 60th of a second.
struct ParticleKind {
    std::string sprite;
    float size = 48.0f;
    float fadePerFrame = 0.04f;
};

// starParticle and trophyParticle.
ParticleKind StarParticle();
ParticleKind TrophyParticle();

class Particles {
  public:
    // Layer units for one unit of the drift: the design's drift is in world units.
    static constexpr float kUnit = 100.0f;

    Particles(EffectLayer& layer, std::int32_t seed) : layer_(layer), random_(seed) {}

    // count particles of kind at `at` (the layer's own units), above everything else of the layer.
    void Fire(Vec2 at, int count, const ParticleKind& kind);
    // Per frame: drift, spin and fade; a particle that turns transparent goes.
    void Update(double dt);
    void Clear();
    int Live() const { return static_cast<int>(live_.size()); }

  private:
    struct Particle {
        ui::Element* element = nullptr;
        Vec2 drift;         // layer units per 60th of a second
        float spin = 0.0f;  // degrees a second
        float fade = 0.0f;
    };

    EffectLayer& layer_;
    // Their own draws: decoration never moves the game's.
    Random random_;
    std::vector<Particle> live_;
};

}  // namespace sapper
