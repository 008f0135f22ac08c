// The headless run: the recording fakes, the fake clock and the scene's lifetime.
#include "cli/session.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "cli/sound_journal.h"
#include "fakes/fakes.h"
#include "guide/tutorial_alt.h"
#include "kit/link_config.h"
#include "kit/local_game_services.h"
#include "kit/local_publisher_kit.h"
#include "kit/local_remote_config.h"
#include "kit/strings_table.h"
#include "kit/table_localisation.h"
#include "presentation/music_manager.h"
#include "scene/scene.h"

namespace sapper::cli {

namespace {

// "design NAME VALUE", the value as an integer when it is whole, or "attribution NAME".
std::string EventLine(const LocalPublisherKit::SentEvent& event) {
    if (event.kind == LocalPublisherKit::SentEvent::Kind::Attribution) {
        return "attribution " + event.name;
    }
    const double value = event.value;
    char number[48];
    if (std::floor(value) == value && std::abs(value) < 1e15) {
        std::snprintf(number, sizeof number, "%lld", static_cast<long long>(value));
    } else {
        std::snprintf(number, sizeof number, "%g", value);
    }
    return "design " + event.name + " " + number;
}

}  // namespace

// The outside world other than the store and the clock; it outlives restarts, as the device
// and the publisher's service do.
struct Session::World {
    World(const Log& log, const SessionOptions& options)
        : publisher(log, options.remoteFile, options.eventsFile),
          localisation(StringsTable(), "en", log) {}

    FakeAppInfo appInfo;
    SoundJournal sounds;
    FakeNetwork network;
    FakeLinks links;
    FakeDisplay display;
    LocalPublisherKit publisher;
    LocalRemoteConfig remoteConfig{publisher};
    FakeReview review;
    FixedLayout layout;
    // A script's run speaks the language it chooses, whatever the machine's locale.
    TableLocalisation localisation;
};

Session::Session(StoreOpener openStore, const Log& log, const SessionOptions& options)
    : openStore_(std::move(openStore)),
      log_(log),
      options_(options),
      clock_(options.startLocalMs),
      world_(std::make_unique<World>(log, options)) {
    world_->appInfo.version = SAPPER_VERSION;
    world_->appInfo.addresses = LinkConfig();
    prefs_ = openStore_();
    if (options.tutorialDone && !prefs_->HasKey(TutorialAlt::kCompletedKey)) {
        prefs_->SetInt(TutorialAlt::kCompletedKey, 1);
    }
    StartScene();
}

Session::~Session() = default;

void Session::StartScene() {
    // The leaderboards live in the store, so they follow it across a restart.
    gameServices_ = std::make_unique<LocalGameServices>(*prefs_, log_, clock_);
    scene_ = std::make_unique<Scene>(Platform{
        .prefs = *prefs_,
        .clock = clock_,
        .log = log_,
        .appInfo = world_->appInfo,
        .audio = world_->sounds,
        .haptics = world_->sounds,
        .network = world_->network,
        .links = world_->links,
        .publisher = world_->publisher,
        .remoteConfig = world_->remoteConfig,
        .gameServices = *gameServices_,
        .review = world_->review,
        .layout = world_->layout,
        .localisation = world_->localisation,
        .display = world_->display,
    });
    scene_->Instance<MusicManager>()->onFocus = [this](bool focus) { world_->sounds.Focus(focus); };
    if (options_.seed) scene_->random().InitState(*options_.seed);
    scene_->Start();
}

void Session::Frame(double dt) {
    clock_.Advance(dt);
    // The kit's notifications arrive between frames, as in the window.
    world_->publisher.Advance(dt);
    scene_->Update(dt);
}

// Quit and restart save as the application does.
void Session::Quit() {
    scene_->Quit();
}

void Session::Restart() {
    Quit();
    scene_.reset();
    prefs_.reset();
    prefs_ = openStore_();
    StartScene();
}

LocalPublisherKit& Session::publisher() {
    return world_->publisher;
}

std::vector<std::string> Session::TakeSounds() {
    return world_->sounds.TakeSinceLast();
}

std::vector<std::string> Session::TakeEvents() {
    std::vector<std::string> lines;
    for (const auto& event : world_->publisher.TakeSentEvents()) {
        lines.push_back(EventLine(event));
    }
    return lines;
}

}  // namespace sapper::cli
