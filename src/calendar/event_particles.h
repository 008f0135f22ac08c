// The theme's particles over the events page: snow falling, fog drifting, fireflies wandering.
// Their motion is a function of time alone, so they draw on no random numbers of the game.
#pragma once

#include <array>
#include <memory>

#include "calendar/event_assets_manager.h"
#include "platform/element.h"

namespace sapper {

class EventParticles {
  public:
    static constexpr int kCount = 24;

    explicit EventParticles(ui::ElementRegistry& registry);

    // Moves the particles of the effect on by dt; None hides them.
    void Update(double dt, EventAssetsManager::particleFX effect);

    // "event/fx/particle/<i>": position, size, colour and alpha of each.
    std::array<std::unique_ptr<ui::Element>, kCount> particles;

  private:
    double time_ = 0.0;
    EventAssetsManager::particleFX shown_ = EventAssetsManager::None;
};

}  // namespace sapper
