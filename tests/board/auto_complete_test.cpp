// Auto-complete: a skip plays random boards to their win, the probes next to the last tile, and
// the search that widens after failed probes.
#include <cmath>
#include <cstdlib>

#include "board/booster_fixture.h"

namespace sapper::testing {
namespace {

class AutoCompleteTest : public BoosterTest {
  protected:
    // Runs the walker from a skip until the game ends; false when it never does.
    bool SkipToEnd(double limitSeconds = 600.0) {
        board.SkipButton();
        for (double t = 0; t < limitSeconds && !gm.IsGameOver; t += 1.0) Run(1.0);
        return gm.IsGameOver;
    }
};

struct RandomBoard {
    int width, height, mines;
};

class AutoCompleteRandomBoards : public AutoCompleteTest,
                                 public ::testing::WithParamInterface<RandomBoard> {};

TEST_P(AutoCompleteRandomBoards, SkipWinsWithoutEverTappingAMine) {
    const RandomBoard size = GetParam();
    for (int seed : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(seed);
        random.InitState(seed);
        screen.outcomes.clear();
        board.boardWidth = size.width;
        board.boardHeight = size.height;
        board.mineCount = size.mines;
        board.Restart();
        screen.displayCount = board.mineCount;
        gm.IsFirstClick = true;
        gm.IsGameOver = false;
        board.autoInProgress = false;
        board.skipCount = 1;
        // Zoomed in on every other board, so the skip waits for the zoom.
        boosterScreen.zoomedOut = seed % 2 == 0;
        Run(0.5);

        ASSERT_TRUE(SkipToEnd());
        EXPECT_EQ(screen.outcomes, std::vector<bool>{true});
        EXPECT_TRUE(board.IsFinished());
        EXPECT_EQ(board.skipCount, 0);
        EXPECT_EQ(scheduler.PendingCount(), 0u);
        for (const Tile* mine : board.tileMines) EXPECT_FALSE(mine->isVisited);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutoCompleteRandomBoards,
                         ::testing::Values(RandomBoard{9, 9, 10}, RandomBoard{16, 16, 40},
                                           RandomBoard{30, 16, 99}, RandomBoard{8, 5, 12}));

TEST_F(AutoCompleteTest, SkipWithOneCoveredSafeTileLeftWinsAndSchedulesNothingAfter) {
    Layout(3, 3, {{0, 0}, {2, 2}});
    gm.IsFirstClick = false;
    Uncovered({{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}});
    board.skipCount = 1;
    board.SkipButton();
    Run(3.0);
    EXPECT_EQ(screen.outcomes, std::vector<bool>{true});
    EXPECT_TRUE(At(1, 1).isVisited);
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(AutoCompleteTest, ProbesNextToTheLastTileFlagMinesOthersDoNot) {
    Layout(9, 9, {{4, 5}, {4, 7}});
    gm.IsFirstClick = false;
    board.lastAutoTile = &At(4, 4);

    board.autoRange = 1;
    EXPECT_FALSE(board.CanAutoClick(4, 5));
    EXPECT_TRUE(At(4, 5).isFlagged);
    EXPECT_EQ(screen.displayCount, 1);

    board.autoRange = 2;  // a probe at distance 2, or from the random search
    EXPECT_FALSE(board.CanAutoClick(4, 7));
    EXPECT_FALSE(At(4, 7).isFlagged);

    EXPECT_FALSE(board.CanAutoClick(-1, 0));
    EXPECT_TRUE(board.CanAutoClick(0, 0));
}

TEST_F(AutoCompleteTest, AFlaggedSafeTileIsTappedAndTheNextStepStartsFromIt) {
    Layout(9, 9, {{8, 8}});
    gm.IsFirstClick = false;
    At(3, 3).FlagIt();
    board.autoInProgress = true;
    board.AutoClickTile(3, 3);
    EXPECT_FALSE(At(3, 3).isFlagged);
    EXPECT_FALSE(At(3, 3).isVisited);
    EXPECT_EQ(board.lastAutoTile, &At(3, 3));
    EXPECT_EQ(scheduler.PendingCount(), 1u);
}

// Every tile within `covered - 1` of the centre is uncovered, so nine probes fail at each of
// those distances before the search reaches the first covered ring.
class AutoCompleteWidening : public AutoCompleteTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutoCompleteWidening, NineFailedProbesMoveTheSearchOutward) {
    const int covered = GetParam();
    Layout(15, 15, {{0, 0}});
    gm.IsFirstClick = false;
    const int centre = 7;
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            const int distance = std::max(std::abs(r - centre), std::abs(c - centre));
            if (distance < covered) At(r, c).isVisited = true;
        }
    }
    board.lastAutoTile = &At(centre, centre);
    board.autoRange = 1;
    board.autoInProgress = true;
    board.AutoCompleteNextMove(0, 1);

    const int row = board.lastAutoTile->row;
    const int col = board.lastAutoTile->col;
    const int reached = std::max(std::abs(row - centre), std::abs(col - centre));
    if (covered <= 3) {
        EXPECT_EQ(reached, covered);
        // The tap lands on one of the eight probe directions.
        EXPECT_TRUE(row == centre || col == centre ||
                    std::abs(row - centre) == std::abs(col - centre));
    } else {
        EXPECT_GE(reached, covered);  // only the random search reaches this far
    }
    EXPECT_EQ(board.autoRange, 1);
    EXPECT_EQ(board.autoCheckCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Rings, AutoCompleteWidening, ::testing::Values(2, 3, 4));

}  // namespace
}  // namespace sapper::testing
