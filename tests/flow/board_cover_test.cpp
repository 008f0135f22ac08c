// What keeps touches off the board: the click and touch shields, the dialog window open or on its
// way, a toast or panel over the game; and what must not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/scene_player.h"

namespace sapper::testing {
namespace {

class BoardCoverTest : public ::testing::Test {
  protected:
    // A fresh easy game whose covers are in, with nothing over it.
    void StartGame() {
        player.Launch();
        player.Invoke("GameUI.NewStandardGame", "easy");
        player.Run(1);
        ASSERT_FALSE(board().Covered());
    }
    Board& board() { return player.ui().board; }
    Tile& Middle() { return board().TileAt(board().boardWidth / 2, board().boardHeight / 2); }
    // A press held past the hold time on a covered tile: a flag unless refused.
    void Hold(Tile& tile) {
        player.scene().input().PointerDown(1, tile.myCentre);
        tile.OnTouchDown();
        player.Run(0.5);
        tile.OnTouchUp();
        player.scene().input().PointerUp(1);
        player.Run(1.0 / 60);
    }

    ScenePlayer player;
};

TEST_F(BoardCoverTest, NothingReachesTheBoardUnderAShieldADialogOrAPanel) {
    struct Case {
        const char* name;
        std::function<void(ScenePlayer&)> cover;
    };
    const Case cases[] = {
        {"click shield", [](ScenePlayer& p) { p.ui().clickShield.SetActive(true); }},
        {"touch shield", [](ScenePlayer& p) { p.Invoke("TouchShield.On"); }},
        // The second before a lose dialog shows, even with the click shield taken away.
        {"lose dialog on its way",
         [](ScenePlayer& p) {
             p.dialogs().LoseStandard();
             p.Run(0.5);
             p.ui().clickShield.SetActive(false);
         }},
        {"loseStandard",
         [](ScenePlayer& p) {
             p.dialogs().LoseStandard();
             p.WaitForLoseDialog();
         }},
        {"loseDaily",
         [](ScenePlayer& p) {
             p.dialogs().LoseDaily();
             p.WaitForLoseDialog();
         }},
        {"loseEvent",
         [](ScenePlayer& p) {
             p.dialogs().LoseEvent();
             p.WaitForLoseDialog();
         }},
        {"winStandard",
         [](ScenePlayer& p) {
             p.dialogs().WinStandard();
             p.dialogs().Show();
             p.WaitForDialog();
         }},
        {"newGame",
         [](ScenePlayer& p) {
             p.Invoke("DialogManager.NewGame");
             p.WaitForDialog();
         }},
        // A hint before the first tap asks to continue first.
        {"continue",
         [](ScenePlayer& p) {
             p.Invoke("Board.HintButton");
             p.Run(1);
         }},
        {"settings toast",
         [](ScenePlayer& p) {
             p.Invoke("GameUI.GoGameToSettings");
             p.Run(1);
         }},
        {"purchase-hints panel",
         [](ScenePlayer& p) {
             p.Invoke("GameUI.GoGameToPurchaseHints");
             p.Run(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        c.cover(player);
        EXPECT_TRUE(board().Covered());
        player.Tap(Middle().row, Middle().col);
        EXPECT_TRUE(player.gm().IsFirstClick);
        Hold(Middle());
        EXPECT_FALSE(Middle().isFlagged);
        // Nor do the boosters, from stock or for coins.
        board().hintCount = board().bullseyeCount = board().skipCount = 1;
        const int coins = player.economy().coins;
        for (const char* booster : {"Board.HintButton", "Board.BullseyeButton", "Board.SkipButton",
                                    "Board.TriggerAdHint"}) {
            player.Invoke(booster);
        }
        EXPECT_EQ(board().hintCount + board().bullseyeCount + board().skipCount, 3);
        EXPECT_EQ(player.economy().coins, coins);
        EXPECT_TRUE(player.fake.publisher.placements.empty());
    }
}

TEST_F(BoardCoverTest, APressACoverCameOverDuringIsNoTapOrHold) {
    StartGame();
    Tile& tile = Middle();
    player.scene().input().PointerDown(1, tile.myCentre);
    tile.OnTouchDown();
    player.Invoke("GameUI.GoGameToSettings");
    player.Run(0.5);
    EXPECT_FALSE(tile.isFlagged);
    player.Invoke("GameUI.GoSettingsToGame");
    player.Run(1);
    ASSERT_FALSE(board().Covered());
    tile.OnTouchUp();
    player.scene().input().PointerUp(1);
    player.Run(1.0 / 60);
    EXPECT_TRUE(player.gm().IsFirstClick);
}

TEST_F(BoardCoverTest, TheBoardTakesTouchesOnceTheDialogHasGoneAndIsFreeToViewAfterALoss) {
    StartGame();
    player.Invoke("DialogManager.NewGame");
    player.WaitForDialog();
    player.Invoke("DialogManager.NewGameCancelButton");
    player.Run(DialogManager::kExitDuration + 0.05);
    EXPECT_FALSE(board().Covered());
    player.FirstTap();
    EXPECT_FALSE(player.gm().IsFirstClick);

    player.HitMine();
    player.WaitForLoseDialog();
    EXPECT_TRUE(board().Covered());
    player.Invoke("GameUI.GoLoseToViewBoard");
    player.Run(1);
    EXPECT_FALSE(board().Covered());
}

}  // namespace
}  // namespace sapper::testing
