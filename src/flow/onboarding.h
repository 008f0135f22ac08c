// What game flow asks of the onboarding hints, which steer it from above.
#pragma once

namespace sapper {

class Onboarding {
  public:
    virtual ~Onboarding() = default;
    // A fresh board was built on the game screen after that many finished games.
    virtual void BoardRestarted(int gamesPlayed) = 0;
};

}  // namespace sapper
