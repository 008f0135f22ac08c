// The hint, bullseye and skip boosters: the mine chosen, stock and coin payment, the refusals,
// the scroll towards a hint and the button faces.
#include <string>
#include <vector>

#include "board/booster_fixture.h"

namespace sapper::testing {
namespace {

// Sets up small boards by hand, presses a booster button and checks tile faces, stock, wallet and
// the recording screens. The fixture puts a board straight into mid-game, so a test chooses the
// uncovered area and the last tap itself instead of playing up to them. Stock or coins go at the
// press, while highlights, scrolling and the bullseye's flight need frames, so a test has to call
// Run before it looks for them. The parameterised suites run one body over a table of boards or
// buttons; the other tests each follow one behaviour.
class BoostersTest : public BoosterTest {
  protected:
    // A game under way: the given mines, these tiles uncovered, the last tap at `last`.
    void Game(int width, int height, const Cells& mines, const Cells& uncovered,
              std::pair<int, int> last) {
        // Layout has to come first, because Uncovered takes each tile's number from its
        // adjacentMine. IsFirstClick must be false as well, or the hint button refuses.
        Layout(width, height, mines);
        gm.IsFirstClick = false;
        Uncovered(uncovered);
        // Uncovered reveals nothing by tapping, so the last tap is set by hand; the hint measures
        // nearness from it.
        gm.LastClickRow = last.first;
        gm.LastClickCol = last.second;
    }
    // The hint's highlight shows half a second after the button.
    void HintAndWait() {
        board.HintButton();
        // 0.6 s passes the half-second mark by about six frames, so the exact frame of the
        // highlight does not matter.
        Run(0.6);
    }
};

struct HintCase {
    const char* name;
    Cells mines;  // in placement order
    Cells uncovered;
    Cells flagged;
    Cells marked;
    // Need not be an uncovered tile: one case taps last at (4, 4) with just (0, 0) open.
    std::pair<int, int> last;
    std::pair<int, int> hinted;
};

class HintChoice : public BoostersTest, public ::testing::WithParamInterface<HintCase> {};

// Looks at every mine and not just the expected one, so a second highlight or a wrong choice fails
// too.
TEST_P(HintChoice, HighlightsTheChosenMine) {
    const HintCase& c = GetParam();
    Game(9, 9, c.mines, c.uncovered, c.last);
    for (auto [r, col] : c.flagged) At(r, col).FlagIt();
    for (auto [r, col] : c.marked) At(r, col).MarkIt();
    board.hintCount = 1;
    HintAndWait();
    for (const Tile* mine : board.tileMines) {
        const bool expected = mine->row == c.hinted.first && mine->col == c.hinted.second;
        EXPECT_EQ(mine->Face() == 'H', expected) << mine->row << "," << mine->col;
    }
    EXPECT_EQ(audio.played.Count("HintSFX"), 1);
}

// In both tie cases the mines lie one step from (3, 0), so only placement order separates them. In
// the edge case (4, 5) is one step from the last tap (4, 4), yet (1, 1) wins because it touches
// the uncovered (0, 0). With the edge mine flagged, nearness to (0, 0) decides and (5, 5) comes
// before (8, 8).
INSTANTIATE_TEST_SUITE_P(
    Candidates, HintChoice,
    ::testing::Values(
        HintCase{"TieKeepsTheFirstPlaced", {{4, 0}, {2, 0}}, {{3, 0}}, {}, {}, {3, 0}, {4, 0}},
        HintCase{
            "TieKeepsTheFirstPlacedReversed", {{2, 0}, {4, 0}}, {{3, 0}}, {}, {}, {3, 0}, {2, 0}},
        HintCase{
            "EdgeMineBeatsANearerCoveredOne", {{4, 5}, {1, 1}}, {{0, 0}}, {}, {}, {4, 4}, {1, 1}},
        HintCase{"AllEdgeMinesFlaggedGivesTheNearestAnywhere",
                 {{1, 1}, {8, 8}, {5, 5}},
                 {{0, 0}},
                 {{1, 1}},
                 {},
                 {0, 0},
                 {5, 5}},
        HintCase{
            "QuestionMarkedMinesCount", {{8, 8}, {1, 1}}, {{0, 0}}, {}, {{1, 1}}, {0, 0}, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Moving the last tap steers the choice: from (0, 0) the hint takes (1, 1), from (8, 8) it takes
// (7, 7).
TEST_F(BoostersTest, HintsFromStockStayHighlightedPaidHintsReplaceEachOther) {
    Game(9, 9, {{1, 1}, {7, 7}}, {{0, 0}, {8, 8}}, {0, 0});
    board.hintCount = 2;
    HintAndWait();
    gm.LastClickRow = gm.LastClickCol = 8;
    HintAndWait();
    EXPECT_EQ(Face(1, 1), 'H');
    EXPECT_EQ(Face(7, 7), 'H');
    EXPECT_EQ(board.hintCount, 0);
    // Reading the events has to consume them, since the same call must come back empty at the end
    // of the test.
    EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"StandardGame:HintUsed:easy",
                                                        "StandardGame:HintUsed:easy"}));

    // Exactly two hints at 150 coins; the stock is already at zero, so both are paid.
    wallet.coins = 300;
    gm.LastClickRow = gm.LastClickCol = 0;
    HintAndWait();  // (1, 1) again, paid: it stays remembered
    gm.LastClickRow = gm.LastClickCol = 8;
    HintAndWait();  // clears (1, 1) first, then highlights (7, 7)
    EXPECT_EQ(Face(1, 1), '#');
    EXPECT_EQ(Face(7, 7), 'H');
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_TRUE(DesignEvents().empty());  // paid hints send no event
}

// IsFlagMode stays true to the end, so the change from 'h' to 'H' comes from DestroyDots and not
// from the mode flag.
TEST_F(BoostersTest, HintInFlagModeIsDottedAndFollowsTheMode) {
    Game(9, 9, {{1, 1}}, {{0, 0}}, {0, 0});
    gm.IsFlagMode = true;
    board.ShowDots();
    board.hintCount = 1;
    HintAndWait();
    EXPECT_EQ(Face(1, 1), 'h');
    board.DestroyDots();
    EXPECT_EQ(Face(1, 1), 'H');
}

TEST_F(BoostersTest, RefusedHintsShowTheDialogAndCostNothing) {
    Layout(9, 9, {{1, 1}});
    board.hintCount = 1;
    board.HintButton();  // no tile uncovered yet
    gm.IsFirstClick = false;
    // The mine at (1, 1) is still covered and unflagged, so this refusal rests on the counter and
    // not on the tiles.
    screen.displayCount = 0;  // every mine flagged by the counter's reckoning
    board.HintButton();
    // Runs past the half-second delay, so a highlight scheduled despite the refusal would show.
    Run(1.0);
    EXPECT_EQ(boosterScreen.dialogs,
              (std::vector<std::string>{"GAME_HINTFIRSTCLICK", "GAME_HINTALLFLAGS"}));
    EXPECT_EQ(board.hintCount, 1);
    EXPECT_EQ(Face(1, 1), '#');
}

// Each booster with no stock and one coin short of its price, then with exactly the price.
struct Purchase {
    const char* name;
    // Member pointers let one test body press any of the buttons and read the stock that belongs
    // to it.
    void (Board::*button)();
    int Board::*count;
    int price;
};

class BoosterPurchase : public BoostersTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(BoosterPurchase, WithoutStockOrCoinsOnlyTheShopOpens) {
    const Purchase& p = GetParam();
    Game(9, 9, {{1, 1}}, {{0, 0}}, {0, 0});
    board.*p.count = 0;
    // One coin short is the tightest refusal, 149 for the hint for example.
    wallet.coins = p.price - 1;
    (board.*p.button)();
    EXPECT_EQ(boosterScreen.shops, 1);
    EXPECT_EQ(audio.played.Count("ButtonPopSFX"), 1);
    EXPECT_EQ(wallet.coins, p.price - 1);
    EXPECT_FALSE(board.autoInProgress);
    // Leaves time for a delayed highlight or shield to appear if the refused press had started
    // one.
    Run(2.5);
    EXPECT_EQ(Face(1, 1), '#');
    EXPECT_EQ(boosterScreen.shieldRaises, 0);

    // At the exact price the same button goes through. The count stays at 0, so a bought booster
    // is used directly and never shows up as stock.
    wallet.coins = p.price;
    (board.*p.button)();
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_EQ(board.*p.count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterPurchase,
    ::testing::Values(Purchase{"Hint", &Board::HintButton, &Board::hintCount, 150},
                      Purchase{"Bullseye", &Board::BullseyeButton, &Board::bullseyeCount, 125},
                      Purchase{"Skip", &Board::SkipButton, &Board::skipCount, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// Both branches are covered by one update: a stock of 0 shows the price and hides the count, a
// stock of 3 does the reverse.
TEST_F(BoostersTest, BoosterFacesShowTheCountOrThePrice) {
    board.hintCount = 0;
    board.skipCount = 3;
    board.UpdateGameBoosterStates();
    EXPECT_TRUE(board.boosterFaces.hintPrice.active());
    EXPECT_FALSE(board.boosterFaces.hintCountText.active());
    EXPECT_EQ(board.boosterFaces.hintPrice.text(), "150");
    EXPECT_FALSE(board.boosterFaces.skipPrice.active());
    EXPECT_TRUE(board.boosterFaces.skipCountText.active());
}

TEST_F(BoostersTest, BullseyeNeverDrawsAMineOrAnUncoveredTile) {
    Layout(6, 6, {{0, 0}, {0, 1}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {5, 0}});
    Uncovered({{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}});
    At(1, 1).FlagIt();  // a wrong flag still qualifies
    bool drewTheFlag = false;
    // 36 tiles less 8 mines and 5 uncovered leave 23 candidates. If each were equally likely, 500
    // draws would miss the flagged one about twice in ten billion runs.
    for (int i = 0; i < 500; ++i) {
        const Tile& tile = board.LookForBullseyeTile();
        ASSERT_FALSE(tile.isMine);
        ASSERT_FALSE(tile.isVisited);
        // Compares addresses, so the draw has to return the board's own tile and not a copy.
        drewTheFlag = drewTheFlag || &tile == &At(1, 1);
    }
    EXPECT_TRUE(drewTheFlag);
}

// The one mine is the last covered tile of nine, so the draw has no candidate and the press must
// end before stock is taken or the shield raised.
TEST_F(BoostersTest, BullseyeOnABoardWithNoCoveredSafeTileTakesNothing) {
    Game(3, 3, {{0, 0}}, {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, {1, 1});
    board.bullseyeCount = 1;
    board.BullseyeButton();
    EXPECT_EQ(board.bullseyeCount, 1);
    EXPECT_EQ(boosterScreen.shieldRaises, 0);
}

TEST_F(BoostersTest, BullseyeBeforeTheFirstTapZoomsOutFliesAndOpensABlock) {
    // The nine mines fill the block of rows and columns 3 to 5, so 16 safe tiles touch a mine.
    // Should the bullseye land on one of those, the block around it is free of mines only if the
    // first-tap rule applies to boosters too.
    Layout(9, 9, {{3, 3}, {3, 4}, {4, 3}, {5, 5}, {4, 5}, {5, 4}, {3, 5}, {5, 3}, {4, 4}});
    boosterScreen.zoomedOut = false;
    board.bullseyeCount = 1;
    board.BullseyeButton();
    EXPECT_EQ(boosterScreen.zoomOuts, 1);
    EXPECT_EQ(boosterScreen.shieldRaises, 1);
    EXPECT_EQ(board.bullseyeCount, 0);
    Run(0.45);  // still zooming: no effect yet
    EXPECT_FALSE(board.boosterFaces.bullseyeEffect.active());
    Run(0.3);
    EXPECT_TRUE(board.boosterFaces.bullseyeEffect.active());
    EXPECT_EQ(audio.played.Count("Bullseye"), 1);
    Run(0.6);
    EXPECT_FALSE(board.boosterFaces.bullseyeEffect.active());
    EXPECT_EQ(audio.played.Count("BullseyeHit"), 1);
    EXPECT_FALSE(gm.IsFirstClick);
    EXPECT_EQ(screen.startTimes, 1);
    // The target is drawn at random, so the test finds it through the last tap that the hit
    // records.
    const Tile& hit = At(gm.LastClickRow, gm.LastClickCol);
    EXPECT_TRUE(hit.isVisited);
    EXPECT_TRUE(board.boosterFaces.ripple.active());
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            // A hit on the border has fewer than eight neighbours.
            if (board.OnBoard(hit.row + dr, hit.col + dc)) {
                EXPECT_FALSE(At(hit.row + dr, hit.col + dc).isMine);
            }
        }
    }
}

TEST_F(BoostersTest, BullseyeOnAMarkedTileClearsTheMarkAndUncovers) {
    Game(9, 9, {{8, 8}}, {}, {0, 0});
    At(2, 2).FlagIt();  // wrong flag: the counter gets it back
    At(6, 6).MarkIt();
    // Read after the flag is placed, so the flag's deduction is already in it. Clearing the flag
    // gives one back; a question mark holds nothing, so the second tile leaves the count alone.
    const int count = screen.displayCount;
    At(2, 2).BullseyeTile();
    EXPECT_EQ(screen.displayCount, count + 1);
    At(6, 6).BullseyeTile();
    EXPECT_EQ(screen.displayCount, count + 1);
    EXPECT_TRUE(At(2, 2).isVisited);
    EXPECT_TRUE(At(6, 6).isVisited);
    EXPECT_FALSE(At(2, 2).isFlagged);
}

TEST_F(BoostersTest, HintScrollsTowardsTheMineWithButtonsOff) {
    Game(30, 16, {{20, 10}}, {{20, 9}}, {20, 9});
    // x starts below its target and y above it, so the scroll has to work in both directions.
    boosterScreen.scroll = {0.2f, 0.9f};
    board.hintCount = 1;
    board.HintButton();
    EXPECT_FALSE(boosterScreen.buttonsEnabled);
    Run(0.25);
    EXPECT_GT(boosterScreen.scroll.x, 0.2f);
    // Rows run along the width: row 20 of 30 gives (20 - 4) / (30 - 8) = 16/22, and column 10 of
    // 16 gives (10 - 4) / (16 - 8) = 6/8.
    EXPECT_LT(boosterScreen.scroll.x, 16.0f / 22.0f);
    Run(0.35);  // the highlight ends the scroll within a frame of its end
    EXPECT_NEAR(boosterScreen.scroll.x, 16.0f / 22.0f, 1e-3);
    EXPECT_NEAR(boosterScreen.scroll.y, 6.0f / 8.0f, 1e-3);
    EXPECT_TRUE(boosterScreen.buttonsEnabled);
    EXPECT_FALSE(board.hintAnim);
}

TEST_F(BoostersTest, HintScrollTargets) {
    struct Case {
        int width, row;
        float target;
    } cases[] = {{9, 2, 0.0f}, {9, 4, 1.0f}, {5, 2, 1.0f}, {30, 10, 6.0f / 22.0f}, {30, 4, 0.0f}};
    for (const Case& c : cases) {
        board.boardWidth = c.width;
        board.boardHeight = c.width;
        // Row and column, like width and height, are set alike, so both axes must reach the same
        // target.
        board.foundHintRow = board.foundHintCol = c.row;
        board.CalculateHintTargetXY();
        EXPECT_FLOAT_EQ(board.hintTargetX, c.target) << c.width << " " << c.row;
        EXPECT_FLOAT_EQ(board.hintTargetY, c.target);
    }
}

TEST_F(BoostersTest, FirstHintShowsTheHelpBubbleOnce) {
    Game(9, 9, {{7, 7}, {1, 1}}, {{6, 6}}, {6, 6});
    board.hintCount = 2;
    HintAndWait();
    EXPECT_TRUE(screen.flagHint);
    EXPECT_EQ(boosterScreen.bubbleAppears, 1);
    EXPECT_EQ(prefs.GetInt("firstHint"), 1);
    // Lower right of the board: the bubble sits up and left, its arrow flipped.
    const Vec2 centre = At(7, 7).myCentre - board.boardAreaSize * 0.5f;
    EXPECT_EQ(board.boosterFaces.helpBubble.position(), (centre + Vec2{-95.0f, -87.0f}));
    // The offsets add up to 0 across and -87 + 56.7 = -30.3 down, so the arrow sits level with the
    // mine's centre horizontally.
    EXPECT_EQ(board.boosterFaces.helpBubbleArrow.position(),
              (board.boosterFaces.helpBubble.position() + Vec2{95.0f, 56.7f}));
    EXPECT_EQ(board.boosterFaces.helpBubbleArrow.scale(), (Vec2{1.0f, -1.0f}));

    HintAndWait();  // dismisses the bubble and shows no new one
    EXPECT_FALSE(screen.flagHint);
    EXPECT_EQ(screen.bubbleFades, 1);
    EXPECT_EQ(boosterScreen.bubbleAppears, 1);
}

// The idle time is playTime less lastMoveTime and must exceed 5000 ms: 5001 nudges, while 5000 and
// 9000 - 4000 do not. The first case switches the nudge on, so the second also shows that Update
// takes it away again.
TEST_F(BoostersTest, HintButtonNudgesAfterFiveIdleSeconds) {
    struct Case {
        std::int32_t playTime, lastMove;
        bool over, showing, nudges;
    } cases[] = {{5001, 0, false, true, true},
                 {5000, 0, false, true, false},
                 {9000, 4000, false, true, false},
                 {9000, 0, true, true, false},
                 {9000, 0, false, false, false}};
    for (const Case& c : cases) {
        screen.playTime = c.playTime;
        screen.lastMoveTime = c.lastMove;
        gm.IsGameOver = c.over;
        boosterScreen.showing = c.showing;
        board.Update(kFrame);
        EXPECT_EQ(board.boosterFaces.hintNudge.active(), c.nudges) << c.playTime;
    }
}

TEST_F(BoostersTest, ButtonsAreActions) {
    Game(9, 9, {{1, 1}}, {{0, 0}}, {0, 0});
    board.hintCount = 1;
    // Invoking by name must reach this board: the stock falls to 0 at the press, before any frame
    // runs.
    EXPECT_TRUE(actions.Invoke("Board.HintButton"));
    EXPECT_TRUE(actions.Has("Board.BullseyeButton"));
    EXPECT_TRUE(actions.Has("Board.SkipButton"));
    EXPECT_EQ(board.hintCount, 0);
}

}  // namespace
}  // namespace sapper::testing
