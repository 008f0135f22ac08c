// Uncovering tiles: the flood, the chord, the win test and the faces of a won or lost board.
#include <array>
#include <utility>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

using Offset = std::pair<int, int>;
// The neighbour order of the flood and the chord.
constexpr std::array<Offset, 8> kRevealOrder{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
// The neighbour order of the flag count.
constexpr std::array<Offset, 8> kFlagCountOrder{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, -1}, {-1, 1}}};

}  // namespace

void Board::Discover(int row, int col) {
    // Depth first with an explicit stack: an empty 30 x 30 board would nest 900 calls deep.
    // Pushing neighbours in reverse and testing on the way out keeps the recursive visit order.
    discoverStack_.clear();
    auto push = [this](int r, int c) {
        if (OnBoard(r, c)) discoverStack_.push_back(r * kMaxSide + c);
    };
    push(row, col);
    while (!discoverStack_.empty()) {
        const int r = discoverStack_.back() / kMaxSide;
        const int c = discoverStack_.back() % kMaxSide;
        discoverStack_.pop_back();
        Tile& tile = TileAt(r, c);
        if (tile.isVisited || tile.isFlagged) continue;
        tile.LoadSprite(tile.adjacentMine);
        tile.isVisited = true;
        if (tile.adjacentMine > 0) continue;
        for (auto it = kRevealOrder.rbegin(); it != kRevealOrder.rend(); ++it) {
            push(r + it->first, c + it->second);
        }
    }
}

void Board::Chord(int row, int col) {
    const int n = TileAt(row, col).adjacentMine;
    if (n == 0 || FlagCount(row, col) != n) return;
    for (auto [dr, dc] : kRevealOrder) NumberDiscover(row + dr, col + dc);
}

void Board::NumberDiscover(int row, int col) {
    if (!OnBoard(row, col) || gameManager_.IsGameOver) return;
    Tile& tile = TileAt(row, col);
    if (tile.isVisited || tile.isFlagged) return;
    if (tile.isMine) {
        tile.HitMine();
        return;
    }
    tile.LoadSprite(tile.adjacentMine);
    tile.isVisited = true;
    sound_.TileRevealSFX();
    if (tile.adjacentMine == 0) {
        for (auto [dr, dc] : kRevealOrder) Discover(row + dr, col + dc);
    }
    CheckFinished();
}

bool Board::CheckFlag(int row, int col) const {
    return OnBoard(row, col) && TileAt(row, col).isFlagged;
}

int Board::FlagCount(int row, int col) const {
    int count = 0;
    for (auto [dr, dc] : kFlagCountOrder) count += CheckFlag(row + dr, col + dc) ? 1 : 0;
    return count;
}

bool Board::IsFinished() const {
    for (const Tile* tile : tiles) {
        if (!tile->isMine && !tile->isVisited) return false;
    }
    return true;
}

void Board::CheckFinished() {
    if (IsFinished()) screen_.GameOver(true);
}

void Board::UncoverMines() {
    if (IsFinished()) {
        for (Tile* mine : tileMines) {
            if (!mine->isFlagged && !mine->isMarked) mine->FlagIt();
        }
        for (Tile* mine : tileMines) {
            if (mine->isMarked) mine->FlagIt();
        }
        return;
    }
    for (Tile* tile : tiles) {
        if (!tile->isMine) {
            if (tile->isFlagged) {
                tile->LoseNoMineFlagged();
            } else if (!tile->isVisited) {
                tile->WinLoseTileDefault();
            }
        } else if (tile->isMarked) {
            tile->LoseMineMarked();
        } else if (!tile->isFlagged) {
            tile->LoseMineEmpty();
        }
    }
}

void Board::RedTile(int row, int col) {
    if (OnBoard(row, col)) TileAt(row, col).SetImage(MarkState::Red);
}

void Board::ReinstateTile(int row, int col) {
    if (OnBoard(row, col)) TileAt(row, col).SetImage(MarkState::Covered);
}

void Board::FlagAll() {
    for (Tile* mine : tileMines) {
        if (!mine->isFlagged) mine->FlagIt();
    }
}

}  // namespace sapper
