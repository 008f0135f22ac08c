// An event level won: the win panel, the medal and its count, the medal page with its coins,
// and the summary once gold is reached.
#include "calendar/event_dates.h"
#include "calendar/event_games.h"
#include "calendar/event_manager.h"
#include "platform/localisation.h"
#include "platform/preferences_store.h"
#include "platform/scheduler.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"

namespace sapper {

namespace {

// What winning a medal level does, by the level's medal.
struct MedalFacts {
    EventMedalKind kind;
    const char* name;
    int bronze, silver, gold;  // the change to the counts
    const char* title;
    const char* body;
    const char* sprite;
    // A member pointer, called on economy_ when the medal page opens, not when the level is won.
    void (GameEconomy::*pay)();
};

// Each later medal takes back the one before it. Counts of 2 bronze, 0 silver and 1 gold become
// 3/0/1 at bronze, 2/1/1 at silver and 2/0/2 at gold, so a finished event adds a single gold.
constexpr MedalFacts kMedals[] = {
    {EventMedalKind::Bronze, "bronze", 1, 0, 0, "BRONZE_LEVEL", "EVENT_KEEP_GOING",
     "medalBronzeSprite", &GameEconomy::WinEventBronzeCoins},
    {EventMedalKind::Silver, "silver", -1, 1, 0, "SILVER_LEVEL", "EVENT_KEEP_GOING",
     "medalSilverSprite", &GameEconomy::WinEventSilverCoins},
    {EventMedalKind::Gold, "gold", 0, -1, 1, "GOLD_LEVEL", "EVENT_CONGRATS", "medalGoldSprite",
     &GameEconomy::WinEventGoldCoins},
};

// Null for a level without a medal, which SetupWinPanel uses to tell the two cases apart.
const MedalFacts* FactsOf(EventMedalKind kind) {
    for (const MedalFacts& facts : kMedals) {
        if (facts.kind == kind) return &facts;
    }
    return nullptr;
}

// Looks up by the text in eventMedal, since the medal page opens later, when currentButton may
// already point at the next level. "na" has no row and gives null.
const MedalFacts* FactsNamed(std::string_view name) {
    for (const MedalFacts& facts : kMedals) {
        if (name == facts.name) return &facts;
    }
    return nullptr;
}

}  // namespace

// Has to run while currentButton still points at the level just won, because Initialise moves it
// on.
void EventManager::SetupWinPanel() {
    EventDayButton* day = Current();
    if (!day) return;
    if (const MedalFacts* facts = FactsOf(day->eventMedal)) {
        eventMedal = facts->name;
        // The counts change at once, while the coins wait for MedalScreen.
        UpdateMedalCount(facts->bronze, facts->silver, facts->gold);
        medalWon = true;
    } else {
        eventMedal = "na";
    }
    winEventPanel.Initialise(day->eventMedal, LevelText("EVENT_NA", CurrentLevel()));
    // The end is stamped by the first clear of the last level only.
    if (currentButton == DayCount() - 1 && !prefs_.HasKey("EventEndDate")) {
        // EventStarted deletes this key for a new event, which lets the next ladder stamp its own
        // end.
        prefs_.SetString("EventEndDate", StampText(clock_.Now()));
    }
}

// Takes changes, not totals. The group holds the writes together, so a step from bronze to silver
// is one update of both counts.
void EventManager::UpdateMedalCount(int bronze, int silver, int gold) {
    const std::pair<const char*, int> changes[] = {
        {"EventBronzeMedals", bronze}, {"EventSilverMedals", silver}, {"EventGoldMedals", gold}};
    PreferencesGroup group(prefs_);
    for (const auto& [key, change] : changes) {
        if (change != 0) prefs_.SetInt(key, prefs_.GetInt(key) + change);
    }
}

void EventManager::MedalScreen() {
    if (const MedalFacts* facts = FactsNamed(eventMedal)) {
        medalAnimTitle.SetText(localisation_.Text(facts->title));
        medalAnimBody.SetText(localisation_.Text(facts->body));
        medalAnimImage.SetSprite(facts->sprite);
        (economy_.*(facts->pay))();
        // The button and its spacer follow the same answer, so the layout leaves no gap when there
        // is no offer.
        const bool offer = games_.OfferEventCoinMultiplier();
        economy_.winEventRewardButton.SetActive(offer);
        economy_.winEventSpacer.SetActive(offer);
    }
    // Disarms any other callback that Initialise queued for the same medal.
    medalWon = false;
    sound_.MedalAward();
    games_.Go("trans_home_medal");
}

void EventManager::CheckComplete() {
    // Gold belongs to the last level, so this is the end of the ladder.
    if (eventMedal != "gold") return;
    scheduler_.After(kCompleteDelay, [this] {
        analytics_.EventGameComplete(look.EventString);
        sound_.DialogShow();
        games_.Go("trans_event_complete");
        eventCompleteManager.Show(true);
    });
}

void EventManager::HideComplete() {
    // A repeated press finds the panel closed and does not replay the transition.
    if (!eventCompleteManager.panel.active()) return;
    eventCompleteManager.Show(false);
    games_.Go("trans_complete_event");
}

}  // namespace sapper
