// The panel a won event level shows: the theme's icon, the congratulation, and two rays that
// turn while it shows.
#pragma once

#include <string_view>

#include "calendar/event_day_button.h"
#include "platform/element.h"

namespace sapper {

class WinEventPanelManager {
  public:
    static constexpr float kRaysDegreesPerSecond = 10.0f;

    explicit WinEventPanelManager(ui::ElementRegistry& registry);

    // Every medal shows the theme's icon (medalNone); the medal itself waits for the medal page.
    void Initialise(EventMedalKind eventMedal, std::string_view congratsString);
    // Per frame: the rays turn while the panel shows.
    void Update(double dt, bool shown);

    ui::Element medal;      // "event/win/medal"
    ui::Element congrats;   // "event/win/congrats"
    ui::Element raysLeft;   // "event/win/rays/0", turning back
    ui::Element raysRight;  // "event/win/rays/1", turning forward
    // The sprite of the theme's icon, set when a theme is applied.
    std::string medalNone = "event_icon_none";
};

}  // namespace sapper
