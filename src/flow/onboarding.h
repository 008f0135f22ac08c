// What game flow asks of the onboarding hints, which steer it from above.
#pragma once

namespace sapper {

class Onboarding {
  public:
    virtual ~Onboarding() = default;
    // A fresh board was built after that many finished games; the hints show only over a game.
    virtual void BoardRestarted(int gamesPlayed) = 0;
};

}  // namespace sapper
