// Showing and sliding a settings switch.
#include "flow/settings_switch.h"

#include <utility>

#include "platform/tweener.h"

namespace sapper {

// Draws one switch as a knob position and a background alpha, either set at once or tweened. Both
// ways first stop the running tweens, so an older slide cannot overwrite the newer state.
SettingsSwitch::SettingsSwitch(ui::ElementRegistry& registry, const std::string& name, float offX,
                               Tweener& tweener)
    : img(registry, "settings/" + name + "/background"),
      rt(registry, "settings/" + name + "/knob", {.position = {kOnX, 0.0f}}),
      offX(offX),
      tweener_(tweener) {}

SettingsSwitch::~SettingsSwitch() {
    // The tweens are keyed by the addresses of these two elements, so they must end before the
    // elements do.
    Stop();
}

void SettingsSwitch::Stop() {
    tweener_.KillTarget(&img);
    tweener_.KillTarget(&rt);
}

void SettingsSwitch::Show(bool on) {
    Stop();
    img.SetAlpha(on ? 1.0f : 0.0f);
    rt.SetPosition({on ? kOnX : offX, 0.0f});
}

void SettingsSwitch::Animate(bool on) {
    Stop();
    tweener_.Play(
        std::move(MoveTo(rt, {on ? kOnX : offX, 0.0f}, kSlideSeconds).SetEase(Ease::InOutSine)));
    tweener_.Play(std::move(FadeTo(img, on ? 1.0f : 0.0f, kSlideSeconds).SetEase(Ease::InOutSine)));
}

}  // namespace sapper
