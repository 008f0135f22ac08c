// Painting the event theme.
#include "calendar/event_look.h"

#include "platform/localisation.h"

namespace sapper {

namespace {

// Puts one event's theme on elements spread over several screens. Until Apply runs, the default
// panel and header stay up and the event's own header, countdown and particle elements start
// hidden by this state. Apply swaps the two sets, paints every themed element from the assets and
// keeps the name key and the effect for later readers. Relabel turns the stored key into text, so
// a language change needs no second Apply.
const ui::ElementState kHidden{.active = false};

}  // namespace

EventLook::EventLook(ui::ElementRegistry& registry, const Localisation& localisation)
    : EventDefaultPanel(registry, "event/default"),
      EventDefaultHeaderTextObj(registry, "event/defaultHeader"),
      EventHeaderTextObj(registry, "event/header", kHidden),
      EventEndsInObj(registry, "event/endsIn", kHidden),
      EventHeaderText(registry, "event/header/name"),
      EventHeaderImage(registry, "event/header/background"),
      EventLip(registry, "event/lip"),
      EventBGImage(registry, "event/background"),
      EventBgColour(registry, "event/backgroundColour"),
      EventTopImage(registry, "event/top"),
      EventBottomImage(registry, "event/bottom"),
      EventGameTopImage(registry, "game/eventTop"),
      EventGameBottomImage(registry, "game/eventBottom"),
      EventHomeText(registry, "home/event/name"),
      EventHomeIconImage(registry, "home/event/icon", {.sprite = "event_icon_none"}),
      EventCompleteImage(registry, "event/complete/image"),
      EventCompletePanelText(registry, "event/complete/title"),
      EventSnow(registry, "event/fx/snow", kHidden),
      EventFog(registry, "event/fx/fog", kHidden),
      EventFireflies(registry, "event/fx/fireflies", kHidden),
      FallingLeaves(registry, "event/fx/leaves", kHidden),
      localisation_(localisation) {
    // EventString is still empty here, so the first labels come from "EVENT_TITLE".
    Relabel();
}

void EventLook::Apply(const EventAssetsManager& assets, EventAssetsManager::Events event) {
    // Running() reads this panel's active flag, so hiding it is also what marks an event as
    // running.
    EventDefaultPanel.SetActive(false);
    EventDefaultHeaderTextObj.SetActive(false);
    EventHeaderTextObj.SetActive(true);
    EventEndsInObj.SetActive(true);
    // Must be stored before the Relabel call below, which looks the name up by this key.
    EventString = std::string(assets.GetEventString(event));
    EventHeaderText.SetColor(assets.GetEventHeaderTextColour(event));
    EventHomeIconImage.SetSprite(assets.GetHomeIconSprite(event));
    EventCompleteImage.SetSprite(assets.GetHomeIconSprite(event));
    EventHeaderImage.SetColor(assets.GetEventHeaderBGColour(event));
    EventLip.SetColor(assets.GetEventHeaderBGColour(event));
    EventBGImage.SetSprite(assets.GetBGSprite(event));
    EventBgColour.SetColor(assets.GetEventBGColour(event));
    EventTopImage.SetSprite(assets.GetTopSprite(event));
    EventGameTopImage.SetSprite(assets.GetTopSprite(event));
    EventBottomImage.SetSprite(assets.GetBottomSprite(event));
    EventGameBottomImage.SetSprite(assets.GetBottomSprite(event));
    const auto fx = assets.GetEventParticleFX(event);
    // Kept because the particles are moved frame by frame, long after the theme was applied.
    effect_ = fx;
    // Each flag is set from the same value, so a change of theme switches the previous effect off,
    // and an effect without an element here leaves all three off.
    EventFireflies.SetActive(fx == EventAssetsManager::Fireflies);
    EventFog.SetActive(fx == EventAssetsManager::Fog);
    EventSnow.SetActive(fx == EventAssetsManager::Snow);
    Relabel();
}

void EventLook::Relabel() {
    // Without an event the card names the page.
    const std::string name = localisation_.Text(EventString.empty() ? "EVENT_TITLE" : EventString);
    EventHomeText.SetText(name);
    EventHeaderText.SetText(name);
    EventCompletePanelText.SetText(name + " " + localisation_.Text("COMPLETE"));
}

}  // namespace sapper
