// Saving the game in progress by type, and continuing a saved standard game on the home board.
// A saved game that does not read back whole is deleted and a fresh game is built instead.
#include <optional>

#include "board/board_record.h"
#include "board/game_manager.h"
#include "board/progress_record.h"
#include "flow/game_ui.h"
#include "flow/play_modes.h"
#include "platform/preferences_store.h"
#include "stats/stats_manager.h"

namespace sapper {

// Writes the running game to the preferences as two entries, a progress record and a board string,
// and rebuilds it from them. CurrentRecord gathers the fields and RestoreRecord puts them back,
// after which the board string can be read at the restored size. Standard games drop their record
// once over, while daily and event games also store a completion percentage.
std::string GameUI::GetStringFromCurrentBoard() const {
    return sapper::GetStringFromCurrentBoard(board);
}

ProgressRecord GameUI::CurrentRecord(int completion) const {
    return {.gameType = gameType,
            .boardHeight = board.boardHeight,
            .boardWidth = board.boardWidth,
            .mineCount = board.mineCount,
            .firstClickPending = gameManager_.IsFirstClick,
            .playTime = playTime,
            .pauseTime = pauseTime,
            .completion = completion,
            .lastClickRow = gameManager_.LastClickRow,
            .lastClickCol = gameManager_.LastClickCol,
            .gameDifficulty = gameDifficulty};
}

void GameUI::SaveGame() {
    Play().Save(*this);
}

void GameUI::OnApplicationQuit() {
    if (IsInGame()) SaveGame();
}

void GameUI::SaveStandardProgress() {
    const RecordKeys keys = StandardRecordKeys();
    // A finished standard game is not written; its stored record is deleted, so there is nothing
    // to continue.
    if (gameManager_.IsGameOver) {
        if (prefs_.HasKey(keys.progress)) savedGames_.Delete(keys);
        return;
    }
    prefs_.SetString(keys.progress, WriteProgressRecord(CurrentRecord(0)));
    prefs_.SetString(keys.board, GetStringFromCurrentBoard());
}

void GameUI::SaveDailyProgress() {
    SaveCompletionProgress(
        DailyRecordKeys(currentDailyDate.year, currentDailyDate.month, currentDailyDate.day));
}

void GameUI::SaveEventProgress() {
    SaveCompletionProgress(EventRecordKeys(currentEventLevel));
}

void GameUI::SaveCompletionProgress(const RecordKeys& keys) {
    // The cast drops the fraction, so a progress of 0.456 is stored as 45. A win is set to 100
    // outright and a loss to 0, whatever the board shows.
    int completion = static_cast<int>(board.GetProgress() * 100.0f);
    if (gameWonLost == 1) completion = 100;
    if (gameWonLost == 2) completion = 0;
    prefs_.SetString(keys.progress, WriteProgressRecord(CurrentRecord(completion)));
    if (gameWonLost == 2) {
        savedGames_.Delete(keys);
    } else {
        prefs_.SetString(keys.board, GetStringFromCurrentBoard());
    }
    // The result is used up by one save, so the next save goes by the board's own progress and is
    // not taken for a win or loss.
    gameWonLost = 0;
}

// Must run before the board string is read, as it sets the width and height used for that.
// playTime is in milliseconds and timeStart in seconds: with 90000 saved and the clock at 500,
// timeStart becomes 410. If the first click is still pending, timeStart is left alone.
void GameUI::RestoreRecord(const ProgressRecord& record) {
    gameType = record.gameType;
    board.boardHeight = record.boardHeight;
    board.boardWidth = record.boardWidth;
    board.mineCount = record.mineCount;
    gameManager_.LastClickRow = record.lastClickRow;
    gameManager_.LastClickCol = record.lastClickCol;
    playTime = record.playTime;
    // The saved pauseTime is not restored: timeStart is worked out from playTime alone, so an old
    // pause must not be counted against it.
    pauseTime = 0;
    lastMoveTime = playTime;
    gameManager_.IsFirstClick = record.firstClickPending;
    // On the monotonic clock, so the saved time goes on from where it stopped.
    if (!record.firstClickPending) timeStart = clock_.RealTime() - playTime / 1000.0;
    prefs_.SetString("gameType", gameType);
    WriteBoardSize();
}

void GameUI::ContinueStandardGame() {
    auto record = savedGames_.Read(StandardRecordKeys(), "standard");
    if (!record) {
        SetUpHomeStandardGame(gameDifficulty);
        return;
    }
    board.foundHintRow = board.foundHintCol = -1;
    // Taken before the board is read, so the fallback in ReloadStandardFromHome builds a fresh
    // game of the saved difficulty.
    gameDifficulty = record->gameDifficulty;
    RestoreRecord(*record);
    prefs_.SetString("gameDifficulty", gameDifficulty);
    ReloadStandardFromHome(StandardRecordKeys().board);
}

void GameUI::ReloadStandardFromHome(std::string_view boardKey) {
    auto codes = ReadBoardString(prefs_.GetString(boardKey), board.boardWidth, board.boardHeight);
    // Checked before the screen or game state changes; a malformed string discards the record and
    // a fresh game is set up.
    if (!codes) {
        savedGames_.Discard(StandardRecordKeys(), "malformed board string",
                            prefs_.GetString(boardKey));
        SetUpHomeStandardGame(gameDifficulty);
        return;
    }
    FlagModeOff();
    EnableButtons();
    Smiley("happy");
    gameManager_.Pause(*this);
    gameManager_.Resume(*this);
    topBar.ResetClock();
    displayCount = board.mineCount;
    gameManager_.IsGameOver = false;
    stats_.LoadStats();
    LoadCustomSettings();
    board.Reload(*codes);
    ShowMineCount();
}

}  // namespace sapper
