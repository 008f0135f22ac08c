// One headless run of the game: the outside world as fakes on a fake clock, the store, and the
// scene, which can be ended and started again on the same store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/preferences_store.h"

namespace sapper {
class LocalGameServices;
class LocalPublisherKit;
class Log;
class Scene;
}  // namespace sapper

namespace sapper::cli {

struct SessionOptions {
    std::int64_t startLocalMs = 0;
    // Without a seed the scene seeds itself as the application does.
    std::optional<std::int32_t> seed;
    std::optional<std::filesystem::path> remoteFile;
    // The store is marked as a player's past the tutorial before the first start.
    bool tutorialDone = false;
    // Where analytics events are appended; kept in memory only without one.
    std::optional<std::filesystem::path> eventsFile;
};

class Session {
  public:
    // Opens the store; called again at each restart, after the previous one is closed, so a
    // restart reads only what was made durable.
    using StoreOpener = std::function<std::unique_ptr<PreferencesStore>()>;

    Session(StoreOpener openStore, const Log& log, const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One frame: time passes on both clocks, then the scene runs.
    void Frame(double dt);
    // What the application does when it quits; the scene stays until Restart or destruction.
    void Quit();
    // Quit, end the scene, and start a new run of the application on the same store.
    void Restart();

    Scene& scene() { return *scene_; }
    FakeClock& clock() { return clock_; }
    PreferencesStore& prefs() { return *prefs_; }
    // The simulated rewarded videos are ended from here.
    LocalPublisherKit& publisher();

    // Sounds played and analytics events sent since the previous call, as the runner prints them.
    std::vector<std::string> TakeSounds();
    std::vector<std::string> TakeEvents();

  private:
    struct World;

    void StartScene();

    StoreOpener openStore_;
    std::unique_ptr<PreferencesStore> prefs_;
    const Log& log_;
    SessionOptions options_;
    FakeClock clock_;
    std::unique_ptr<World> world_;
    std::unique_ptr<LocalGameServices> gameServices_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace sapper::cli
