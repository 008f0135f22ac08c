// The outside world as the scene receives it: every interface, by reference.
#pragma once

#include "platform/app_info.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/game_services.h"
#include "platform/haptics.h"
#include "platform/layout.h"
#include "platform/links.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/preferences_store.h"
#include "platform/publisher_kit.h"
#include "platform/remote_config.h"
#include "platform/review.h"

namespace sapper {

// Bundles references to the services and owns none of them, so each must outlive this struct and
// its copies. References have to be bound when the struct is created and cannot be pointed
// elsewhere later; a copy shares the same services. Those held as const can only be called through
// their const methods.
struct Platform {
    PreferencesStore& prefs;
    const Clock& clock;
    const Log& log;
    const AppInfo& appInfo;
    Audio& audio;
    Haptics& haptics;
    const Network& network;
    Links& links;
    PublisherKit& publisher;
    const RemoteConfig& remoteConfig;
    GameServices& gameServices;
    Review& review;
    const Layout& layout;
    Localisation& localisation;
    Display& display;
};

}  // namespace sapper
