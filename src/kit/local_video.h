// The local kit's rewarded video: whether one is offered, its playback over a set length, and its
// outcome notifications, queued and delivered one at a time from the main loop.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/publisher_kit.h"

namespace sapper {

class LocalVideo {
  public:
    static constexpr double kDefaultSeconds = 5.0;

    // What the kit offers: no video, a video that plays, or one that is offered and then fails
    // to show.
    enum class Offer { None, Ready, Failing };

    explicit LocalVideo(const Log& log) : log_(log) {}

    void SetOffer(Offer offer) { offer_ = offer; }
    Offer offer() const { return offer_; }
    // Lengths below a tenth of a second are read as that.
    void SetSeconds(double seconds) { seconds_ = seconds < 0.1 ? 0.1 : seconds; }
    double seconds() const { return seconds_; }
    bool Available() const { return offer_ != Offer::None; }
    void SetHandlers(PublisherKit::VideoHandlers handlers) { handlers_ = std::move(handlers); }

    // Starts a video, or queues show-failed when none can play. Nothing is delivered from here,
    // so the game never hears back while it is still asking.
    void Show(std::string_view placement);
    // The main loop's turn: queued notifications, then the playing video moves on by dt; the
    // reward is granted as it reaches its end, and it stays on screen until closed.
    void Advance(double dt);
    // The player closes it: cut short before its end (no reward). False when none is playing.
    bool Close();
    // Watched to the end at once: the reward unless already granted, then closed.
    bool Finish();
    // The playing video fails after it started.
    bool Fail();

    // The placement of the video playing now.
    const std::optional<std::string>& playing() const { return playing_; }
    // Whole seconds left, rounded up; 0 once watched.
    int SecondsLeft() const;
    // 0 at the start, 1 at the end.
    double Progress() const;
    bool Watched() const { return rewarded_; }

  private:
    using Notification = std::function<void()> PublisherKit::VideoHandlers::*;

    void Queue(Notification notification) { queue_.push_back(notification); }
    // Delivers queued notifications in order, each after the previous one has returned; a
    // notification queued by a handler waits its turn.
    void Deliver();
    bool End(std::initializer_list<Notification> notifications);

    const Log& log_;
    Offer offer_ = Offer::None;
    double seconds_ = kDefaultSeconds;
    std::optional<std::string> playing_;
    double elapsed_ = 0.0;
    bool rewarded_ = false;
    std::deque<Notification> queue_;
    bool delivering_ = false;
    PublisherKit::VideoHandlers handlers_;
};

}  // namespace sapper
