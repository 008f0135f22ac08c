// What the reward panels ask of the rewarded-video service: a video under a placement. The outcome
// comes back through the panel's own operations, called by whoever handles the kit's notices.
#pragma once

#include <string_view>

namespace sapper {

class VideoOffer {
  public:
    virtual ~VideoOffer() = default;
    virtual void ShowRewarded(std::string_view placement) = 0;
};

}  // namespace sapper
