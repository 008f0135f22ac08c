// The home screen's event button: its countdown to the event's end, every frame.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/element.h"

namespace sapper {

class Clock;

class EventButtonManager {
  public:
    EventButtonManager(ui::ElementRegistry& registry, const Clock& clock);

    // The time left until endMs (local milliseconds), none while no event runs.
    void Update(std::optional<std::int64_t> endMs);

    ui::Element timeUntil;  // "home/event/countdown"

  private:
    const Clock& clock_;
};

}  // namespace sapper
