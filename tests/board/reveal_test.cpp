// The flood, the chord, the win and loss faces and the second chance.
#include "board/board.h"

#include "board_fixture.h"

namespace sapper::testing {
namespace {

// Lays out small boards with known mines, taps tiles and compares the drawn faces with the
// outcomes the screen recorded. A tap that ends the game records the result and the tile that
// ended it; the tests then call UncoverMines, RedTile or ReinstateTile themselves to check the
// faces that follow. In Faces() each string holds one column and its characters run along the
// rows, so a wall of flags across row 2 appears as the third character of every line.
TEST_F(BoardTest, FloodStopsAtFlagsAndOpensQuestionMarks) {
    Layout(6, 6, {{5, 5}});
    for (int c = 0; c < 6; ++c) At(2, c).FlagIt();
    At(1, 3).FlagIt();
    At(1, 3).MarkIt();
    Tap(0, 0);
    for (const auto& line : Faces()) EXPECT_EQ(line, "00F###");
    EXPECT_TRUE(At(1, 3).isVisited);
    EXPECT_TRUE(screen.outcomes.empty());
}

// One tap must open 900 tiles and, with no mines left to avoid, win exactly once.
TEST_F(BoardTest, FloodOpensAWholeEmptyExpertBoard) {
    Layout(30, 30, {});
    Tap(15, 15);
    for (const Tile* tile : board.tiles) ASSERT_TRUE(tile->isVisited);
    EXPECT_EQ(screen.outcomes, std::vector<bool>{true});
}

TEST_F(BoardTest, ChordNeedsExactlyTheRightNumberOfRealFlags) {
    // (2,2) shows 2: mines at (2,1) and (3,3). Neighbour order: (1,2) (3,2) (2,1) (2,3) (1,1)
    // (1,3) (3,1) (3,3).
    struct Case {
        const char* name;
        Cells flags;
        Cells marks;
        bool lost;
        // '1' means the chord ran through; '#' means it stopped at the mine or did not start.
        char at23;  // a neighbour after the hit mine in the order
    };
    const Case cases[] = {
        {"right flags", {{2, 1}, {3, 3}}, {}, false, '1'},
        {"one wrong flag", {{3, 3}, {1, 1}}, {}, true, '#'},
        {"marked mine", {{3, 3}, {1, 1}}, {{2, 1}}, true, '#'},
        {"too many flags", {{2, 1}, {3, 3}, {1, 1}}, {}, false, '#'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Layout(5, 5, {{2, 1}, {3, 3}});
        // Otherwise the tap on (2, 2) would count as the first one, which clears mines from the
        // surrounding block and would spoil the 2.
        gm.IsFirstClick = false;
        Tap(2, 2);
        ASSERT_EQ(Face(2, 2), '2');
        // In the two losing cases the flags number 2 and match the tile, so the chord starts
        // although (1, 1) is wrong. The question mark on (2, 1) neither counts as a flag nor
        // protects the mine.
        for (auto [r, col] : c.flags) At(r, col).FlagIt();
        for (auto [r, col] : c.marks) At(r, col).MarkIt();
        const int saves = screen.saves;

        Tap(2, 2);

        EXPECT_EQ(screen.saves, saves);  // a chord never saves
        EXPECT_EQ(Face(2, 3), c.at23);
        if (c.lost) {
            EXPECT_EQ(screen.outcomes, std::vector<bool>{false});
            EXPECT_EQ(Face(2, 1), 'R');
            EXPECT_FALSE(At(2, 1).isVisited);
            EXPECT_EQ(screen.EndTileRow, 2);
            EXPECT_EQ(screen.EndTileCol, 1);
            EXPECT_EQ(Face(1, 2), '1');  // before the mine in the order
        } else {
            EXPECT_TRUE(screen.outcomes.empty());
        }
        // The cases share one screen, so a loss left here would fail the next case that expects no
        // outcome.
        screen.outcomes.clear();
    }
}

TEST_F(BoardTest, WinFlagsEveryMineIncludingMarkedOnes) {
    Layout(4, 4, {{0, 3}, {3, 3}});
    gm.IsFirstClick = false;
    At(0, 3).FlagIt();
    At(0, 3).MarkIt();
    // The flood opens columns 0 to 2, 12 of the 14 safe tiles. (1, 3) and (2, 3) lie between the
    // mines and need their own taps, the second of which wins.
    Tap(0, 0);
    Tap(1, 3);
    Tap(2, 3);
    ASSERT_EQ(screen.outcomes, std::vector<bool>{true});
    audio.played.TakeSinceLast();

    board.UncoverMines();

    EXPECT_EQ(Face(0, 3), 'F');
    EXPECT_EQ(Face(3, 3), 'F');
    EXPECT_EQ(screen.mineText.text(), "000");
    EXPECT_EQ(audio.played.Count("FlagDown"), 0);
}

TEST_F(BoardTest, LossShowsMinesCrossedFlagsAndTheRedMine) {
    Layout(4, 4, {{3, 3}, {0, 3}, {3, 0}});
    gm.IsFirstClick = false;
    At(1, 1).FlagIt();  // wrong
    At(3, 0).FlagIt();  // right
    At(0, 3).FlagIt();
    At(0, 3).MarkIt();  // a marked mine
    At(2, 2).FlagIt();
    At(2, 2).MarkIt();  // a marked safe tile
    Tap(3, 3);
    ASSERT_EQ(screen.outcomes, std::vector<bool>{false});

    board.UncoverMines();
    board.RedTile(screen.EndTileRow, screen.EndTileCol);
    Frames(15);

    // Read by column: (3, 0) keeps its correct flag, (1, 1) is crossed out, (0, 3) shows its mine
    // despite the question mark, and (3, 3) is the red one.
    const std::vector<std::string> expected = {"###F", "#X##", "####", "*##R"};
    EXPECT_EQ(Faces(), expected);
    EXPECT_EQ(At(2, 2).m_state, MarkState::Covered);
}

TEST_F(BoardTest, SecondChanceCoversTheMineAgain) {
    Layout(4, 4, {{3, 3}});
    gm.IsFirstClick = false;
    Tap(3, 3);
    ASSERT_EQ(Face(3, 3), 'R');

    board.ReinstateTile(screen.EndTileRow, screen.EndTileCol);
    gm.IsGameOver = false;
    EXPECT_EQ(Face(3, 3), '#');
    EXPECT_FALSE(At(3, 3).isVisited);

    // A hold and then a tap show that the reinstated mine reacts like any covered tile, including
    // losing the game again.
    At(3, 3).OnTouchDown();
    Frames(12);
    At(3, 3).OnTouchUp();
    EXPECT_EQ(Face(3, 3), 'F');
    At(3, 3).ReturnToDefault();
    Tap(3, 3);
    EXPECT_EQ(screen.outcomes, (std::vector<bool>{false, false}));
    EXPECT_EQ(Face(3, 3), 'R');

    // A question mark tapped into the loss comes back as one, as its saved record has it.
    board.ReinstateTile(screen.EndTileRow, screen.EndTileCol);
    gm.IsGameOver = false;
    At(3, 3).FlagIt();
    At(3, 3).MarkIt();
    ASSERT_EQ(Face(3, 3), '?');
    // Called directly, without a tap, so no further outcome is recorded.
    board.RedTile(screen.EndTileRow, screen.EndTileCol);
    ASSERT_EQ(Face(3, 3), 'R');
    board.ReinstateTile(screen.EndTileRow, screen.EndTileCol);
    EXPECT_EQ(Face(3, 3), '?');
}

}  // namespace
}  // namespace sapper::testing
