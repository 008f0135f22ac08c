// Grid building, mine placement, the first-tap move, restore order and progress.
#include "board/board.h"

#include <algorithm>

#include "board_fixture.h"

namespace sapper::testing {
namespace {

// Checks the tile itself and its up to eight neighbours. On a corner or edge this passes
// coordinates such as -1 to CheckMine, so the tests depend on positions off the board counting as
// no mine.
bool MineFreeBlock(const Board& board, int row, int col) {
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            if (board.CheckMine(row + dr, col + dc)) return false;
        }
    }
    return true;
}

// Counts the isMine marks on the tiles rather than the length of tileMines, so a test can compare
// the two and catch a move that updates just one.
int MinesOnBoard(const Board& board) {
    int n = 0;
    for (const Tile* tile : board.tiles) n += tile->isMine ? 1 : 0;
    return n;
}

TEST_F(BoardTest, GridBindsPoolInRowMajorOrderAndParksTheRest) {
    // Readable before the first game is built.
    ASSERT_EQ(board.tiles.size(), 81u);
    EXPECT_EQ(Face(8, 8), '#');

    Layout(4, 3, {});
    // Pool index is row * boardHeight + col, so on this 4 x 3 board (2, 1) is entry 7.
    EXPECT_EQ(&At(2, 1), &board.tilePool[2 * 3 + 1]);
    EXPECT_EQ(At(2, 1).row, 2);
    EXPECT_EQ(At(2, 1).col, 1);
    // Tiles sit 101 apart: row 2 gives x = 202 and col 1 gives y = 101. The centre adds 50 on each
    // axis, and the area is 4 * 101 - 1 by 3 * 101 - 1.
    EXPECT_EQ(board.tileRectTransforms[7], (Vec2{202.0f, 101.0f}));
    EXPECT_EQ(At(2, 1).myCentre, (Vec2{252.0f, 151.0f}));
    // Entry 12 is the first one past the twelve tiles in use.
    EXPECT_EQ(board.tileRectTransforms[12], (Vec2{-5000.0f, -5000.0f}));
    EXPECT_EQ(board.boardAreaSize, (Vec2{403.0f, 302.0f}));
}

TEST_F(BoardTest, RandomMinesDrawRowThenColAndSkipTakenTiles) {
    // Copied before Restart draws anything, so the replay yields the same sequence as the board's
    // own generator.
    Random replay = random;
    board.boardWidth = 5;
    board.boardHeight = 4;
    board.mineCount = 10;
    board.Restart();

    std::vector<Tile*> expected;
    while (expected.size() < 10) {
        // Two draws per attempt, row first, and a taken tile still uses up both. Swapping the
        // draws or drawing differently on a collision would shift every later mine.
        int r = replay.Range(0, 5);
        int c = replay.Range(0, 4);
        Tile* tile = &At(r, c);
        if (std::find(expected.begin(), expected.end(), tile) == expected.end()) {
            expected.push_back(tile);
        }
    }
    EXPECT_EQ(board.tileMines, expected);
    for (const Tile* tile : board.tiles) {
        int r = tile->row, c = tile->col, n = 0;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) n += (dr || dc) && board.CheckMine(r + dr, c + dc);
        EXPECT_EQ(tile->adjacentMine, n) << r << "," << c;
    }
}

TEST_F(BoardTest, FirstTapClearsTheBlockAroundIt) {
    struct Case {
        int width, height;
        Cells mines;
        int row, col;
        int opened;  // at least this block opens
    };
    const Case cases[] = {
        {9, 9, {{0, 0}, {1, 1}, {0, 1}, {8, 8}}, 0, 0, 4},  // corner: 2 x 2
        {9, 9, {{4, 0}, {3, 1}}, 4, 0, 6},                  // edge: 3 x 2
        {9, 9, {{4, 4}, {3, 3}, {5, 5}}, 4, 4, 9},          // on a mine
    };
    for (const auto& c : cases) {
        Layout(c.width, c.height, c.mines);
        Tap(c.row, c.col);
        EXPECT_TRUE(MineFreeBlock(board, c.row, c.col)) << c.row << "," << c.col;
        EXPECT_EQ(MinesOnBoard(board), static_cast<int>(c.mines.size()));
        EXPECT_EQ(board.tileMines.size(), c.mines.size());
        EXPECT_EQ(Face(c.row, c.col), '0');
        int opened = 0;
        for (const Tile* tile : board.tiles) opened += tile->isVisited;
        EXPECT_GE(opened, c.opened);
        // Only a loss is ruled out: with so few mines the first tap can open the whole board and
        // win.
        EXPECT_EQ(std::count(screen.outcomes.begin(), screen.outcomes.end(), false), 0);
        EXPECT_FALSE(gm.IsFirstClick);
        EXPECT_EQ(screen.startTimes, 1);
        // The screen is shared by all cases, so its records are cleared before the next one.
        screen.startTimes = 0;
        screen.outcomes.clear();
    }
}

TEST_F(BoardTest, DesignedLayoutsForTheFirstThreeNewPlayerGames) {
    const Cells layouts[] = {
        {{1, 4}, {3, 4}, {7, 4}, {0, 0}, {4, 0}, {6, 0}},
        {{0, 4}, {1, 1}, {2, 4}, {5, 4}, {6, 0}, {7, 0}},
        {{0, 3}, {0, 4}, {1, 0}, {6, 4}, {7, 4}, {6, 2}},
    };
    screen.gameDifficulty = "newBeginner";
    board.boardWidth = 8;
    board.boardHeight = 5;
    board.mineCount = 6;
    for (int played = 0; played <= 3; ++played) {
        newPlayerGames.played = played;
        // Discards events left from earlier, so the comparison below sees only what this Restart
        // sends.
        DesignEvents();
        board.Restart();
        if (played == 3) {
            EXPECT_TRUE(DesignEvents().empty());
            EXPECT_EQ(board.tileMines.size(), 6u);
            continue;
        }
        std::vector<Tile*> expected;
        for (auto [r, c] : layouts[played]) expected.push_back(&At(r, c));
        // Vector equality also fixes the order in which the designed mines are listed.
        EXPECT_EQ(board.tileMines, expected) << "layout " << played + 1;
        EXPECT_EQ(DesignEvents(), std::vector<std::string>{"DesignedBeginnerGame:Started:" +
                                                           std::to_string(played + 1)});
    }
}

TEST_F(BoardTest, FirstTapNextToADesignedMineMovesItToTheEnd) {
    screen.gameDifficulty = "newBeginner";
    board.boardWidth = 8;
    board.boardHeight = 5;
    board.mineCount = 6;
    board.Restart();
    Frames(17);
    At(0, 1).OnTouchDown();
    At(0, 1).OnTouchUp();

    ASSERT_EQ(board.tileMines.size(), 6u);
    // The tap at (0, 1) covers rows 0 to 1 and cols 0 to 2, which holds just the mine at (0, 0).
    // The other five keep their relative order.
    const Cells kept = {{1, 4}, {3, 4}, {7, 4}, {4, 0}, {6, 0}};
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(board.tileMines[i], &At(kept[i].first, kept[i].second));
    }
    const Tile* moved = board.tileMines.back();
    EXPECT_FALSE(moved->row <= 1 && moved->col <= 2) << moved->row << "," << moved->col;
    EXPECT_FALSE(At(0, 0).isMine);
}

TEST_F(BoardTest, MineRequestsAreClampedToLeaveRoomForTheFirstTap) {
    struct Case {
        int width, height, requested, built;
    };
    // The limit is tiles minus the nine of a full block, never below zero: 900 - 9 = 891, 25 - 9 =
    // 16, 9 - 9 = 0, and 4 - 9 becomes 0.
    const Case cases[] = {{30, 30, 2000, 891}, {5, 5, 16, 16}, {3, 3, 4, 0}, {2, 2, 3, 0}};
    for (const auto& c : cases) {
        board.boardWidth = c.width;
        board.boardHeight = c.height;
        board.mineCount = c.requested;
        board.Restart();
        EXPECT_EQ(board.mineCount, c.built) << c.width << "x" << c.height;
        EXPECT_EQ(MinesOnBoard(board), c.built);
        Frames(17);
        // The previous case's tap cleared the first-click state and may have ended the game, so
        // both are set again.
        gm.IsFirstClick = true;
        gm.IsGameOver = false;
        Tap(c.width / 2, c.height / 2);
        EXPECT_TRUE(MineFreeBlock(board, c.width / 2, c.height / 2));
    }
}

TEST_F(BoardTest, RestoreRebuildsMinesInGridOrderAndSurvivesAFullBoard) {
    Layout(4, 4, {{3, 3}, {0, 2}, {2, 0}});
    board.ReloadBoard();
    EXPECT_EQ(board.tileMines, (std::vector<Tile*>{&At(0, 2), &At(2, 0), &At(3, 3)}));
    // (0, 2) and (2, 0) touch (1, 1) diagonally; (3, 3) is two away.
    EXPECT_EQ(At(1, 1).adjacentMine, 2);

    // A damaged record with a mine on every tile: the first tap must not search forever.
    for (Tile* tile : board.tiles) tile->isMine = true;
    board.ReloadBoard();
    gm.IsFirstClick = true;
    Tap(1, 1);
    EXPECT_EQ(MinesOnBoard(board), 16);
    // With no free tile to move a mine to, all sixteen stay and the tap loses.
    EXPECT_EQ(screen.outcomes, std::vector<bool>{false});
}

TEST_F(BoardTest, ProgressCountsEveryTileNotPlainCovered) {
    Layout(4, 5, {{3, 4}});
    EXPECT_FLOAT_EQ(board.GetProgress(), 0.0f);
    At(3, 4).FlagIt();
    EXPECT_FLOAT_EQ(board.GetProgress(), 1.0f / 20.0f);
    board.ShowDots();
    // The flagged tile counts already and the other nineteen become dots, giving 20 of 20.
    // Removing the dots leaves the flag, hence 1 of 20 again.
    EXPECT_FLOAT_EQ(board.GetProgress(), 1.0f);
    board.DestroyDots();
    EXPECT_FLOAT_EQ(board.GetProgress(), 1.0f / 20.0f);
}

}  // namespace
}  // namespace sapper::testing
