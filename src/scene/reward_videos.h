// The reward panels' videos until the rewarded-video offers exist: the placement asked for last,
// and what the kit's notices pay or close for it.
#pragma once

#include <string>
#include <string_view>

#include "economy/video_offer.h"

namespace sapper {

class GameEconomy;
class PublisherKit;
class SoundSettings;
class TapToMultiplyManager;

class RewardVideos : public VideoOffer {
  public:
    RewardVideos(PublisherKit& kit, SoundSettings& soundSettings, GameEconomy& economy,
                 TapToMultiplyManager& tapToMultiply);

    void ShowRewarded(std::string_view placement) override;
    // Takes the kit's four notices.
    void Subscribe();

  private:
    void Started();
    void RewardGranted();
    void Closed();

    PublisherKit& kit_;
    SoundSettings& soundSettings_;
    GameEconomy& economy_;
    TapToMultiplyManager& tapToMultiply_;
    std::string rewardType_;
    bool rvClosedEarly_ = false;
};

}  // namespace sapper
