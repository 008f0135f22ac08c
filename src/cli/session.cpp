// The headless run: outside-world fakes, the fake clock and the scene's lifetime.
#include "cli/session.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "scene/scene.h"

namespace sapper::cli {

namespace {

// Until the shared recording fakes land: the outside world as this runner needs it.
class RecordingAudio : public Audio {
  public:
    void PlayEffect(std::string_view name) override { played.emplace_back(name); }
    std::vector<std::string> played;
};

class RecordingPublisher : public PublisherKit {
  public:
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo(std::string_view) override {
        if (handlers_.failed) handlers_.failed();
    }
    void SetVideoHandlers(VideoHandlers handlers) override { handlers_ = std::move(handlers); }
    void DesignEvent(std::string_view name, float value) override {
        char number[32];
        if (std::floor(value) == value && std::abs(value) < 1e9f) {
            std::snprintf(number, sizeof number, "%lld", std::llround(value));
        } else {
            std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
        }
        sent.push_back("design " + std::string(name) + " " + number);
    }
    void AttributionEvent(std::string_view name) override {
        sent.push_back("attribution " + std::string(name));
    }
    bool GetRemote(std::string_view, bool fallback) const override { return fallback; }
    int GetRemote(std::string_view, int fallback) const override { return fallback; }
    std::string GetRemote(std::string_view, const std::string& fallback) const override {
        return fallback;
    }
    std::vector<std::string> sent;

  private:
    VideoHandlers handlers_;
};

struct QuietHaptics : Haptics {
    void Play(std::string_view) override {}
};
struct Reachable : Network {
    bool IsReachable() const override { return true; }
};
struct NoLinks : Links {
    void OpenUrl(std::string_view) override {}
    void OpenMail(std::string_view, std::string_view) override {}
};
struct NoRemoteConfig : RemoteConfig {
    bool GetBool(std::string_view, bool fallback) const override { return fallback; }
    std::string GetString(std::string_view, const std::string& fallback) const override {
        return fallback;
    }
};
struct NoGameServices : GameServices {
    bool IsSignedIn() const override { return true; }
    void SignIn() override {}
    void SubmitScore(std::string_view, std::int64_t) override {}
    void ShowLeaderboard(std::string_view) override {}
};
struct NoReview : Review {
    void RequestReview() override {}
};
struct PhoneLayout : Layout {
    Vec2 ScreenSize() const override { return {1080, 1920}; }
    std::optional<Rect> ElementRect(std::string_view) const override { return std::nullopt; }
    Rect BoardViewport() const override { return {}; }
};
struct BuildInfo : AppInfo {
    std::string Version() const override { return SAPPER_VERSION; }
};

}  // namespace

struct Session::World {
    RecordingAudio audio;
    RecordingPublisher publisher;
    QuietHaptics haptics;
    Reachable network;
    NoLinks links;
    NoRemoteConfig remoteConfig;
    NoGameServices gameServices;
    NoReview review;
    PhoneLayout layout;
    BuildInfo appInfo;
};

Session::Session(StoreOpener openStore, const Log& log, const SessionOptions& options)
    : openStore_(std::move(openStore)),
      log_(log),
      options_(options),
      clock_(options.startLocalMs),
      world_(std::make_unique<World>()) {
    prefs_ = openStore_();
    StartScene();
}

Session::~Session() = default;

void Session::StartScene() {
    scene_ = std::make_unique<Scene>(Platform{
        .prefs = *prefs_,
        .clock = clock_,
        .log = log_,
        .appInfo = world_->appInfo,
        .audio = world_->audio,
        .haptics = world_->haptics,
        .network = world_->network,
        .links = world_->links,
        .publisher = world_->publisher,
        .remoteConfig = world_->remoteConfig,
        .gameServices = world_->gameServices,
        .review = world_->review,
        .layout = world_->layout,
    });
    if (options_.seed) scene_->random().InitState(*options_.seed);
    scene_->Start();
}

void Session::Frame(double dt) {
    clock_.Advance(dt);
    scene_->Update(dt);
}

void Session::Quit() {}

void Session::Restart() {
    Quit();
    scene_.reset();
    prefs_.reset();
    prefs_ = openStore_();
    StartScene();
}

std::vector<std::string> Session::TakeSounds() {
    return std::exchange(world_->audio.played, {});
}

std::vector<std::string> Session::TakeEvents() {
    return std::exchange(world_->publisher.sent, {});
}

}  // namespace sapper::cli
