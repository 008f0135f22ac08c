// The game-flow side of events: an announced event and its look on the game screen, and the end
// of the medal page.
#include "flow/game_ui.h"
#include "platform/actions.h"

namespace sapper {

void GameUI::EventStarted(const DateTime& endDate, std::string_view endDateCompare,
                          EventAssetsManager::Events event) {
    events.EventStarted(endDate, endDateCompare);
    EventAssets(event);
}

void GameUI::EventAssets(EventAssetsManager::Events event) {
    events.EventAssets(event);
    session.EventString = events.EventString();
    eventGameBG.SetColor(events.assets.GetEventBGColour(event));
}

void GameUI::RegisterEventActions(Actions& actions) {
    actions.Register("GameUI.CheckEventComplete",
                     std::function<void()>([this] { CheckEventComplete(); }));
}

}  // namespace sapper
