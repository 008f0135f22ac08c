// The level-won panel.
#include "calendar/win_event_panel_manager.h"

#include <cmath>

namespace sapper {

WinEventPanelManager::WinEventPanelManager(ui::ElementRegistry& registry)
    : medal(registry, "event/win/medal"),
      congrats(registry, "event/win/congrats"),
      raysLeft(registry, "event/win/rays/0", {.sprite = "rays"}),
      raysRight(registry, "event/win/rays/1", {.sprite = "rays"}) {}

void WinEventPanelManager::Initialise(EventMedalKind, std::string_view congratsString) {
    medal.SetSprite(medalNone);
    congrats.SetText(congratsString);
}

void WinEventPanelManager::Update(double dt, bool shown) {
    if (!shown) return;
    const auto turn = static_cast<float>(kRaysDegreesPerSecond * dt);
    // Kept within a turn so the angle never loses precision in a long stay.
    raysLeft.SetRotation(std::fmod(raysLeft.rotation() - turn, 360.0f));
    raysRight.SetRotation(std::fmod(raysRight.rotation() + turn, 360.0f));
}

}  // namespace sapper
