// A second chance that is always on offer and counts how often it is taken.
#pragma once

#include "economy/game_economy.h"

namespace sapper::testing {

struct CountingSecondChance : SecondChance {
    bool SecondChanceOffered() const override { return offered; }
    void SecondChanceReward() override { ++taken; }

    bool offered = true;
    int taken = 0;
};

}  // namespace sapper::testing
