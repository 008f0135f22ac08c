// One on/off switch of the settings screen: a background that shows while it is on and a knob
// that sits right when on and left when off.
#pragma once

#include <string>

#include "platform/element.h"

namespace sapper {

class Tweener;

class SettingsSwitch {
  public:
    static constexpr float kOnX = 15.0f;
    static constexpr double kSlideSeconds = 0.2;

    // "settings/<name>/background" and "settings/<name>/knob"; off, the knob sits at offX.
    SettingsSwitch(ui::ElementRegistry& registry, const std::string& name, float offX,
                   Tweener& tweener);
    ~SettingsSwitch();
    SettingsSwitch(const SettingsSwitch&) = delete;
    SettingsSwitch& operator=(const SettingsSwitch&) = delete;

    // At once, as a stored setting is shown at start-up.
    void Show(bool on);
    // The knob slides and the background fades over kSlideSeconds, easing in and out.
    void Animate(bool on);

    ui::Element img;  // the background
    ui::Element rt;   // the knob
    const float offX;

  private:
    void Stop();

    Tweener& tweener_;
};

}  // namespace sapper
