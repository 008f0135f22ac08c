// The theme's particles over the events page: snow falling, fog drifting, fireflies wandering,
// on the "event" effect layer. Their motion is a function of time alone, so they draw on no
// random numbers of the game.
#pragma once

#include <array>

#include "calendar/event_assets_manager.h"
#include "platform/effect_layer.h"

namespace sapper {

class EventParticles {
  public:
    static constexpr int kCount = 24;

    explicit EventParticles(ui::ElementRegistry& registry);

    // Moves the particles of the effect on by dt; None hides them.
    void Update(double dt, EventAssetsManager::particleFX effect);

    EffectLayer layer;  // "fx/event/<i>"
    std::array<ui::Element*, kCount> particles{};

  private:
    double time_ = 0.0;
    EventAssetsManager::particleFX shown_ = EventAssetsManager::None;
};

}  // namespace sapper
