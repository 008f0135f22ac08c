// The game-flow side of events: an announced event and its look on the game screen, leaving the
// level-won panel for the ladder, the medal page's end and the events tab.
#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/preferences_store.h"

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

void GameUI::WinEventContinueButton() {
    if (!events.winEventPanel.panel.active()) return;
    GoWinEventToEvents();
}

void GameUI::GoWinEventToEvents() {
    // The level's record now holds 100.
    SaveGame();
    events.winEventPanel.Show(false);
    SetUpHomePanel();
    events.Initialise();
    events.Show(true);
    navigator.Go("trans_winevent_event");
}

void GameUI::GoMedalToHome() {
    events.HideMedal();
}

void GameUI::TabEvents() {
    events.Initialise();
    events.EventWelcome();
    if (prefs_.GetInt("EventNotify") == 1) {
        events.eventNotify.SetActive(false);
        prefs_.SetInt("EventNotify", 0);
    }
    events.Show(true);
    events.ScrollForTab();
}

void GameUI::RegisterEventActions(Actions& actions) {
    const std::pair<const char*, void (GameUI::*)()> plain[] = {
        {"WinEventContinueButton", &GameUI::WinEventContinueButton},
        {"GoWinEventToEvents", &GameUI::GoWinEventToEvents},
        {"GoMedalToHome", &GameUI::GoMedalToHome},
        {"CheckEventComplete", &GameUI::CheckEventComplete},
        {"TabEvents", &GameUI::TabEvents},
        {"UpdateEventScrollPos", &GameUI::UpdateEventScrollPos},
    };
    for (const auto& [name, op] : plain) {
        actions.Register(std::string("GameUI.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

}  // namespace sapper
