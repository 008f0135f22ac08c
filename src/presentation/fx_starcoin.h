// The won-day effect: a gold star pops up over the day's cell, throws out its sparkles with the
// calendar's tick and haptic, settles, fades and goes. Its animation calls FireParticles, SFX and
// Destroy, which are also the actions "Starcoin.<Operation>".
#pragma once

#include "platform/tweener.h"
#include "presentation/fx_particles.h"

namespace sapper {

class Actions;
class SoundManager;

class Starcoin {
  public:
    static constexpr int kParticles = 30;
    static constexpr double kFireAt = 0.35;
    static constexpr double kLength = 2.0;

    Starcoin(EffectLayer& layer, Tweener& tweener, SoundManager& sound, Actions& actions);
    Starcoin(const Starcoin&) = delete;
    Starcoin& operator=(const Starcoin&) = delete;

    // From the start, centred on `at` (the layer's units).
    void Play(Vec2 at, float size);
    void FireParticles();
    void SFX();
    void Destroy();
    // Per frame: the sparkles.
    void Update(double dt) { particles_.Update(dt); }

    bool Live() const { return star.active(); }

    ui::Element& star;

  private:
    Tweener& tweener_;
    SoundManager& sound_;
    Particles particles_;
};

}  // namespace sapper
