// Saving the game in progress by type, and continuing a saved standard game on the home board.
// A saved game that does not read back whole is deleted and a fresh game is built instead.
#include <cstddef>
#include <optional>

#include "board/board_record.h"
#include "board/game_manager.h"
#include "board/progress_record.h"
#include "flow/game_ui.h"
#include "flow/play_modes.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

void DeleteSavedGame(PreferencesStore& prefs, const RecordKeys& keys) {
    prefs.DeleteKey(keys.progress);
    prefs.DeleteKey(keys.board);
}

void DiscardSavedGame(PreferencesStore& prefs, const Log& log, const RecordKeys& keys,
                      std::string_view what, const std::string& text) {
    log.Warn("saved game discarded: " + std::string(what) + " under \"" + keys.board + "\" / \"" +
             keys.progress + "\": \"" + text + "\"");
    DeleteSavedGame(prefs, keys);
}

// A board the game could have left: the record's number of mines, and each uncovered tile, of
// which there are none before the first tap, showing the mines around it. Neither the counter nor
// the numbers are stored, so nothing else would catch a board that disagrees.
bool Agrees(const BoardCodes& saved, const ProgressRecord& record) {
    const int width = record.boardWidth;
    const int height = record.boardHeight;
    auto mine = [&](int row, int col) {
        if (row < 0 || row >= width || col < 0 || col >= height) return false;
        const int code = saved.codes[static_cast<std::size_t>(row * height + col)];
        return code == kCodeMine || code == kCodeMineMarked || code == kCodeMineFlagged;
    };
    int mines = 0;
    for (int row = 0; row < width; ++row) {
        for (int col = 0; col < height; ++col) {
            mines += mine(row, col) ? 1 : 0;
            const int code = saved.codes[static_cast<std::size_t>(row * height + col)];
            if (code > 8) continue;
            // Before the first tap nothing is uncovered; that tap moves mines and renumbers.
            if (record.firstClickPending) return false;
            int around = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) around += mine(row + dr, col + dc) ? 1 : 0;
            }
            if (around != code) return false;
        }
    }
    return mines == record.mineCount;
}

}  // namespace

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
    if (gameManager_.IsGameOver) {
        if (prefs_.HasKey(keys.progress)) DeleteSavedGame(prefs_, keys);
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
    int completion = static_cast<int>(board.GetProgress() * 100.0f);
    if (gameWonLost == 1) completion = 100;
    if (gameWonLost == 2) completion = 0;
    prefs_.SetString(keys.progress, WriteProgressRecord(CurrentRecord(completion)));
    if (gameWonLost == 2) {
        DeleteSavedGame(prefs_, keys);
    } else {
        prefs_.SetString(keys.board, GetStringFromCurrentBoard());
    }
    gameWonLost = 0;
}

void GameUI::RestoreRecord(const ProgressRecord& record) {
    gameType = record.gameType;
    board.boardHeight = record.boardHeight;
    board.boardWidth = record.boardWidth;
    board.mineCount = record.mineCount;
    gameManager_.LastClickRow = record.lastClickRow;
    gameManager_.LastClickCol = record.lastClickCol;
    playTime = record.playTime;
    pauseTime = 0;
    lastMoveTime = playTime;
    gameManager_.IsFirstClick = record.firstClickPending;
    // On the monotonic clock, so the saved time goes on from where it stopped.
    if (!record.firstClickPending) timeStart = clock_.RealTime() - playTime / 1000.0;
    prefs_.SetString("gameType", gameType);
    WriteBoardSize();
}

// The record of a saved game of this type whose board string also reads back; nothing when the
// record is missing, and nothing, with the game deleted, when either is malformed.
std::optional<ProgressRecord> GameUI::SavedRecord(const RecordKeys& keys,
                                                  std::string_view gameType) {
    if (!prefs_.HasKey(keys.progress)) return std::nullopt;
    const std::string text = prefs_.GetString(keys.progress);
    auto record = ReadProgressRecord(text);
    if (!record || record->gameType != gameType) {
        DiscardSavedGame(prefs_, log_, keys, "malformed progress record", text);
        return std::nullopt;
    }
    const std::string boardText = prefs_.GetString(keys.board);
    const auto codes = ReadBoardString(boardText, record->boardWidth, record->boardHeight);
    if (!codes || !Agrees(*codes, *record)) {
        DiscardSavedGame(prefs_, log_, keys, "malformed board string", boardText);
        return std::nullopt;
    }
    return record;
}

void GameUI::ContinueStandardGame() {
    auto record = SavedRecord(StandardRecordKeys(), "standard");
    if (!record) {
        SetUpHomeStandardGame(gameDifficulty);
        return;
    }
    board.foundHintRow = board.foundHintCol = -1;
    gameDifficulty = record->gameDifficulty;
    RestoreRecord(*record);
    prefs_.SetString("gameDifficulty", gameDifficulty);
    ReloadStandardFromHome(StandardRecordKeys().board);
}

void GameUI::ReloadStandardFromHome(std::string_view boardKey) {
    auto codes = ReadBoardString(prefs_.GetString(boardKey), board.boardWidth, board.boardHeight);
    if (!codes) {
        DiscardSavedGame(prefs_, log_, StandardRecordKeys(), "malformed board string",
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
