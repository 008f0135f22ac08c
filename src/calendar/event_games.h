// What the events page asks of game flow, which lies above it: starting and continuing a level's
// game, the coin multiplier's offer on the medal page, and the screen transitions.
#pragma once

#include <string_view>

namespace sapper {

class EventGames {
  public:
    virtual ~EventGames() = default;
    virtual void ContinueEventGame(int level) = 0;
    virtual void NewEventGame(int level) = 0;
    // True when a video for the multiplied medal coins can be offered; the game type is then
    // "event", so the multiplier pays the medal.
    virtual bool OfferEventCoinMultiplier() = 0;
    virtual void Go(std::string_view transition) = 0;
};

}  // namespace sapper
