// Saved games across runs of the application: the standard round trip, a record saved before the
// first tap, damaged records, and what daily and event saves keep after a win or a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

// The tests act on tiles and then read the stored strings, or store strings and then read the
// tiles. The helpers find tiles by state rather than by place, since the mines are laid at random.
class GameUIRecordsTest : public testing::SceneTest {
  protected:
    // A run of the application on the same store and clock as every earlier run.
    void NewRun() {
        // Tile references from an earlier run must not be used after this. Tests that compare runs
        // keep strings such as Faces() instead.
        StartScene();
        Run(0.5);  // the covers grow in
    }
    Tile& At(int r, int c) { return ui->board.TileAt(r, c); }
    // Touch down and up happen in the same instant, then half a second passes. That half second
    // counts as play once the first tap is made, which is why the expected times below end in 500.
    void Tap(int r, int c) {
        At(r, c).OnTouchDown();
        At(r, c).OnTouchUp();
        Run(0.5);
    }
    // Taps every covered safe tile: the game is won.
    void ClearBoard() {
        // The loop walks a copy of the pointer list and checks each tile again when its turn
        // comes, because one tap can uncover several tiles and the last one ends the game.
        for (Tile* tile : std::vector<Tile*>(ui->board.tiles)) {
            if (!tile->isMine && !tile->isVisited && !gm->IsGameOver) Tap(tile->row, tile->col);
        }
    }
    // Returns the first match in board order. At least one covered, unflagged and unmarked mine
    // must exist, since the result is dereferenced without a check.
    Tile& CoveredMine() {
        auto it = std::find_if(ui->board.tiles.begin(), ui->board.tiles.end(),
                               [](Tile* t) { return t->isMine && !t->isFlagged && !t->isMarked; });
        return **it;
    }
    // Flagged and marked tiles are skipped, so flagging the returned tile makes the next call give
    // a different one. The same precondition holds as for CoveredMine.
    Tile& CoveredSafe() {
        auto it = std::find_if(ui->board.tiles.begin(), ui->board.tiles.end(), [](Tile* t) {
            return !t->isMine && !t->isVisited && !t->isFlagged && !t->isMarked;
        });
        return **it;
    }
    // One character for each tile in board order: '#' for a covered one, '0' for an uncovered one
    // with no mine around it. Two boards that look alike give equal strings.
    std::string Faces() const {
        std::string faces;
        for (const Tile* tile : ui->board.tiles) faces += tile->Face();
        return faces;
    }
    // Splits at the underscores: "standard_9_9" gives three fields. The piece after the last
    // underscore is added once the loop ends, so text without any underscore comes back as a
    // single field.
    std::vector<std::string> Fields(const std::string& key) const {
        std::vector<std::string> fields;
        std::string text = fake.prefs.GetString(key);
        for (std::size_t end; (end = text.find('_')) != std::string::npos; text.erase(0, end + 1)) {
            fields.push_back(text.substr(0, end));
        }
        fields.push_back(text);
        return fields;
    }
    // True when the tile and its neighbours hold no mine, which is what the first tap guarantees.
    // The tile itself is covered by the test, as both its differences are 0.
    bool BlockFree(int r, int c) {
        for (const Tile* tile : ui->board.tiles) {
            if (tile->isMine && std::abs(tile->row - r) <= 1 && std::abs(tile->col - c) <= 1) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(GameUIRecordsTest, StandardGameComesBackWithItsMarksCounterAndClock) {
    NewRun();
    scene->actions().Invoke("GameUI.TapToStart", {});
    Tap(4, 4);
    // The tap saved the board as it was before its reveal, after the first-tap move.
    EXPECT_EQ(Fields("StandardProgressParams")[4], "0");
    // The board is stored row by row, so row 4, column 4 is character 4 * 9 + 4 = 40. The '9'
    // means covered and safe, although the tile on screen is uncovered by now.
    EXPECT_EQ(fake.prefs.GetString("BoardStateStandard")[4 * 9 + 4], '9');
    EXPECT_TRUE(At(4, 4).isVisited);

    Run(20);
    CoveredMine().FlagIt();
    CoveredSafe().FlagIt();  // a wrong flag
    // The wrong flag set just before is skipped by the search, so this is another safe tile. It is
    // flagged first and marked afterwards, so it does not count as a flag.
    Tile& marked = CoveredSafe();
    marked.FlagIt();
    marked.MarkIt();
    Tile& hinted = CoveredMine();
    hinted.SetState(MarkState::Hinted);
    // Flag mode is on while saving, so that the next run can show it is not carried over.
    ui->FlagModeOn();
    ui->SaveGame();
    const std::string board = fake.prefs.GetString("BoardStateStandard");
    ASSERT_EQ(board.size(), 81u);
    EXPECT_EQ(std::count(board.begin(), board.end(), 'F'), 1);
    EXPECT_EQ(std::count(board.begin(), board.end(), 'A'), 1);
    EXPECT_EQ(std::count(board.begin(), board.end(), 'B'), 1);
    // One of the ten mines is flagged, which leaves nine as 'C'. The hinted mine is among them: a
    // hint is stored as a plain covered mine.
    EXPECT_EQ(std::count(board.begin(), board.end(), 'C'), 9);
    EXPECT_EQ(board[hinted.row * 9 + hinted.col], 'C');
    EXPECT_EQ(board.find_first_not_of("0123456789ABCF"), std::string::npos);
    const std::vector<std::string> fields = Fields("StandardProgressParams");
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[0], "standard");
    EXPECT_EQ(fields[10], "easy");
    const int saved = std::stoi(fields[5]);
    // Half a second from the tap and the 20 seconds run afterwards, in milliseconds.
    EXPECT_NEAR(saved, 20500, 50);
    // Flag mode, the dots and the hint do not survive a save. They are cleared before the faces
    // are read, so that the comparison is with what a restored board can show.
    ui->FlagModeOff();
    ui->board.DestroyDots();
    hinted.SetState(MarkState::Covered);
    const std::string faces = Faces();

    fake.clock.Advance(3600);  // an hour away
    NewRun();
    EXPECT_EQ(Faces(), faces);
    // Ten mines less two flags, the right one and the wrong one; the marked tile takes nothing
    // off.
    EXPECT_EQ(ui->displayCount, 8);
    EXPECT_EQ(ui->mineText.text(), "008");
    EXPECT_FALSE(gm->IsFlagMode);
    EXPECT_FALSE(gm->IsFirstClick);
    EXPECT_EQ(ui->board.tileMines.size(), 10u);
    scene->actions().Invoke("GameUI.TapToStart", {});
    Run(2);
    // The hour away adds nothing: play continues from the saved time and gains only the 2 seconds
    // run since entering.
    EXPECT_NEAR(ui->playTime, saved + 2000, 50);
    EXPECT_EQ(GameUI::AutoTimeFormat(ui->playTime), ui->topBar.clock.text());
    ui->SaveGame();
    // Saving the restored game must give the same text again, so nothing is lost or changed on the
    // way through.
    EXPECT_EQ(fake.prefs.GetString("BoardStateStandard"), board);
}

TEST_F(GameUIRecordsTest, GameSavedBeforeTheFirstTapStillMovesMinesOnIt) {
    NewRun();
    scene->actions().Invoke("GameUI.TapToStart", {});
    Run(5);
    ui->SaveGame();  // leaving the screen before any uncovering tap
    // Field 4 tells whether the first tap is still to come: "1" here, "0" once it has been made.
    EXPECT_EQ(Fields("StandardProgressParams")[4], "1");

    NewRun();
    ASSERT_TRUE(gm->IsFirstClick);
    scene->actions().Invoke("GameUI.TapToStart", {});
    Tile& mine = *ui->board.tileMines.front();
    // The place is copied before the tap, because the tap moves the mine and changes the list it
    // was found in.
    const int r = mine.row, c = mine.col;
    Tap(r, c);
    EXPECT_TRUE(BlockFree(r, c));
    EXPECT_FALSE(gm->IsGameOver);
    EXPECT_EQ(At(r, c).Face(), '0');
    // The mines near the tap are moved, not removed, so the count stays at ten.
    EXPECT_EQ(ui->board.tileMines.size(), 10u);
    Run(1);
    // Half a second inside Tap and one second after it.
    EXPECT_NEAR(ui->playTime, 1500, 50);  // counted from the tap, not from the saved 0
}

TEST_F(GameUIRecordsTest, DamagedSavedGameIsDiscardedForAFreshOne) {
    const std::string board81(81, '9');
    // Eleven fields, among them the 9 by 9 size, 10 mines, the first tap made, 42137 ms of play,
    // the last click at row 3, column 5, and the difficulty. Cases that use it are meant to fail
    // on the board instead.
    const std::string goodRecord = "standard_9_9_10_0_42137_0_0_3_5_medium";
    struct Case {
        std::string record;
        std::string board;  // "-": none stored
    };
    // The first five cases spoil the record: missing fields, a letter for a number, a side of 31,
    // 80 mines on 81 tiles, and a daily record under the standard key. The rest spoil the board or
    // its agreement with the record. In the one ending in "5", the mines fill row 0 and the first
    // tile of row 1, while the last tile touches only rows 7 and 8, so its true number is 0.
    const Case cases[] = {
        {"standard_9_9_10_0_42137_0", board81},
        {"standard_9_x_10_0_42137_0_0_3_5_medium", board81},
        {"standard_9_31_10_0_42137_0_0_3_5_medium", board81},
        {"standard_9_9_80_0_42137_0_0_3_5_medium", board81},
        {"daily_9_9_10_0_42137_0_0_3_5", board81},
        {goodRecord, "-"},
        {goodRecord, board81.substr(1)},
        {goodRecord, "D" + board81.substr(1)},
        {goodRecord, board81.substr(1) + "G"},
        // Whole, but with one mine fewer than the record counts, or a number no mine explains.
        {goodRecord, std::string(9, 'C') + board81.substr(9)},
        {goodRecord, std::string(10, 'C') + board81.substr(10, 70) + "5"},
        // A tile uncovered, rightly numbered, though the record says the first tap is to come.
        {"standard_9_9_10_1_0_0_0_0_0_medium", std::string(10, 'C') + board81.substr(10, 70) + "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record + " / " + c.board);
        fake.prefs.SetString("StandardProgressParams", c.record);
        if (c.board == "-") {
            fake.prefs.DeleteKey("BoardStateStandard");
        } else {
            fake.prefs.SetString("BoardStateStandard", c.board);
        }
        // Cleared in each pass, so the message must come from this run and not from the previous
        // case.
        fake.log.lines.clear();
        NewRun();
        EXPECT_TRUE(fake.log.Contains("saved game discarded"));
        EXPECT_FALSE(fake.prefs.HasKey("StandardProgressParams"));
        EXPECT_FALSE(fake.prefs.HasKey("BoardStateStandard"));
        // A fresh easy board; nothing of the record was taken.
        EXPECT_EQ(ui->gameDifficulty, "easy");
        EXPECT_EQ(ui->board.boardWidth, 9);
        // The fresh values differ from what several records hold, such as 42137 ms or row 3, so a
        // record read halfway before being refused would show here.
        EXPECT_EQ(ui->board.mineCount, 10);
        EXPECT_EQ(ui->playTime, 0);
        EXPECT_EQ(gm->LastClickRow, 0);
        EXPECT_TRUE(gm->IsFirstClick);
        EXPECT_EQ(Faces(), std::string(81, '#'));
        scene->actions().Invoke("GameUI.TapToStart", {});
        Tap(4, 4);
        // The replacement board has to be playable, with its first tap still clearing the mines
        // around it.
        EXPECT_TRUE(BlockFree(4, 4));
    }
}

TEST_F(GameUIRecordsTest, DailyAndEventKeepAWonRecordAndDropALostOne) {
    struct Case {
        bool daily;
        bool won;
    };
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string(c.daily ? "daily" : "event") + (c.won ? " won" : " lost"));
        NewRun();
        std::string progressKey = "EventProgressParams_4";
        std::string boardKey = "BoardStateEvent_4";
        if (c.daily) {
            ui->session.currentDailyDate = {.year = 2025, .month = 3, .day = 7};
            ui->NewDailyGame();
            // The key holds the date without leading zeros; an event key holds its level instead.
            progressKey = "DailyProgressParams_2025_3_7";
            boardKey = "BoardStateDaily_2025_3_7";
        } else {
            ui->NewEventGame(4);
        }
        Run(0.5);
        Tap(ui->board.boardWidth / 2, ui->board.boardHeight / 2);
        ui->SaveGame();
        const std::vector<std::string> playing = Fields(progressKey);
        // One field fewer than a standard record, which ends with the difficulty.
        ASSERT_EQ(playing.size(), 10u);
        EXPECT_EQ(playing[0], c.daily ? "daily" : "event");
        // Field 7 is the progress in percent. After the opening tap it lies strictly between 0 and
        // 100, and a win stores 100.
        EXPECT_GT(std::stoi(playing[7]), 0);
        EXPECT_LT(std::stoi(playing[7]), 100);

        if (c.won) {
            ClearBoard();
        } else {
            Tile& mine = CoveredMine();
            Tap(mine.row, mine.col);
        }
        // The session holds 1 for a win and 2 for a loss. Saving acts on that outcome and sets it
        // back to 0, so the check has to come before the save.
        ASSERT_EQ(ui->session.gameWonLost, c.won ? 1 : 2);
        ui->SaveGame();
        EXPECT_EQ(ui->session.gameWonLost, 0);
        if (c.won) {
            EXPECT_EQ(Fields(progressKey)[7], "100");
            const std::string board = fake.prefs.GetString(boardKey);
            EXPECT_EQ(board.size(),
                      static_cast<std::size_t>(ui->board.boardWidth * ui->board.boardHeight));
            EXPECT_EQ(board.find('9'), std::string::npos);  // every safe tile uncovered
        } else {
            EXPECT_FALSE(fake.prefs.HasKey(progressKey));
            EXPECT_FALSE(fake.prefs.HasKey(boardKey));
        }
        // Both cases of a type share their keys, so what a win leaves behind is removed before the
        // next run.
        fake.prefs.DeleteKey(progressKey);
        fake.prefs.DeleteKey(boardKey);
    }
}

TEST_F(GameUIRecordsTest, QuittingSavesAGameScreenOnly) {
    NewRun();
    scene->Quit();  // from the home screen
    // Nothing was played, so quitting must not create a record that the next run would offer as a
    // game to continue.
    EXPECT_FALSE(fake.prefs.HasKey("StandardProgressParams"));
    scene->actions().Invoke("GameUI.TapToStart", {});
    Tap(4, 4);
    Run(30);
    scene->Quit();
    // Half a second from the tap and 30 seconds of play. Quitting has to store the current time,
    // not the one saved at the first tap.
    EXPECT_NEAR(std::stoi(Fields("StandardProgressParams")[5]), 30500, 50);
}

TEST_F(GameUIRecordsTest, FinishedStandardGameLeavesNoRecord) {
    NewRun();
    scene->actions().Invoke("GameUI.TapToStart", {});
    Tap(4, 4);
    // The first tap has already saved the game, so its absence later means that it was deleted
    // rather than never written.
    ASSERT_TRUE(fake.prefs.HasKey("StandardProgressParams"));
    Tile& mine = CoveredMine();
    Tap(mine.row, mine.col);
    ASSERT_TRUE(gm->IsGameOver);
    ui->SaveGame();
    EXPECT_FALSE(fake.prefs.HasKey("StandardProgressParams"));
    EXPECT_FALSE(fake.prefs.HasKey("BoardStateStandard"));
    NewRun();
    EXPECT_TRUE(gm->IsFirstClick);
    EXPECT_EQ(Faces(), std::string(81, '#'));
}

}  // namespace
}  // namespace sapper
