// How many of the designed new-player games the player has played, which picks the board's
// first layouts; the statistics keep the count and the scene hands it to the board.
#pragma once

namespace sapper {

class NewPlayerGames {
  public:
    virtual ~NewPlayerGames() = default;
    virtual int NewBeginnerGamesPlayed() const = 0;
};

}  // namespace sapper
