// A board whose boosters run with the scheduler and tweener frame by frame.
#pragma once

#include "board/board_fixture.h"

namespace sapper::testing {

class BoosterTest : public BoardTest {
  protected:
    // Frames of 1/60 s through the scheduler, the tweener and the board, as the scene runs them.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            scheduler.Advance(kFrame);
            tweener.Update(kFrame);
            board.Update(kFrame);
        }
    }
    // Marks tiles uncovered without a reveal, for fixtures that need an exact uncovered area.
    void Uncovered(const Cells& cells) {
        for (auto [r, c] : cells) {
            At(r, c).isVisited = true;
            At(r, c).SetState(static_cast<MarkState>(At(r, c).adjacentMine));
        }
    }
};

}  // namespace sapper::testing
