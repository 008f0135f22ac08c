// Reads the remote configuration's three event keys and, when they announce an event with a
// known theme and an end date of the exact form, starts it.
#pragma once

#include <functional>
#include <string_view>

#include "calendar/event_assets_manager.h"
#include "platform/clock.h"

namespace sapper {

class RemoteConfig;

class RemoteConfigManager {
  public:
    // What an announced event is handed to: the end date, its text as sent, and the theme.
    using EventStarted =
        std::function<void(const DateTime&, std::string_view, EventAssetsManager::Events)>;

    RemoteConfigManager(const EventAssetsManager& assets, EventStarted eventStarted);

    // The end of a configuration fetch. Bad or missing values start no event, silently.
    void ApplyRemoteSettings(const RemoteConfig& response) const;

  private:
    const EventAssetsManager& assets_;
    EventStarted eventStarted_;
};

}  // namespace sapper
