// Recording stand-ins for every outside-world interface, and a whole fake platform, so a test
// can build a scene and then say what was played, sent, asked for or opened.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/strings_table.h"
#include "kit/table_localisation.h"
#include "platform/platform.h"

namespace sapper {

// Names recorded in order, with a take that returns those since the last take.
class Recording {
  public:
    const std::vector<std::string>& all() const { return all_; }
    std::vector<std::string> TakeSinceLast();
    // How often the name was recorded since the last take.
    int Count(std::string_view name) const;
    void Add(std::string_view name) { all_.emplace_back(name); }

  private:
    std::vector<std::string> all_;
    std::size_t taken_ = 0;
};

// Effects of both voices in `played`, the overlapping ones also in `oneShots`; the mixer's
// state as last set.
class FakeAudio : public Audio {
  public:
    void PlayEffect(std::string_view name) override { played.Add(name); }
    void PlayOneShot(std::string_view name) override {
        played.Add(name);
        oneShots.Add(name);
    }
    void SetListenerVolume(float volume) override { listenerVolume = volume; }
    void LoopMusic(int channel, std::string_view track) override {
        looping.at(static_cast<std::size_t>(channel)) = track;
    }
    void SetChannelVolume(int channel, float volume) override {
        channelVolume.at(static_cast<std::size_t>(channel)) = volume;
    }
    void SetMusicDecibels(float decibels) override { musicDecibels = decibels; }

    Recording played;
    Recording oneShots;
    float listenerVolume = 1.0f;
    std::array<std::string, 2> looping;  // empty while a channel plays nothing
    std::array<float, 2> channelVolume{1.0f, 1.0f};
    float musicDecibels = 0.0f;
};

class FakeHaptics : public Haptics {
  public:
    void Play(std::string_view pattern) override { played.Add(pattern); }
    Recording played;
};

class FakeNetwork : public Network {
  public:
    bool IsReachable() const override { return reachable; }
    bool reachable = true;
};

class FakeLinks : public Links {
  public:
    struct Mail {
        std::string address;
        std::string subject;
    };
    void OpenUrl(std::string_view url) override { urls.emplace_back(url); }
    void OpenMail(std::string_view address, std::string_view subject) override {
        mails.push_back({std::string(address), std::string(subject)});
    }
    std::vector<std::string> urls;
    std::vector<Mail> mails;
};

class FakeAppInfo : public AppInfo {
  public:
    std::string Version() const override { return version; }
    LinkAddresses Addresses() const override { return addresses; }
    std::string version = "1.0.0";
    LinkAddresses addresses{.supportMail = "support@sapper.test",
                            .privacyPage = "https://sapper.test/privacy",
                            .termsPage = "https://sapper.test/terms"};
};

class FakeDisplay : public Display {
  public:
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    int targetFrameRate = 0;  // 0 until the game sets one
};

class FakePublisherKit : public PublisherKit {
  public:
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo(std::string_view placement) override {
        placements.emplace_back(placement);
    }
    void SetVideoHandlers(VideoHandlers handlers) override { handlers_ = std::move(handlers); }
    void DesignEvent(std::string_view name, float value) override;
    void AttributionEvent(std::string_view name) override;
    bool GetRemote(std::string_view key, bool fallback) const override;
    int GetRemote(std::string_view key, int fallback) const override;
    std::string GetRemote(std::string_view key, const std::string& fallback) const override;
    void SetConsentHandler(std::function<void(bool)> answered) override {
        consentHandler_ = std::move(answered);
    }
    void ShowConsentDialog() override { ++consentShown; }
    void ShowSupportConversation() override { ++supportShown; }
    // The player's answer to the consent dialog, as the kit would deliver it.
    void DeliverConsent(bool accepted) {
        if (consentHandler_) consentHandler_(accepted);
    }

    void SetRemote(std::string_view key, bool value) { remote_[std::string(key)] = value; }
    void SetRemote(std::string_view key, int value) { remote_[std::string(key)] = value; }
    void SetRemote(std::string_view key, std::string value) {
        remote_[std::string(key)] = std::move(value);
    }
    void SetRemote(std::string_view key, const char* value) { SetRemote(key, std::string(value)); }

    // The notifications of the video being shown, as the kit would deliver them.
    void DeliverStarted() { Call(handlers_.started); }
    // Watched to the end: the reward, then the close.
    void DeliverWatched();
    // The reward alone, as a kit may send it out of order.
    void DeliverReward() { Call(handlers_.rewardGranted); }
    // Closed before the end: no reward.
    void DeliverClosed() { Call(handlers_.closed); }
    void DeliverFailed() { Call(handlers_.failed); }

    const std::vector<SentEvent>& events() const { return events_; }
    std::vector<SentEvent> TakeEvents();

    bool videoAvailable = true;
    std::vector<std::string> placements;
    int consentShown = 0;
    int supportShown = 0;

  private:
    static void Call(const std::function<void()>& handler) {
        if (handler) handler();
    }
    template <typename T>
    T Remote(std::string_view key, T fallback) const;

    VideoHandlers handlers_;
    std::function<void(bool)> consentHandler_;
    std::map<std::string, std::variant<bool, int, std::string>, std::less<>> remote_;
    std::vector<SentEvent> events_;
    std::size_t eventsTaken_ = 0;
};

// The names of the design events among those sent.
std::vector<std::string> DesignNames(const std::vector<FakePublisherKit::SentEvent>& events);

class FakeRemoteConfig : public RemoteConfig {
  public:
    bool GetBool(std::string_view key, bool fallback) const override;
    std::string GetString(std::string_view key, const std::string& fallback) const override;

    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, std::string, std::less<>> strings;
};

class FakeGameServices : public GameServices {
  public:
    struct Score {
        std::string leaderboard;
        std::int64_t score = 0;
        bool operator==(const Score&) const = default;
    };
    bool IsSignedIn() const override { return signedIn; }
    void SignIn() override {
        ++signInRequests;
        signedIn = signInSucceeds;
    }
    void SubmitScore(std::string_view leaderboard, std::int64_t score) override {
        scores.push_back({std::string(leaderboard), score});
    }
    void ShowLeaderboard(std::string_view leaderboard) override {
        shown.emplace_back(leaderboard);
        if (view_) view_(leaderboard);
    }
    // The scores a test sets, as they are.
    std::vector<Entry> TopScores(std::string_view leaderboard) const override {
        const auto it = tops.find(leaderboard);
        return it == tops.end() ? std::vector<Entry>{} : it->second;
    }
    void SetView(View view) override { view_ = std::move(view); }

    bool signedIn = true;
    bool signInSucceeds = true;
    int signInRequests = 0;
    std::vector<Score> scores;
    std::vector<std::string> shown;
    std::map<std::string, std::vector<Entry>, std::less<>> tops;

  private:
    View view_;
};

class FakeReview : public Review {
  public:
    void RequestReview() override { ++requests; }
    int requests = 0;
};

// A portrait 1080 x 1920 screen; element rectangles and the board viewport as the test sets them.
class FixedLayout : public Layout {
  public:
    Vec2 ScreenSize() const override { return screenSize; }
    std::optional<Rect> ElementRect(std::string_view path) const override;
    Rect BoardViewport() const override { return boardViewport; }
    void SetRect(std::string_view path, Rect rect) { rects_[std::string(path)] = rect; }

    Vec2 screenSize{1080.0f, 1920.0f};
    Rect boardViewport{0.0f, 240.0f, 1080.0f, 1440.0f};

  private:
    std::map<std::string, Rect, std::less<>> rects_;
};

// Everything a scene needs from outside, faked: `FakePlatform fake; Scene scene(fake.platform());`.
struct FakePlatform {
    Platform platform();

    MemoryPreferences prefs;
    FakeClock clock;
    MemoryLog log;
    FakeAppInfo appInfo;
    FakeAudio audio;
    FakeHaptics haptics;
    FakeNetwork network;
    FakeLinks links;
    FakePublisherKit publisher;
    FakeRemoteConfig remoteConfig;
    FakeGameServices gameServices;
    FakeReview review;
    FixedLayout layout;
    // The game's own table, on a device set to American English.
    TableLocalisation localisation{StringsTable(), "en-US", log};
    FakeDisplay display;
};

}  // namespace sapper
