// What the economy asks of game flow and events in tests: a second chance that is always on offer
// and counts how often it is taken, and the medal a test says was won.
#pragma once

#include "economy/game_economy.h"

namespace sapper::testing {

struct CountingSecondChance : SecondChance {
    bool SecondChanceOffered() const override { return offered; }
    void SecondChanceReward() override { ++taken; }

    bool offered = true;
    int taken = 0;
};

struct WonEventMedal : EventMedal {
    std::string Medal() const override { return medal; }

    std::string medal = "na";
};

}  // namespace sapper::testing
