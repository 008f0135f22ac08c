// The self-playing walker the skip runs: it taps covered safe tiles near the last one it tapped,
// flags the mines it probes next to it, and widens its search when nearby probes fail.
#include <array>
#include <utility>

#include "board/board.h"
#include "board/game_manager.h"
#include "platform/random.h"
#include "platform/scheduler.h"

namespace sapper {

namespace {

using Offset = std::pair<int, int>;
// Directions 0 to 7, each scaled by the range.
constexpr std::array<Offset, 8> kDirections{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr int kMaxFailedProbes = 8;
constexpr int kWidestRange = 3;

}  // namespace

void Board::AutoClickTile(int row, int col) {
    Tile& tile = TileAt(row, col);
    tile.TileClick();
    lastAutoTile = &tile;
    autoRange = 1;
    if (!gameManager_.IsGameOver) AutoCompleteWait(random_.Range(autoSpeedMin, autoSpeedMax));
}

void Board::AutoCompleteWait(float waitTime) {
    boosters_.scheduler.After(waitTime, [this] {
        // The game may have ended or been left meanwhile.
        if (!autoInProgress || gameManager_.IsGameOver || !lastAutoTile) return;
        AutoCompleteNextMove(random_.Range(0, 8), autoRange);
    });
}

bool Board::CanAutoClick(int row, int col) {
    if (!OnBoard(row, col)) return false;
    Tile& tile = TileAt(row, col);
    if (tile.isMine && !tile.isFlagged && autoRange == 1 && autoCheckCount <= kMaxFailedProbes) {
        tile.FlagIt();
    }
    return !tile.isVisited && !tile.isMine;
}

void Board::AutoCompleteNextMove(int dir, int range) {
    for (;;) {
        if (autoCheckCount > kMaxFailedProbes) {
            autoCheckCount = 0;
            AutoClickElseWhere();
            return;
        }
        const auto [dr, dc] = kDirections[dir];
        const int row = lastAutoTile->row + dr * range;
        const int col = lastAutoTile->col + dc * range;
        if (CanAutoClick(row, col)) {
            AutoClickTile(row, col);
            autoCheckCount = 0;
            return;
        }
        ++autoCheckCount;
        dir = random_.Range(0, 8);
        range = autoRange;
    }
}

void Board::AutoClickElseWhere() {
    // The random search below needs a covered safe tile; without one it would never end.
    if (IsFinished()) return;
    for (;;) {
        ++autoRange;
        if (autoRange <= kWidestRange) {
            AutoCompleteNextMove(random_.Range(0, 8), autoRange);
            return;
        }
        const int row = random_.Range(0, boardWidth);
        const int col = random_.Range(0, boardHeight);
        if (CanAutoClick(row, col)) {
            AutoClickTile(row, col);
            return;
        }
    }
}

}  // namespace sapper
