// Markers an element shows or hides as a whole: a tab's badge (Notify) and a settings row's tick
// (ticktoggle).
#pragma once

#include <string>

#include "platform/element.h"

namespace sapper {

class Notify {
  public:
    Notify(ui::ElementRegistry& registry, std::string path)
        : marker(registry, std::move(path), {.active = false}) {}

    void Show(bool show) { marker.SetActive(show); }
    bool active() const { return marker.active(); }

    ui::Element marker;
};

class ticktoggle {
  public:
    // Hidden at first whatever `look` says.
    ticktoggle(ui::ElementRegistry& registry, std::string path, ui::ElementState look = {})
        : tick(registry, std::move(path), Hidden(std::move(look))) {}

    void TurnOnTick() { tick.SetActive(true); }
    void TurnOffTick() { tick.SetActive(false); }
    bool active() const { return tick.active(); }
    const std::string& path() const { return tick.path(); }

    ui::Element tick;

  private:
    static ui::ElementState Hidden(ui::ElementState look) {
        look.active = false;
        return look;
    }
};

}  // namespace sapper
