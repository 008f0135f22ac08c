// Applying the event keys of the remote configuration.
#include "calendar/remote_config_manager.h"

#include <string>

#include "calendar/event_dates.h"
#include "platform/remote_config.h"

namespace sapper {

// Turns a fetched configuration into at most one eventStarted_ call, made only after the flag, the
// theme name, the end date and the theme's home icon have each passed their check.
RemoteConfigManager::RemoteConfigManager(const EventAssetsManager& assets,
                                         EventStarted eventStarted)
    : assets_(assets), eventStarted_(std::move(eventStarted)) {}

void RemoteConfigManager::ApplyRemoteSettings(const RemoteConfig& response) const {
    if (!response.GetBool("EventStarted", false)) return;
    const std::string endDate = response.GetString("EndDate", "");
    const auto event = EventAssetsManager::FromName(response.GetString("Event", ""));
    if (!event) return;
    const auto date = ParseEventEndDate(endDate);
    // The date is tested first; a theme whose home icon sprite is empty starts no event either.
    if (!date || assets_.GetHomeIconSprite(*event).empty()) return;
    eventStarted_(*date, endDate, *event);
}

}  // namespace sapper
