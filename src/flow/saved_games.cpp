// Reading a saved game back whole, and deleting or discarding it.
#include "flow/saved_games.h"

#include <cstddef>

#include "board/board_record.h"
#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {

namespace {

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

SavedGames::SavedGames(PreferencesStore& prefs, const Log& log) : prefs_(prefs), log_(log) {}

std::optional<ProgressRecord> SavedGames::Read(const RecordKeys& keys,
                                               std::string_view gameType) const {
    if (!prefs_.HasKey(keys.progress)) return std::nullopt;
    const std::string text = prefs_.GetString(keys.progress);
    auto record = ReadProgressRecord(text);
    if (!record || record->gameType != gameType) {
        Discard(keys, "malformed progress record", text);
        return std::nullopt;
    }
    const std::string boardText = prefs_.GetString(keys.board);
    const auto codes = ReadBoardString(boardText, record->boardWidth, record->boardHeight);
    if (!codes || !Agrees(*codes, *record)) {
        Discard(keys, "malformed board string", boardText);
        return std::nullopt;
    }
    return record;
}

void SavedGames::Delete(const RecordKeys& keys) const {
    prefs_.DeleteKey(keys.progress);
    prefs_.DeleteKey(keys.board);
}

void SavedGames::Discard(const RecordKeys& keys, std::string_view what,
                         const std::string& text) const {
    log_.Warn("saved game discarded: " + std::string(what) + " under \"" + keys.board + "\" / \"" +
              keys.progress + "\": \"" + text + "\"");
    Delete(keys);
}

}  // namespace sapper
