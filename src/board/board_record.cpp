// Writing and reading board strings, and restoring the board and its tiles from one.
#include "board/board_record.h"

#include "board/board.h"
#include "board/game_screen.h"
#include "board/tile.h"

namespace sapper {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
constexpr Vec2 kParked{-5000.0f, -5000.0f};

// The code of one digit, or -1 when it is no code.
int DigitCode(char digit) {
    int code = -1;
    if (digit >= '0' && digit <= '9') code = digit - '0';
    if (digit >= 'A' && digit <= 'F') code = digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') code = digit - 'a' + 10;
    return code == 13 ? -1 : code;
}

}  // namespace

std::uint8_t TileCode(const Tile& tile) {
    MarkState state = tile.m_state;
    if (state == MarkState::Dot || state == MarkState::Hinted || state == MarkState::HintedDot) {
        state = MarkState::Covered;
    }
    if (tile.isMine) {
        if (state == MarkState::Covered) return kCodeMine;
        if (state == MarkState::Flagged) return kCodeMineFlagged;
        if (state == MarkState::Marked) return kCodeMineMarked;
    }
    return static_cast<std::uint8_t>(state);
}

std::string GetStringFromCurrentBoard(const Board& board) {
    const int n = board.boardWidth * board.boardHeight;
    std::string text;
    text.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) text += kDigits[TileCode(board.tilePool[k]) & 0xF];
    return text;
}

std::optional<BoardCodes> ReadBoardString(std::string_view text, int boardWidth, int boardHeight) {
    if (boardWidth < 1 || boardWidth > Board::kMaxSide || boardHeight < 1 ||
        boardHeight > Board::kMaxSide) {
        return std::nullopt;
    }
    const std::size_t n = static_cast<std::size_t>(boardWidth * boardHeight);
    // The writer writes exactly one digit per tile; another length belongs to another board.
    if (text.size() != n) return std::nullopt;
    BoardCodes result;
    result.codes.reserve(n);
    for (char digit : text) {
        const int code = DigitCode(digit);
        if (code < 0) return std::nullopt;
        result.codes.push_back(static_cast<std::uint8_t>(code));
    }
    return result;
}

void Board::Reload(const BoardCodes& saved) {
    for (int k = 0, n = PoolInUse(); k < n; ++k) {
        tileRectTransforms[k] = kParked;
        const std::size_t i = static_cast<std::size_t>(k);
        tilePool[k].Reload(i < saved.codes.size() ? saved.codes[i] : 0);
    }
    tilePoolIdx = 0;
    ReloadBoard();
    // Every cover stands in place, so none will finish growing to lower the shield a board
    // replaced mid-growth left up.
    screen_.LowerInputShield();
}

void Tile::Reload(int _state) {
    isMine = _state == kCodeMine || _state == kCodeMineMarked || _state == kCodeMineFlagged;
    MarkState state = static_cast<MarkState>(_state);
    if (_state == kCodeMine) state = MarkState::Covered;
    if (_state == kCodeMineFlagged) state = MarkState::Flagged;
    if (_state == kCodeMineMarked) state = MarkState::Marked;

    SetState(state);
    isVisited = isFlagged = isMarked = false;
    tileheld = timertrigger = false;
    timer = 0.0f;
    adjacentMine = 0;
    interactable = true;
    // The cover stands still, as at the end of its growth.
    tileOn = tileOff = false;
    tilecoverT = {1.0f, 1.0f};
    tilecoverA.a = 0.0f;

    if (_state <= static_cast<int>(MarkState::num_8)) {
        isVisited = true;
        StartFade();
    } else if (state == MarkState::Flagged) {
        isFlagged = true;
        --board_.screen().displayCount;
    } else if (state == MarkState::Marked) {
        isMarked = true;
    }
}

}  // namespace sapper
