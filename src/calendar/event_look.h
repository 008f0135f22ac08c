// The elements an event theme paints: the events page's header, background and particles, the
// home screen's event card, the game's event art and the summary's title. No event: the default
// panel covers the page.
#pragma once

#include <string>

#include "calendar/event_assets_manager.h"
#include "platform/element.h"

namespace sapper {

class Localisation;

class EventLook {
  public:
    EventLook(ui::ElementRegistry& registry, const Localisation& localisation);

    // EventAssets: the theme's texts, sprites, colours and particle effect.
    void Apply(const EventAssetsManager& assets, EventAssetsManager::Events event);
    // The texts again in the current language.
    void Relabel();
    bool Running() const { return !EventDefaultPanel.active(); }
    EventAssetsManager::particleFX Effect() const { return effect_; }

    ui::Element EventDefaultPanel;          // "event/default"
    ui::Element EventDefaultHeaderTextObj;  // "event/defaultHeader"
    ui::Element EventHeaderTextObj;         // "event/header"
    ui::Element EventEndsInObj;             // "event/endsIn"
    ui::Element EventHeaderText;            // "event/header/name"
    ui::Element EventHeaderImage;           // "event/header/background"
    ui::Element EventLip;                   // "event/lip"
    ui::Element EventBGImage;               // "event/background"
    ui::Element EventBgColour;              // "event/backgroundColour"
    ui::Element EventTopImage;              // "event/top"
    ui::Element EventBottomImage;           // "event/bottom"
    ui::Element EventGameTopImage;          // "game/eventTop"
    ui::Element EventGameBottomImage;       // "game/eventBottom"
    ui::Element EventHomeText;              // "home/event/name"
    ui::Element EventHomeIconImage;         // "home/event/icon"
    ui::Element EventCompleteImage;         // "event/complete/image"
    ui::Element EventCompletePanelText;     // "event/complete/title"
    ui::Element EventSnow;                  // "event/fx/snow"
    ui::Element EventFog;                   // "event/fx/fog"
    ui::Element EventFireflies;             // "event/fx/fireflies"
    // Has a place among the particles, and no theme shows it.
    ui::Element FallingLeaves;  // "event/fx/leaves"

    // The running event's name key; empty while none runs.
    std::string EventString;

  private:
    const Localisation& localisation_;
    EventAssetsManager::particleFX effect_ = EventAssetsManager::None;
};

}  // namespace sapper
