// The rewarded-video offers as the parts that make them see them: whether a video can be offered
// now, and a request under a placement whose reward arrives later from the ad controller.
#pragma once

#include <string_view>

namespace sapper {

class RewardedVideos {
  public:
    virtual ~RewardedVideos() = default;
    // A video can be shown now; offers are visible only while this holds.
    virtual bool CheckRewarded() const = 0;
    // An offer about to be shown: whether a video is ready, and if so the offer reported.
    virtual bool SetUpRewarded(std::string_view placement) = 0;
    // Remembers the placement ("FreeCoins", "AddHint", "DailyBonus", ...) and asks for a video.
    virtual void ShowRewarded(std::string_view placement) = 0;
};

}  // namespace sapper
