// The board string of a saved game: one hexadecimal code per tile in pool order; its writer and
// a reader that checks the whole string before any tile is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sapper {

class Board;
class Tile;

// Codes 0-8 are uncovered safe tiles and 9-11 covered, flagged and marked safe ones, the values
// of their MarkState; a mine is 12 covered, 14 marked or 15 flagged. 13 is no code.
inline constexpr std::uint8_t kCodeMine = 12;
inline constexpr std::uint8_t kCodeMineMarked = 14;
inline constexpr std::uint8_t kCodeMineFlagged = 15;

// One code per tile of the board, tile (row, col) at row * boardHeight + col.
struct BoardCodes {
    std::vector<std::uint8_t> codes;
};

// The code a tile is saved as: dotted and hinted faces are written as covered.
std::uint8_t TileCode(const Tile& tile);

// One uppercase digit per tile of the current game, in pool order.
std::string GetStringFromCurrentBoard(const Board& board);

// Nothing unless the text holds exactly one valid code per tile of a board of this size; either
// letter case is read.
std::optional<BoardCodes> ReadBoardString(std::string_view text, int boardWidth, int boardHeight);

}  // namespace sapper
