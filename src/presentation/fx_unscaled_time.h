// UnscaledTime: the real time since the scene was loaded, published for the shell's shaders as
// the fill of "shader/UnscaledTime". It publishes only while that element is switched on, so a
// still screen asks for no frames.
#pragma once

#include "platform/clock.h"
#include "platform/element.h"

namespace sapper {

class UnscaledTime {
  public:
    UnscaledTime(ui::ElementRegistry& registry, const Clock& clock)
        : published(registry, "shader/UnscaledTime", {.active = false, .fill = 0.0f}),
          clock_(clock),
          loaded_(clock.RealTime()) {}

    void Update() {
        if (published.active()) published.SetFill(static_cast<float>(clock_.RealTime() - loaded_));
    }

    ui::Element published;

  private:
    const Clock& clock_;
    double loaded_;
};

}  // namespace sapper
