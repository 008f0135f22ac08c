// What a reward panel's video pays when watched and closes when cut short.
#include "scene/reward_videos.h"

#include "economy/game_economy.h"
#include "economy/tap_to_multiply.h"
#include "platform/publisher_kit.h"
#include "presentation/sound_settings.h"

namespace sapper {

// Pays for a reward panel's video, or closes its panel, by the placement last asked for.
// ShowRewarded notes the placement before the kit shows the video, since the notices carry none.
// The start assumes the video is cut short, a granted reward withdraws that, and the close reads
// the result.
RewardVideos::RewardVideos(PublisherKit& kit, SoundSettings& soundSettings, GameEconomy& economy,
                           TapToMultiplyManager& tapToMultiply)
    : kit_(kit), soundSettings_(soundSettings), economy_(economy), tapToMultiply_(tapToMultiply) {}

void RewardVideos::Subscribe() {
    kit_.SetVideoHandlers({.started = [this] { Started(); },
                           .rewardGranted = [this] { RewardGranted(); },
                           .closed = [this] { Closed(); },
                           .failed = {}});
}

void RewardVideos::ShowRewarded(std::string_view placement) {
    rewardType_ = placement;
    kit_.ShowRewardedVideo(placement);
}

void RewardVideos::Started() {
    rvClosedEarly_ = true;
    soundSettings_.VideoStarted();
}

void RewardVideos::RewardGranted() {
    rvClosedEarly_ = false;
    if (rewardType_ == "SpinToMultiply") economy_.CoinMultiplier();
    if (rewardType_ == "TapToMultiply") tapToMultiply_.TapToMultiplyCounter();
}

void RewardVideos::Closed() {
    soundSettings_.VideoEnded();
    // After a granted reward the flag is false, so the bar stays for its counter; other placements
    // close nothing here.
    if (rewardType_ == "TapToMultiply" && rvClosedEarly_) tapToMultiply_.Hide();
}

}  // namespace sapper
