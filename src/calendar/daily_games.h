// What the calendar asks of the game flow: to play a day, whether a game is being played and
// whether the calendar's page is on screen.
#pragma once

#include "platform/clock.h"

namespace sapper {

class DailyGames {
  public:
    virtual ~DailyGames() = default;
    // Plays the day: a new board, its saved game, or, for a day already won, no game.
    virtual void ContinueDailyGame(const DateTime& date) = 0;
    virtual bool IsInGame() const = 0;
    virtual bool CalendarShown() const = 0;
};

}  // namespace sapper
