// One level cell of the events page: its state on the ladder (locked, unlocked, complete), the
// progress ring of its saved game, and the medal it awards.
#pragma once

#include <string>

#include "platform/element.h"

namespace sapper {

class PreferencesStore;

enum class EventDayState { Locked = 0, Unlocked = 1, Complete = 2 };
enum class EventMedalKind { NA = 0, Bronze = 1, Silver = 2, Gold = 3 };

class EventDayButton {
  public:
    // The cell of index; "event/level/<index>" and its parts.
    EventDayButton(ui::ElementRegistry& registry, const PreferencesStore& prefs, int index,
                   EventMedalKind medal);

    // Paints the cell of the 1-based level from its saved record.
    void InitialiseEventDay(int level);
    void UnlockEventDay();
    // The current cell carries the highlight that invites a press.
    void SetCurrent(bool current) { highlight.SetActive(current); }

    int m_dayIdx = 0;
    EventDayState eventDayState = EventDayState::Locked;
    EventMedalKind eventMedal;
    float prop = 0.0f;
    bool isPlayable = false;

    ui::Element backgroundImage;  // the cell, its state sprite; interactable while playable
    ui::Element buttonText;       // the level number
    ui::Element buttonImage;      // the progress ring
    ui::Element medalImage;
    ui::Element highlight;

  private:
    const PreferencesStore& prefs_;
};

}  // namespace sapper
