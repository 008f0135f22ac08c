// Painting a level cell from its record.
#include "calendar/event_day_button.h"

#include <algorithm>

#include "board/progress_record.h"
#include "platform/preferences_store.h"

namespace sapper {

namespace {

// Paints one event level's cell from its saved record and its medal. A cell is built locked and
// not interactable; binding it to a level then makes it locked, unlocked or complete. The mere
// presence of a record is what unlocks a level, while its completion sets the ring. A locked cell
// can also be opened in place, which changes the cell but saves nothing.
std::string CellPath(int index) {
    return "event/level/" + std::to_string(index);
}

const char* MedalSprite(EventMedalKind medal) {
    switch (medal) {
        case EventMedalKind::Bronze:
            return "medalBronze";
        case EventMedalKind::Silver:
            return "medalSilver";
        case EventMedalKind::Gold:
            return "medalGold";
        case EventMedalKind::NA:
            break;
    }
    // NA ends up here, outside the switch, so a compiler can still warn when a new medal has no
    // case.
    return "";
}

}  // namespace

EventDayButton::EventDayButton(ui::ElementRegistry& registry, const PreferencesStore& prefs,
                               int index, EventMedalKind medal)
    : m_dayIdx(index),
      eventMedal(medal),
      backgroundImage(registry, CellPath(index), {.sprite = "eventLocked", .interactable = false}),
      buttonText(registry, CellPath(index) + "/number", {.text = std::to_string(index + 1)}),
      buttonImage(registry, CellPath(index) + "/ring", {.fill = 0.0f}),
      medalImage(registry, CellPath(index) + "/medal", {.active = false}),
      highlight(registry, CellPath(index) + "/current", {.active = false}),
      prefs_(prefs) {}

// Levels count from 1 and indexes from 0, so level 5 gets index 4. The element paths stay those of
// the index given at construction.
void EventDayButton::InitialiseEventDay(int level) {
    m_dayIdx = level - 1;
    backgroundImage.SetSprite("eventInProgress");
    buttonText.SetText(std::to_string(level));
    buttonText.SetActive(true);
    buttonImage.SetActive(true);
    isPlayable = false;
    const std::string key = EventRecordKeys(level).progress;
    if (prefs_.HasKey(key)) {
        eventDayState = EventDayState::Unlocked;
        // A record that does not read counts as started with no progress: the level stays
        // playable and its game is rebuilt when continued.
        const auto record = ReadProgressRecord(prefs_.GetString(key));
        const auto p = static_cast<float>(record ? record->completion : 0);
        // A complete level swaps number and ring for its own sprite but stays playable, since
        // isPlayable is set below for every level with a record.
        if (p >= 100) {
            eventDayState = EventDayState::Complete;
            backgroundImage.SetSprite("eventComplete");
            buttonText.SetActive(false);
            buttonImage.SetActive(false);
        }
        // A completion of 60 fills the ring to 0.6; values outside 0 to 100 are held at the ends.
        prop = std::clamp(p / 100.0f, 0.0f, 1.0f);
        buttonImage.SetFill(prop);
        isPlayable = true;
    } else {
        buttonImage.SetFill(0.0f);
        prop = 0.0f;
        eventDayState = EventDayState::Locked;
        backgroundImage.SetSprite("eventLocked");
        buttonText.SetActive(false);
    }
    backgroundImage.SetInteractable(isPlayable);
    // The medal comes from eventMedal, not from the record, so it has to be set before this call
    // to be painted.
    medalImage.SetActive(eventMedal != EventMedalKind::NA);
    medalImage.SetSprite(MedalSprite(eventMedal));
}

// Expects a cell painted as locked: that state hides the number but leaves the ring active and
// prop at 0. Without a stored record, the next InitialiseEventDay locks the cell again.
void EventDayButton::UnlockEventDay() {
    eventDayState = EventDayState::Unlocked;
    backgroundImage.SetSprite("eventInProgress");
    buttonImage.SetFill(0.0f);
    isPlayable = true;
    backgroundImage.SetInteractable(true);
    buttonText.SetActive(true);
}

}  // namespace sapper
