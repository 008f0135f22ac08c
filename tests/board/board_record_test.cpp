// Board strings: the code of every face, restoring a board from its string, rejected strings.
#include "board/board_record.h"

#include "board/progress_record.h"

#include <cstdlib>

#include "board_fixture.h"

namespace sapper::testing {
namespace {

class BoardRecordTest : public BoardTest {
  protected:
    // Restores the board from a string, as game flow does once the record has been read.
    void Restore(const std::string& text, int width, int height, int mines) {
        auto codes = ReadBoardString(text, width, height);
        ASSERT_TRUE(codes);
        board.boardWidth = width;
        board.boardHeight = height;
        board.mineCount = mines;
        screen.displayCount = mines;
        board.Reload(*codes);
    }
    void Set(int r, int c, MarkState state, bool flagged = false, bool marked = false) {
        At(r, c).SetState(state);
        At(r, c).isFlagged = flagged;
        At(r, c).isMarked = marked;
    }
};

// A 3 x 3 board with every kind of tile; pool index k is (k / 3, k % 3).
constexpr const char* kEveryFace = "FECCAB919";

TEST_F(BoardRecordTest, EveryFaceHasItsCodeAndComesBackWithoutDotsOrHints) {
    Layout(3, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}});
    Set(0, 0, MarkState::Flagged, true);
    Set(0, 1, MarkState::Marked, false, true);
    Set(0, 2, MarkState::Hinted);
    Set(1, 0, MarkState::Dot);
    Set(1, 1, MarkState::Flagged, true);  // a wrong flag
    Set(1, 2, MarkState::Marked, false, true);
    Set(2, 0, MarkState::Dot);
    Set(2, 1, MarkState::num_1);
    At(2, 1).isVisited = true;
    EXPECT_EQ(GetStringFromCurrentBoard(board), kEveryFace);

    // Restored over a different game, from lower case.
    Layout(5, 5, {{4, 4}});
    Restore("feccab919", 3, 3, 4);
    EXPECT_EQ(Faces(), (std::vector<std::string>{"F##", "?F1", "#?#"}));
    EXPECT_EQ(board.tileMines, (std::vector<Tile*>{&At(0, 0), &At(0, 1), &At(0, 2), &At(1, 0)}));
    EXPECT_EQ(At(2, 1).adjacentMine, 1);
    EXPECT_TRUE(At(2, 1).isVisited);
    EXPECT_TRUE(At(0, 0).isFlagged && At(1, 1).isFlagged);
    EXPECT_TRUE(At(0, 1).isMarked && At(1, 2).isMarked);
    EXPECT_EQ(At(0, 2).m_state, MarkState::Covered);
    EXPECT_EQ(At(1, 0).m_state, MarkState::Covered);
    EXPECT_EQ(screen.displayCount, 2);  // four mines, two flags
    EXPECT_EQ(GetStringFromCurrentBoard(board), kEveryFace);
}

// The completion a daily or event save writes: dots and the hint's highlight are covered tiles,
// and only a won game reaches 100.
TEST_F(BoardRecordTest, SavedCompletionCountsWhatTheBoardStringKeeps) {
    Layout(3, 3, {{0, 0}, {0, 1}, {0, 2}, {1, 0}});
    Set(2, 1, MarkState::num_1);
    At(2, 1).isVisited = true;
    EXPECT_EQ(SavedCompletion(board, 0), 11);  // one tile of nine
    board.ShowDots();
    Set(0, 2, MarkState::HintedDot);
    EXPECT_EQ(SavedCompletion(board, 0), 11);
    // Every covered tile flagged, wrongly too: everything marked, still not won.
    for (Tile* tile : board.tiles) {
        if (!tile->isVisited) Set(tile->row, tile->col, MarkState::Flagged, true);
    }
    EXPECT_EQ(SavedCompletion(board, 0), 99);
    EXPECT_EQ(SavedCompletion(board, 1), 100);
    EXPECT_EQ(SavedCompletion(board, 2), 0);
}

TEST_F(BoardRecordTest, RestoredBoardWithFirstTapPendingStillClearsTheBlock) {
    Layout(6, 6, {{2, 2}, {1, 1}, {3, 2}, {5, 5}});
    const std::string saved = GetStringFromCurrentBoard(board);
    Layout(6, 6, {});
    Restore(saved, 6, 6, 4);
    gm.IsFirstClick = true;
    Tap(2, 2);
    int mines = 0;
    for (const Tile* tile : board.tiles) {
        mines += tile->isMine ? 1 : 0;
        if (std::abs(tile->row - 2) <= 1 && std::abs(tile->col - 2) <= 1) {
            EXPECT_FALSE(tile->isMine) << tile->row << "," << tile->col;
        }
    }
    EXPECT_EQ(mines, 4);
    EXPECT_TRUE(At(5, 5).isMine);
    EXPECT_EQ(Face(2, 2), '0');
}

TEST(BoardStringTest, RejectsAnythingButOneCodePerTile) {
    struct Case {
        const char* text;
        int width;
        int height;
    };
    const Case rejected[] = {
        {"99999999", 3, 3},                         // one tile short
        {"9999999999", 3, 3},                       // one too many
        {"", 1, 1},           {"9999D9999", 3, 3},  // 13 is no code
        {"9999G9999", 3, 3},  {"9999 9999", 3, 3}, {"9999-9999", 3, 3},
        {"9", 0, 1},          {"9", 1, -1},        {"", 0, 0},
    };
    for (const auto& c : rejected) {
        EXPECT_FALSE(ReadBoardString(c.text, c.width, c.height))
            << '"' << c.text << "\" " << c.width << "x" << c.height;
    }
    EXPECT_FALSE(ReadBoardString(std::string(35 * 30, '9'), 35, 30));

    auto codes = ReadBoardString("0123456789abcEF", 5, 3);
    ASSERT_TRUE(codes);
    EXPECT_EQ(codes->codes,
              (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}));
    EXPECT_TRUE(ReadBoardString(std::string(30 * 30, 'C'), 30, 30));
}

}  // namespace
}  // namespace sapper::testing
