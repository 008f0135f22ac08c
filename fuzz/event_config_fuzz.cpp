// Fuzzes the event configuration as the local kit reads it from the remote values file: for any
// content, an event starts exactly when "EventStarted" is true, "Event" names a theme and
// "EndDate" is a real local time in the form 20261231T23:59:59Z; a started event stores the text
// as sent and every countdown reads whole days and hours.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "calendar/event_assets_manager.h"
#include "calendar/event_dates.h"
#include "fakes/fakes.h"
#include "kit/local_publisher_kit.h"
#include "kit/local_remote_config.h"
#include "platform/element.h"
#include "scene/scene.h"

#include "check.h"

namespace {

using namespace sapper;
using json = nlohmann::json;

// The end date written back in the configuration's form, to compare with the text it came from.
std::string EndDateText(const DateTime& d) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02dT%02d:%02d:%02dZ", d.year, d.month, d.day,
                  d.hour, d.minute, d.second);
    return buffer;
}

// Whether the file announces an event, read straight from its JSON.
bool Announces(const json& root) {
    if (!root.is_object()) return false;
    const auto started = root.find("EventStarted");
    if (started == root.end() || !started->is_boolean() || !started->get<bool>()) return false;
    const auto event = root.find("Event");
    if (event == root.end() || !event->is_string() ||
        !EventAssetsManager::FromName(event->get<std::string>())) {
        return false;
    }
    const auto end = root.find("EndDate");
    if (end == root.end() || !end->is_string()) return false;
    const std::string text = end->get<std::string>();
    const auto date = ParseEventEndDate(text);
    return date && EndDateText(*date) == text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("sapper_event_fuzz_" + std::to_string(getpid()) + ".json");
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    FakePlatform fake;
    fake.clock.Set({.year = 2026, .month = 12, .day = 20, .hour = 10});
    LocalPublisherKit kit(fake.log, file, std::nullopt);
    const LocalRemoteConfig config(kit);
    const Platform base = fake.platform();
    const Platform platform{
        base.prefs,        base.clock,   base.log,    base.appInfo,      base.audio,
        base.haptics,      base.network, base.links,  base.publisher,    config,
        base.gameServices, base.review,  base.layout, base.localisation, base.display};
    Scene scene(platform);
    scene.Start();
    fake.clock.Advance(1.0 / 60);
    scene.Update(1.0 / 60);

    const json root = json::parse(text, nullptr, false);
    const bool announced = fake.prefs.HasKey("endDateKey");
    // A file nested too deep is refused whole by the kit; it announces nothing.
    if (announced) FUZZ_CHECK(Announces(root));
    if (!announced && Announces(root)) FUZZ_CHECK(!fake.log.lines.empty());
    if (announced) {
        FUZZ_CHECK(fake.prefs.GetString("endDateKey") == root.at("EndDate").get<std::string>());
        FUZZ_CHECK(fake.prefs.GetInt("EventNotify") == 1);
    }
    static const std::regex kCountdown("[0-9]+d ([0-9]|1[0-9]|2[0-3])h");
    for (const char* path : {"home/event/countdown", "event/timeUntil"}) {
        const std::string shown = scene.elements().Find(path)->text();
        FUZZ_CHECK(announced ? std::regex_match(shown, kCountdown) : shown.empty());
    }
    FUZZ_CHECK(scene.elements().Find("event/default")->active() == !announced);
    return 0;
}
