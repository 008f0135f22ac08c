// Tile presses: the tap table, hold timing, the mine counter and its marker, cover timing.
#include "board/tile.h"

#include "board_fixture.h"

namespace sapper::testing {
namespace {

TEST_F(BoardTest, TapActsByMarkAndMode) {
    struct Case {
        char start;  // '#', 'F', '?' or 'H' (a hinted mine)
        bool questionmark;
        bool flagMode;
        char face;
        int counterChange;
        const char* sound;  // nullptr: none
    };
    const Case cases[] = {
        {'#', false, false, '1', 0, "TileRevealSFX"}, {'#', false, true, 'F', -1, "FlagDown"},
        {'F', true, false, '?', +1, "FlagShuffle"},   {'F', false, false, '#', +1, "FlagShuffle"},
        {'F', true, true, '?', +1, "FlagShuffle"},    {'F', false, true, '.', +1, "FlagShuffle"},
        {'?', false, false, '#', 0, "FlagShuffle"},   {'?', true, true, '.', 0, "FlagShuffle"},
        {'H', false, false, 'R', 0, nullptr},         {'H', false, true, 'F', -1, "FlagDown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.start) + (c.questionmark ? " qm" : "") +
                     (c.flagMode ? " flag mode" : ""));
        Layout(5, 5, {{4, 4}, {0, 4}});
        gm.IsFirstClick = false;
        const int r = c.start == 'H' ? 4 : 3;
        const int col = c.start == 'H' ? 4 : 3;
        Tile& tile = At(r, col);
        if (c.start == 'F' || c.start == '?') tile.FlagIt();
        if (c.start == '?') tile.MarkIt();
        if (c.start == 'H') tile.SetState(MarkState::Hinted);
        screen.questionmark = c.questionmark;
        if (c.flagMode) {
            board.ShowDots();
            gm.IsFlagMode = true;
        }
        const int before = screen.displayCount;
        audio.played.TakeSinceLast();

        Tap(r, col);

        EXPECT_EQ(Face(r, col), c.face);
        EXPECT_EQ(screen.displayCount - before, c.counterChange);
        EXPECT_EQ(screen.mineText.text(), GameScreen::FormatMineCount(screen.displayCount));
        if (c.sound) {
            EXPECT_EQ(audio.played.TakeSinceLast(), std::vector<std::string>{c.sound});
        } else {
            EXPECT_TRUE(audio.played.TakeSinceLast().empty());
        }
        EXPECT_EQ(tile.isFlagged, c.face == 'F');
        EXPECT_EQ(tile.isMarked, c.face == '?');
        EXPECT_EQ(screen.outcomes, c.face == 'R' ? std::vector<bool>{false} : std::vector<bool>{});
        screen.outcomes.clear();
        gm.IsFlagMode = false;
    }
}

TEST_F(BoardTest, HoldFlagsJustPastTheThresholdAndTheReleaseDoesNothingMore) {
    Layout(4, 4, {{3, 3}});
    Tile& tile = At(0, 0);
    tile.OnTouchDown();
    Frames(1, 0.17);
    EXPECT_FALSE(tile.isFlagged);
    Frames(1, 0.011);
    EXPECT_TRUE(tile.isFlagged);
    tile.OnTouchUp();
    Frames(30);
    EXPECT_EQ(Face(0, 0), 'F');
    EXPECT_EQ(screen.displayCount, 0);
    EXPECT_TRUE(gm.IsFirstClick);  // nothing was uncovered

    // Holding again removes the flag, whatever the question-mark setting.
    screen.questionmark = true;
    tile.OnTouchDown();
    Frames(12);
    tile.OnTouchUp();
    EXPECT_EQ(Face(0, 0), '#');
    EXPECT_EQ(screen.displayCount, 1);
}

TEST_F(BoardTest, PressesThatNeverBecomeHolds) {
    Layout(4, 4, {{3, 3}});
    // Flag mode: the timer stays at zero, the release is one flag-mode tap.
    gm.IsFlagMode = true;
    At(0, 0).OnTouchDown();
    Frames(60);
    EXPECT_FALSE(At(0, 0).isFlagged);
    EXPECT_EQ(At(0, 0).timer, 0.0f);
    At(0, 0).OnTouchUp();
    EXPECT_TRUE(At(0, 0).isFlagged);
    EXPECT_EQ(screen.displayCount, 0);
    gm.IsFlagMode = false;

    // A second finger: neither press nor release acts.
    input.PointerDown(1, {});
    input.PointerDown(2, {});
    At(3, 0).OnTouchDown();
    Frames(60);
    At(3, 0).OnTouchUp();
    EXPECT_EQ(Face(3, 0), '#');
    input.PointerUp(2);

    // A drag cancels the hold but the release is still a tap.
    At(0, 3).OnTouchDown();
    gm.IsBeingDragged = true;
    Frames(60);
    gm.IsBeingDragged = false;
    At(0, 3).OnTouchUp();
    EXPECT_TRUE(At(0, 3).isVisited);
}

TEST_F(BoardTest, CounterGoesNegativeWithTheMarkerAndBack) {
    Layout(4, 4, {{3, 3}});
    screen.questionmark = false;
    gm.IsFlagMode = true;
    board.ShowDots();
    Tap(0, 0);
    EXPECT_EQ(screen.mineText.text(), "000");
    EXPECT_FALSE(screen.tooManyFlags.active());
    Tap(1, 0);
    EXPECT_EQ(screen.mineText.text(), "-001");
    EXPECT_TRUE(screen.tooManyFlags.active());
    EXPECT_EQ(audio.played.all().back(), "DingPop");

    // Unflagging in flag mode leaves a dot.
    Tap(1, 0);
    EXPECT_EQ(Face(1, 0), '.');
    EXPECT_EQ(screen.mineText.text(), "000");
    EXPECT_FALSE(screen.tooManyFlags.active());

    // And in normal mode, by a hold.
    Tap(1, 0);
    EXPECT_TRUE(screen.tooManyFlags.active());
    gm.IsFlagMode = false;
    board.DestroyDots();
    At(0, 0).OnTouchDown();
    Frames(12);
    At(0, 0).OnTouchUp();
    EXPECT_EQ(Face(0, 0), '#');
    EXPECT_EQ(screen.mineText.text(), "000");
    EXPECT_FALSE(screen.tooManyFlags.active());
}

TEST_F(BoardTest, TapsWaitForCovers) {
    board.boardWidth = 4;
    board.boardHeight = 4;
    board.mineCount = 0;
    board.Restart();
    EXPECT_EQ(At(2, 2).imageIndex, 0);
    EXPECT_EQ(Face(2, 2), '#');
    // A hold while the cover grows in flags nothing: the growth would hide the flag.
    At(1, 1).OnTouchDown();
    Frames(12);
    At(1, 1).OnTouchUp();
    EXPECT_FALSE(At(1, 1).isFlagged);
    Frames(4);
    Tap(2, 2);  // its own frames finish the growth
    EXPECT_FALSE(At(2, 2).isVisited);
    EXPECT_EQ(At(2, 2).imageIndex, static_cast<int>(MarkState::Covered));
    EXPECT_EQ(At(2, 2).tilecoverA.a, 0.0f);

    // A number whose flag is in place: tapping it while its cover fades does not chord.
    Layout(4, 4, {{3, 3}});
    gm.IsFirstClick = false;
    At(3, 3).FlagIt();
    At(2, 2).OnTouchDown();
    At(2, 2).OnTouchUp();
    Frames(11);
    EXPECT_TRUE(At(2, 2).tileOff);
    At(2, 2).OnTouchDown();
    At(2, 2).OnTouchUp();
    EXPECT_FALSE(At(2, 3).isVisited);
    Frames(1);
    EXPECT_FALSE(At(2, 2).tileOff);
    At(2, 2).OnTouchDown();
    At(2, 2).OnTouchUp();
    EXPECT_TRUE(At(2, 3).isVisited);
}

}  // namespace
}  // namespace sapper::testing
