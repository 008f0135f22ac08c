// Switching the awards page between its collection and its medals.
#include "calendar/award_manager.h"

#include <string>

#include "platform/actions.h"
#include "platform/preferences_store.h"

namespace sapper {

// Switches the awards page between the trophy collection and the medal counts. AwardManager drives
// both: MarkTabs sets the tab marks and containers from one flag, and its callers then update the
// collection or the medal panel to match. The medal counts are read from the store on each Show of
// their panel, so they are current whenever it opens.
EventAwardPanelManager::EventAwardPanelManager(ui::ElementRegistry& registry,
                                               const PreferencesStore& prefs)
    : panel(registry, "awards/medals", {.active = false}),
      bronzeCount(registry, "awards/medals/bronze", {.color = Color::Hex(0xCD7F45), .text = "0"}),
      silverCount(registry, "awards/medals/silver", {.color = Color::Hex(0xC3CAD4), .text = "0"}),
      goldCount(registry, "awards/medals/gold", {.color = Color::Hex(0xF2C23A), .text = "0"}),
      prefs_(prefs) {}

void EventAwardPanelManager::Show(bool show) {
    bronzeCount.SetText(std::to_string(prefs_.GetInt("EventBronzeMedals")));
    silverCount.SetText(std::to_string(prefs_.GetInt("EventSilverMedals")));
    goldCount.SetText(std::to_string(prefs_.GetInt("EventGoldMedals")));
    panel.SetActive(show);
}

AwardManager::AwardManager(ui::ElementRegistry& registry, CollectionManager& collection,
                           EventAwardPanelManager& medals, Actions& actions)
    : page(registry, "awards/page", {.active = false}),
      collectionTabOn(registry, "awards/tab/collection/on"),
      collectionTabOff(registry, "awards/tab/collection/off", {.active = false}),
      eventTabOn(registry, "awards/tab/events/on", {.active = false}),
      eventTabOff(registry, "awards/tab/events/off"),
      dailyAwardsTab(registry, "awards/dailyTab"),
      eventAwardsTab(registry, "awards/eventTab", {.active = false}),
      collectionManager_(collection),
      eventAwardManager_(medals) {
    // The handlers capture this, so the manager must stay at its address for as long as Actions
    // can call them.
    actions.Register("AwardManager.DailyAwards", [this] { DailyAwards(); });
    actions.Register("AwardManager.EventAwards", [this] { EventAwards(); });
    actions.Register("AwardManager.Show", [this](const ActionArg& arg) { Show(arg.Int() != 0); });
}

void AwardManager::Show(bool show) {
    page.SetActive(show);
    // Opening starts on the collection tab; closing leaves the tabs as they were.
    if (show) SetCollectionOn(true);
}

// Sets the tabs and medals as SetCollectionOn(true) does, but calls ShowTrophy with the month in
// place of the collection's plain Show.
void AwardManager::ShowWonMonth(int year, int month) {
    page.SetActive(true);
    MarkTabs(true);
    collectionManager_.ShowTrophy(true, year, month);
    eventAwardManager_.Show(false);
}

void AwardManager::MarkTabs(bool collection) {
    collectionTabOn.SetActive(collection);
    collectionTabOff.SetActive(!collection);
    eventTabOn.SetActive(!collection);
    eventTabOff.SetActive(collection);
    dailyAwardsTab.SetActive(collection);
    eventAwardsTab.SetActive(!collection);
}

void AwardManager::SetCollectionOn(bool collection) {
    MarkTabs(collection);
    collectionManager_.Show(collection);
    eventAwardManager_.Show(!collection);
}

void AwardManager::DailyAwards() {
    MarkTabs(true);
    // The panel is activated directly because going through collectionManager_.Show would not keep
    // the last layout.
    collectionManager_.panel.SetActive(true);
    eventAwardManager_.Show(false);
}

// The collection's own panel flag is left alone here; MarkTabs turns off the container of that
// tab.
void AwardManager::EventAwards() {
    MarkTabs(false);
    eventAwardManager_.Show(true);
}

}  // namespace sapper
