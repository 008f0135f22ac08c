// Uncovering tiles: the flood, the chord, the win test and the faces of a won or lost board.
#include <array>
#include <cstddef>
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
    // With an explicit stack: an empty 30 x 30 board would nest 900 calls deep. Each tile opens
    // when first reached, so it is stacked at most once; the opening order differs from a
    // recursive walk, but every cover starts fading in the same frame.
    const auto width = static_cast<unsigned>(boardWidth);
    const auto height = static_cast<unsigned>(boardHeight);
    auto opens = [&](int r, int c) {
        // Off the board either way, negative included, in one comparison per axis.
        if (static_cast<unsigned>(r) >= width || static_cast<unsigned>(c) >= height) return false;
        Tile& tile = TileAt(r, c);
        if (tile.isVisited || tile.isFlagged) return false;
        tile.LoadSprite(tile.adjacentMine);
        tile.isVisited = true;
        return tile.adjacentMine == 0;
    };
    if (!opens(row, col)) return;
    Tile** stack = discoverStack_.data();
    std::size_t top = 0;
    stack[top++] = &TileAt(row, col);
    while (top > 0) {
        const Tile& tile = *stack[--top];
        for (auto [dr, dc] : kRevealOrder) {
            if (opens(tile.row + dr, tile.col + dc))
                stack[top++] = &TileAt(tile.row + dr, tile.col + dc);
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
            if (!mine->isFlagged && !mine->isMarked) mine->FlagIt(true);
        }
        for (Tile* mine : tileMines) {
            if (mine->isMarked) mine->FlagIt(true);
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

// The mine shows its own mark again: a question mark tapped into the loss stays one, as the saved
// record, which never saw the loss, keeps it.
void Board::ReinstateTile(int row, int col) {
    if (OnBoard(row, col)) TileAt(row, col).SetImage(TileAt(row, col).m_state);
}

void Board::FlagAll() {
    for (Tile* mine : tileMines) {
        if (!mine->isFlagged) mine->FlagIt();
    }
}

}  // namespace sapper
