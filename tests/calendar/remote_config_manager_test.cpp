// The remote configuration's event keys: only a started event with a theme and an exact end
// date is announced.
#include "calendar/remote_config_manager.h"

#include <gtest/gtest.h>

#include <optional>

#include "fakes/fakes.h"

namespace sapper {
namespace {

// Each case fills a fake configuration, hands it to a `RemoteConfigManager` and notes what its
// callback receives. The callback runs inside `ApplyRemoteSettings`, so the result can be checked
// as soon as that returns. An empty `announced` means the callback is expected not to run.
struct Case {
    bool started;
    const char* endDate;
    const char* event;
    std::optional<EventAssetsManager::Events> announced;
};

TEST(RemoteConfigManager, AnnouncesOnlyAStartedEventWithAThemeAndAnExactEndDate) {
    // A theme is accepted by its exact name or by a number, as "1" gives `TripToIreland`. Each
    // refused row differs from the first one in a single field, so the refusal can only come from
    // that field.
    const Case cases[] = {
        {true, "20261231T23:59:59Z", "WildWest", EventAssetsManager::WildWest},
        {true, "20261231T23:59:59Z", "1", EventAssetsManager::TripToIreland},
        {true, "20261231T23:59:59Z", "SpringTime", EventAssetsManager::SpringTime},
        {false, "20261231T23:59:59Z", "WildWest", std::nullopt},
        {true, "20261231T23:59:59Z", "Max", std::nullopt},
        {true, "20261231T23:59:59Z", "3", std::nullopt},
        {true, "20261231T23:59:59Z", "wildwest", std::nullopt},
        {true, "20261231T23:59:59Z", "", std::nullopt},
        {true, "2026-12-31T23:59:59Z", "WildWest", std::nullopt},
        {true, "", "WildWest", std::nullopt},
    };
    const EventAssetsManager assets;
    for (const Case& c : cases) {
        FakeRemoteConfig config;
        config.bools["EventStarted"] = c.started;
        config.strings["EndDate"] = c.endDate;
        config.strings["Event"] = c.event;
        // Declared inside the loop, so an announcement from one row cannot carry over into the
        // next.
        std::optional<EventAssetsManager::Events> announced;
        std::string text;
        RemoteConfigManager manager(assets, [&](const DateTime&, std::string_view endDate,
                                                EventAssetsManager::Events event) {
            announced = event;
            // The view is copied into a string that outlives the callback.
            text = endDate;
        });
        manager.ApplyRemoteSettings(config);
        EXPECT_EQ(announced, c.announced) << c.endDate << " " << c.event;
        if (announced) {
            // The end date is passed on exactly as configured, not rewritten from the parsed date.
            EXPECT_EQ(text, c.endDate);
        }
    }
}

TEST(RemoteConfigManager, MissingKeysAnnounceNothing) {
    const EventAssetsManager assets;
    bool announced = false;
    RemoteConfigManager manager(assets, [&](const DateTime&, std::string_view,
                                            EventAssetsManager::Events) { announced = true; });
    // The keys are absent here, not merely false or empty as in the table above.
    manager.ApplyRemoteSettings(FakeRemoteConfig{});
    EXPECT_FALSE(announced);
}

}  // namespace
}  // namespace sapper
