// The simulated video's playback and the order of its notifications.
#include "kit/local_video.h"

#include <cmath>
#include <initializer_list>

namespace sapper {

using Handlers = PublisherKit::VideoHandlers;

namespace {

// Frame times summed to a whole second fall short of it by rounding; a microsecond is enough.
constexpr double kSlack = 1e-6;

}  // namespace

void LocalVideo::Show(std::string_view placement) {
    // One video at a time: the first one's outcome is still owed to the game.
    if (playing_) {
        log_.Warn("rewarded video: " + std::string(placement) + " asked while " + *playing_ +
                  " is playing; ignored");
        return;
    }
    if (offer_ != Offer::Ready) {
        log_.Info("rewarded video: " + std::string(placement) + " cannot be shown");
        Queue(&Handlers::failed);
        return;
    }
    playing_ = std::string(placement);
    elapsed_ = 0.0;
    rewarded_ = false;
    Queue(&Handlers::started);
}

void LocalVideo::Advance(double dt) {
    Deliver();
    if (!playing_ || rewarded_ || delivering_) return;
    elapsed_ += dt > 0 ? dt : 0;
    if (elapsed_ + kSlack < seconds_) return;
    rewarded_ = true;
    Queue(&Handlers::rewardGranted);
    Deliver();
}

bool LocalVideo::Close() {
    return End({&Handlers::closed});
}

bool LocalVideo::Finish() {
    if (!playing_) return false;
    if (rewarded_) return Close();
    rewarded_ = true;
    return End({&Handlers::rewardGranted, &Handlers::closed});
}

bool LocalVideo::Fail() {
    return End({&Handlers::failed});
}

bool LocalVideo::End(std::initializer_list<Notification> notifications) {
    if (!playing_) return false;
    // Cleared first, so a handler may ask for the next video.
    playing_.reset();
    for (Notification notification : notifications) Queue(notification);
    Deliver();
    return true;
}

void LocalVideo::Deliver() {
    if (delivering_) return;
    delivering_ = true;
    while (!queue_.empty()) {
        const Notification notification = queue_.front();
        queue_.pop_front();
        // Copied, so a handler may replace the handlers while it runs.
        const Handlers handlers = handlers_;
        if (handlers.*notification) (handlers.*notification)();
    }
    delivering_ = false;
}

int LocalVideo::SecondsLeft() const {
    if (!playing_ || rewarded_) return 0;
    return static_cast<int>(std::ceil(seconds_ - elapsed_ - kSlack));
}

double LocalVideo::Progress() const {
    if (!playing_) return 0.0;
    return rewarded_ ? 1.0 : elapsed_ / seconds_;
}

}  // namespace sapper
