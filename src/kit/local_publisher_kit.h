// The publisher's kit run locally: remote values from a JSON file, design and attribution events
// appended as JSON lines to a file and kept for the script runner, and a simulated rewarded
// video that the shell's panel or a script ends.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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

    bool IsRewardedVideoAvailable() const override { return videoReady_; }
    // The video starts playing; FinishVideo, CloseVideo or FailVideo ends it.
    void ShowRewardedVideo(std::string_view placement) override;
    void SetVideoHandlers(VideoHandlers handlers) override { handlers_ = std::move(handlers); }

    void DesignEvent(std::string_view name, float value) override;
    void AttributionEvent(std::string_view name) override;

    bool GetRemote(std::string_view key, bool fallback) const override;
    int GetRemote(std::string_view key, int fallback) const override;
    std::string GetRemote(std::string_view key, const std::string& fallback) const override;

    // The events sent since the last call, oldest first.
    std::vector<SentEvent> TakeSentEvents();

    void SetVideoReady(bool ready) { videoReady_ = ready; }
    // The placement of the video playing now.
    const std::optional<std::string>& playingPlacement() const { return playing_; }
    // End the playing video: watched to the end (started, reward, closed), cut short (started,
    // closed) or failed to show. False when no video is playing.
    bool FinishVideo();
    bool CloseVideo();
    bool FailVideo();

  private:
    using Value = std::variant<bool, int, std::string>;

    void LoadRemote(const std::filesystem::path& file);
    void Send(SentEvent event);
    template <typename T>
    T Remote(std::string_view key, T fallback) const;
    using Notification = std::function<void()> VideoHandlers::*;
    bool EndVideo(std::initializer_list<Notification> notifications);

    const Log& log_;
    std::optional<std::filesystem::path> eventsFile_;
    std::map<std::string, Value, std::less<>> remote_;
    std::vector<SentEvent> events_;
    bool eventsFileFailed_ = false;
    bool videoReady_ = false;
    std::optional<std::string> playing_;
    VideoHandlers handlers_;
};

}  // namespace sapper
