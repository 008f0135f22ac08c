// The awards page: its two tabs, the trophy collection and the panel of event medals with the
// number of events finished at bronze, silver and gold.
#pragma once

#include "calendar/collection_manager.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class PreferencesStore;

class EventAwardPanelManager {
  public:
    EventAwardPanelManager(ui::ElementRegistry& registry, const PreferencesStore& prefs);
    // Fills the three counts from the store, then shows or hides the panel.
    void Show(bool show);

    ui::Element panel;  // "awards/medals"
    // Each count's colour is its medal's.
    ui::Element bronzeCount;  // "awards/medals/bronze"
    ui::Element silverCount;  // "awards/medals/silver"
    ui::Element goldCount;    // "awards/medals/gold"

  private:
    const PreferencesStore& prefs_;
};

class AwardManager {
  public:
    // Registers "AwardManager.<Operation>" for the two tabs and Show.
    AwardManager(ui::ElementRegistry& registry, CollectionManager& collection,
                 EventAwardPanelManager& medals, Actions& actions);

    void Show(bool show);
    // Shown on the collection, laid out with that month won and scrolled to it.
    void ShowWonMonth(int year, int month);
    void SetCollectionOn(bool collection);
    // The collection tab: shown as it was laid out last.
    void DailyAwards();
    // The medal tab.
    void EventAwards();

    ui::Element page;              // "awards/page"
    ui::Element collectionTabOn;   // "awards/tab/collection/on"
    ui::Element collectionTabOff;  // "awards/tab/collection/off"
    ui::Element eventTabOn;        // "awards/tab/events/on"
    ui::Element eventTabOff;       // "awards/tab/events/off"
    ui::Element dailyAwardsTab;    // "awards/dailyTab"
    ui::Element eventAwardsTab;    // "awards/eventTab"

  private:
    // The tab marks and the two tabs' containers.
    void MarkTabs(bool collection);

    CollectionManager& collectionManager_;
    EventAwardPanelManager& eventAwardManager_;
};

}  // namespace sapper
