// The home countdown.
#include "calendar/event_button_manager.h"

#include "calendar/event_dates.h"
#include "platform/clock.h"

namespace sapper {

// Writes the time left until the event's end, worked out anew from the local clock on each update;
// without an end the label keeps its last text.
EventButtonManager::EventButtonManager(ui::ElementRegistry& registry, const Clock& clock)
    : timeUntil(registry, "home/event/countdown"), clock_(clock) {}

void EventButtonManager::Update(std::optional<std::int64_t> endMs) {
    if (endMs) timeUntil.SetText(DaysHoursText(*endMs - clock_.LocalMs()));
}

}  // namespace sapper
