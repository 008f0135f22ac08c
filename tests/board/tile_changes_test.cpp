// The window learns which tiles to draw again from the board's change list alone.
#include "board/tile_changes.h"

#include <algorithm>

#include "board_fixture.h"

namespace sapper::testing {
namespace {

std::vector<int> Take(Board& board) {
    std::vector<int> taken;
    board.tileChanges.Take([&](int index) { taken.push_back(index); });
    return taken;
}

int PoolIndex(const Board& board, const Tile& tile) {
    return static_cast<int>(&tile - board.tilePool.data());
}

TEST(TileChanges, ListsEachIndexOnceUntilTaken) {
    TileChanges changes(8);
    changes.Mark(5);
    changes.Mark(2);
    changes.Mark(5);
    std::vector<int> taken;
    changes.Take([&](int i) { taken.push_back(i); });
    EXPECT_EQ(taken, (std::vector<int>{5, 2}));
    EXPECT_FALSE(changes.Any());
    changes.Mark(5);
    EXPECT_TRUE(changes.Any());
}

TEST_F(BoardTest, ChangesNameGrowingCoversAFlagAndTheFloodAndNothingWhenIdle) {
    // While covers grow every tile changes each frame; once grown, frames change nothing.
    board.boardWidth = 4;
    board.boardHeight = 4;
    board.Restart();
    Take(board);
    Frames(1);
    EXPECT_EQ(Take(board).size(), 16u);
    Frames(30);
    Take(board);
    Frames(5);
    EXPECT_TRUE(Take(board).empty());

    Layout(4, 4, {{3, 3}});
    Take(board);

    At(3, 3).TileHold();
    EXPECT_EQ(Take(board), std::vector<int>{PoolIndex(board, At(3, 3))});

    // The flood opens 15 tiles; each fades over frames and changes until its cover is gone.
    Tap(0, 0);
    std::vector<int> flood = Take(board);
    EXPECT_EQ(flood.size(), 15u);
    EXPECT_EQ(std::count(flood.begin(), flood.end(), PoolIndex(board, At(3, 3))), 0);
    Frames(30);
    Take(board);
    Frames(2);
    EXPECT_TRUE(Take(board).empty());
}

}  // namespace
}  // namespace sapper::testing
