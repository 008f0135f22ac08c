// The publisher's service kit: rewarded videos, analytics delivery, remote tuning values, and its
// privacy-consent dialog and customer-support conversation.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sapper {

class PublisherKit {
  public:
    // Outcome notifications of one rewarded video, delivered on the main loop: started, then
    // reward granted only when watched to the end, then closed; or failed instead of all three.
    struct VideoHandlers {
        std::function<void()> started;
        std::function<void()> rewardGranted;
        std::function<void()> closed;
        std::function<void()> failed;
    };

    // A design or attribution event as handed to the kit, for the stand-ins that keep them.
    struct SentEvent {
        enum class Kind { Design, Attribution };
        Kind kind = Kind::Design;
        std::string name;
        float value = 0.0f;  // 0 for attribution events

        bool operator==(const SentEvent&) const = default;
    };

    virtual ~PublisherKit() = default;

    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void SetVideoHandlers(VideoHandlers handlers) = 0;

    virtual void DesignEvent(std::string_view name, float value) = 0;
    virtual void AttributionEvent(std::string_view name) = 0;

    // The remote value for the key, or the default when the kit holds none of that type.
    virtual bool GetRemote(std::string_view key, bool fallback) const = 0;
    virtual int GetRemote(std::string_view key, int fallback) const = 0;
    virtual std::string GetRemote(std::string_view key, const std::string& fallback) const = 0;

    // The kit's own windows, each opened only at the player's request. The consent dialog's
    // answer (true: accepted) reaches the handler on the main loop, between frames.
    virtual void SetConsentHandler(std::function<void(bool accepted)> answered) = 0;
    virtual void ShowConsentDialog() = 0;
    virtual void ShowSupportConversation() = 0;
};

}  // namespace sapper
