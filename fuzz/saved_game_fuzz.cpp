// Fuzzes continuing a saved game: a progress record and a board string in the store, then a scene
// starts as the application does and continues the game (standard on the home board, daily from
// the calendar, event from the events page). A game taken up must be whole; a refused one must be
// gone from the store, with a fresh board of its type in its place.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/board_record.h"
#include "board/game_manager.h"
#include "board/progress_record.h"
#include "fakes/fakes.h"
#include "flow/game_ui.h"
#include "scene/scene.h"

#include "check.h"

namespace {

using namespace sapper;

constexpr double kFrame = 1.0 / 60.0;

void Run(FakePlatform& fake, Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
        fake.clock.Advance(kFrame);
        scene.Update(kFrame);
    }
}

// The grid holds exactly its tiles, in pool order; tileMines lists each mine once; an uncovered
// tile is never flagged and a safe one shows its neighbouring mines.
void CheckGrid(const Board& board) {
    const int n = board.boardWidth * board.boardHeight;
    FUZZ_CHECK(static_cast<int>(board.tiles.size()) == n);
    std::set<const Tile*> mines;
    for (int k = 0; k < n; ++k) {
        const Tile& tile = board.tilePool[k];
        FUZZ_CHECK(board.tiles[k] == &tile);
        FUZZ_CHECK(tile.row == k / board.boardHeight && tile.col == k % board.boardHeight);
        FUZZ_CHECK(!(tile.isFlagged && tile.isMarked));
        FUZZ_CHECK(!(tile.isVisited && tile.isFlagged));
        if (tile.isVisited && !tile.isMine) {
            FUZZ_CHECK(static_cast<int>(tile.m_state) == tile.adjacentMine);
        }
        if (tile.isMine) mines.insert(&tile);
    }
    FUZZ_CHECK(board.tileMines.size() == mines.size());
    FUZZ_CHECK(std::set<const Tile*>(board.tileMines.begin(), board.tileMines.end()) == mines);
}

int Flags(const Board& board) {
    return static_cast<int>(std::count_if(board.tiles.begin(), board.tiles.end(),
                                          [](const Tile* tile) { return tile->isFlagged; }));
}

void CheckTaken(const GameUI& ui, const Board& board, const PreferencesStore& prefs,
                const ProgressRecord& record, std::string_view saved) {
    const bool standard = record.gameType == "standard";
    CheckGrid(board);
    FUZZ_CHECK(board.boardWidth == record.boardWidth && board.boardHeight == record.boardHeight);
    FUZZ_CHECK(static_cast<int>(board.tileMines.size()) == record.mineCount);
    FUZZ_CHECK(ui.displayCount == record.mineCount - Flags(board));
    FUZZ_CHECK(ui.gameType == record.gameType && prefs.GetString("gameType") == record.gameType);
    if (standard) {
        FUZZ_CHECK(ui.gameDifficulty == record.gameDifficulty);
        FUZZ_CHECK(prefs.GetString("gameDifficulty") == record.gameDifficulty);
    }
    FUZZ_CHECK(prefs.GetInt("boardWidth") == record.boardWidth);
    FUZZ_CHECK(prefs.GetInt("boardHeight") == record.boardHeight);
    FUZZ_CHECK(prefs.GetInt("mineCount") == record.mineCount);
    // Every stored code comes back: writing the board again gives the string read, in capitals.
    std::string upper(saved);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    FUZZ_CHECK(GetStringFromCurrentBoard(board) == upper);
}

void CheckFresh(const GameUI& ui, const Board& board, const GameManager& gm,
                std::string_view gameType) {
    CheckGrid(board);
    FUZZ_CHECK(ui.gameType == gameType);
    FUZZ_CHECK(gm.IsFirstClick && !gm.IsGameOver);
    FUZZ_CHECK(ui.displayCount == std::min(board.mineCount, board.MaxMines()));
    for (const Tile* tile : board.tiles) {
        FUZZ_CHECK(tile->m_state == MarkState::Covered && !tile->isVisited && !tile->isFlagged &&
                   !tile->isMarked);
    }
}

// A standard game is taken up by the home board's tap; then one tile is touched and released.
void Play(FakePlatform& fake, Scene& scene, Board& board, bool fromHome, std::string_view touch) {
    if (fromHome) scene.actions().Invoke("GameUI.TapToStart", {});
    Run(fake, scene, 30);
    if (touch.size() < 2) return;
    const int row = static_cast<unsigned char>(touch[0]) % board.boardWidth;
    const int col = static_cast<unsigned char>(touch[1]) % board.boardHeight;
    Tile& tile = board.TileAt(row, col);
    scene.input().PointerDown(0, tile.myCentre);
    tile.OnTouchDown();
    Run(fake, scene, touch.size() > 2 ? 20 : 1);  // a third byte makes it a hold
    tile.OnTouchUp();
    scene.input().PointerUp(0);
    Run(fake, scene, 30);
}

// Where a record is kept and how it is continued follows the type it names: a daily record is
// the one of 7 March 2026, taken up from the calendar, an event record that of level 3, from the
// events page; any other is the standard game the home board continues at start.
struct Saved {
    std::string_view gameType;
    RecordKeys keys;
};

Saved SavedFor(std::string_view record) {
    if (record.starts_with("daily_")) return {"daily", DailyRecordKeys(2026, 3, 7)};
    if (record.starts_with("event_")) return {"event", EventRecordKeys(3)};
    return {"standard", StandardRecordKeys()};
}

void Continue(GameUI& ui, std::string_view gameType) {
    if (gameType == "daily") ui.ContinueDailyGame({2026, 3, 7});
    if (gameType == "event") ui.ContinueEventGame(3);
}

}  // namespace

// Input: the progress record, a newline, the board string, a newline, and two or three bytes
// choosing a tile to touch once the game is taken up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t recordEnd = std::min(input.find('\n'), input.size());
    const std::string_view recordText = input.substr(0, recordEnd);
    std::string_view rest = input.substr(std::min(recordEnd + 1, input.size()));
    const std::size_t boardEnd = std::min(rest.find('\n'), rest.size());
    const std::string_view boardText = rest.substr(0, boardEnd);
    const std::string_view touch = rest.substr(std::min(boardEnd + 1, rest.size()));

    const auto [gameType, keys] = SavedFor(recordText);
    FakePlatform fake;
    fake.prefs.SetString("gameDifficulty", "easy");
    fake.prefs.SetString(keys.progress, recordText);
    if (recordEnd < input.size()) fake.prefs.SetString(keys.board, boardText);

    Scene scene(fake.platform());
    scene.Start();
    GameUI& ui = *scene.Instance<GameUI>();
    Board& board = ui.board;
    GameManager& gm = *scene.Instance<GameManager>();
    Continue(ui, gameType);

    const bool kept = fake.prefs.HasKey(keys.progress);
    FUZZ_CHECK(kept == fake.prefs.HasKey(keys.board));
    if (!kept) {
        CheckFresh(ui, board, gm, gameType);
        return 0;
    }
    const auto record = ReadProgressRecord(recordText);
    FUZZ_CHECK(record.has_value() && record->gameType == gameType);
    // A completed day or level is only looked at, never played again.
    if (gameType != "standard" && record->completion >= 100) return 0;
    CheckTaken(ui, board, fake.prefs, *record, boardText);

    const int mines = record->mineCount;
    Play(fake, scene, board, gameType == "standard", touch);
    CheckGrid(board);
    FUZZ_CHECK(static_cast<int>(board.tileMines.size()) == mines);
    if (!gm.IsGameOver) FUZZ_CHECK(ui.displayCount == mines - Flags(board));
    return 0;
}
