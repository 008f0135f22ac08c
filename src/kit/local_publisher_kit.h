// The publisher's kit run locally: remote values from a JSON file, design and attribution events
// appended as JSON lines to a file and kept for the script runner, a simulated rewarded video that
// the window's player or a script plays, and its consent dialog and support panel.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kit/local_kit_windows.h"
#include "kit/local_video.h"
#include "platform/log.h"
#include "platform/publisher_kit.h"

namespace sapper {

class LocalPublisherKit : public PublisherKit {
  public:
    // A remote values file beyond these is refused whole, before its values are kept.
    static constexpr std::uintmax_t kMaxRemoteBytes = 1024 * 1024;
    static constexpr int kMaxRemoteNesting = 8;

    // Without a remote file every read yields its default; without an events file events are
    // only kept in memory.
    LocalPublisherKit(const Log& log, std::optional<std::filesystem::path> remoteFile,
                      std::optional<std::filesystem::path> eventsFile);

    bool IsRewardedVideoAvailable() const override { return video_.Available(); }
    // The video starts playing at the next Advance; the player or a script ends it.
    void ShowRewardedVideo(std::string_view placement) override { video_.Show(placement); }
    void SetVideoHandlers(VideoHandlers handlers) override {
        video_.SetHandlers(std::move(handlers));
    }

    void DesignEvent(std::string_view name, float value) override;
    void AttributionEvent(std::string_view name) override;

    bool GetRemote(std::string_view key, bool fallback) const override;
    int GetRemote(std::string_view key, int fallback) const override;
    std::string GetRemote(std::string_view key, const std::string& fallback) const override;

    void SetConsentHandler(std::function<void(bool)> answered) override {
        windows_.SetConsentHandler(std::move(answered));
    }
    void ShowConsentDialog() override { windows_.ShowConsent(); }
    void ShowSupportConversation() override { windows_.ShowSupport(); }
    LocalKitWindows& windows() { return windows_; }
    const LocalKitWindows& windows() const { return windows_; }

    // The events sent since the last call, oldest first.
    std::vector<SentEvent> TakeSentEvents();

    // The main loop's turn: the video's notifications and its playback, and a consent answer.
    void Advance(double dt) {
        video_.Advance(dt);
        windows_.Advance();
    }
    LocalVideo& video() { return video_; }
    const LocalVideo& video() const { return video_; }
    // The placement of the video playing now.
    const std::optional<std::string>& playingPlacement() const { return video_.playing(); }
    // End the playing video: watched to the end (reward, closed), closed (cut short unless
    // already watched) or failed after it started. False when no video is playing.
    bool FinishVideo() { return video_.Finish(); }
    bool CloseVideo() { return video_.Close(); }
    bool FailVideo() { return video_.Fail(); }

  private:
    using Value = std::variant<bool, int, std::string>;

    void LoadRemote(const std::filesystem::path& file);
    void Send(SentEvent event);
    template <typename T>
    T Remote(std::string_view key, T fallback) const;

    const Log& log_;
    std::optional<std::filesystem::path> eventsFile_;
    std::map<std::string, Value, std::less<>> remote_;
    std::vector<SentEvent> events_;
    bool eventsFileFailed_ = false;
    LocalVideo video_{log_};
    LocalKitWindows windows_;
};

}  // namespace sapper
