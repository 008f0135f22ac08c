// Filling the event summary.
#include "calendar/event_complete_manager.h"

#include <string>

#include "calendar/event_dates.h"
#include "platform/preferences_store.h"

namespace sapper {

// Fills the event's summary from stored values each time it is shown; hiding it reads nothing and
// leaves the texts as they were.
EventCompleteManager::EventCompleteManager(ui::ElementRegistry& registry,
                                           const PreferencesStore& prefs)
    : panel(registry, "event/complete", {.active = false}),
      duration(registry, "event/complete/duration"),
      fails(registry, "event/complete/fails"),
      prefs_(prefs) {}

void EventCompleteManager::Show(bool show) {
    if (show) {
        const auto start = ReadStamp(prefs_.GetString("EventStartDate"));
        const auto end = ReadStamp(prefs_.GetString("EventEndDate"));
        // Both stamps must read before they are subtracted. From 2026-12-24T10:00:00 to
        // 2026-12-27T15:30:00 is 77.5 hours, shown as "3d 5h".
        duration.SetText(start && end ? DaysHoursText(ToLocalMs(*end) - ToLocalMs(*start)) : "");
        fails.SetText(std::to_string(prefs_.GetInt("EventFails")));
    }
    panel.SetActive(show);
}

}  // namespace sapper
