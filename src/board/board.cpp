// The grid over the tile pool, mine placement with the designed new-player layouts, adjacent
// numbers, the first-tap move, progress, flag-mode faces and the per-frame tile work.
#include "board/board.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "board/game_manager.h"
#include "board/game_screen.h"
#include "board/new_player_games.h"
#include "platform/actions.h"
#include "platform/input.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"

namespace sapper {

namespace {

constexpr Vec2 kParked{-5000.0f, -5000.0f};
constexpr double kFlagRingSeconds = 0.5;

using Offset = std::pair<int, int>;
// The neighbour order of the adjacent count.
constexpr std::array<Offset, 8> kCountOrder{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
// The first-tap move: the tapped tile first, then its neighbours.
constexpr std::array<Offset, 9> kFirstClickOrder{
    {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

// Layouts for the first three new-player games on the 8 x 5 board, in placement order.
constexpr std::array<std::array<Offset, 6>, 3> kDesignedLayouts{{
    {{{1, 4}, {3, 4}, {7, 4}, {0, 0}, {4, 0}, {6, 0}}},
    {{{0, 4}, {1, 1}, {2, 4}, {5, 4}, {6, 0}, {7, 0}}},
    {{{0, 3}, {0, 4}, {1, 0}, {6, 4}, {7, 4}, {6, 2}}},
}};
constexpr int kDesignedWidth = 8;
constexpr int kDesignedHeight = 5;

}  // namespace

Board::Board(GameScreen& screen, GameManager& gameManager, const NewPlayerGames& newPlayerGames,
             AnalyticsManager& analytics, SoundManager& sound, Random& random, const Input& input,
             ui::ElementRegistry& registry, const BoosterLinks& boosters, Actions& actions)
    : effects(registry, "board"),
      topEffects(registry, "top"),
      flagRing(effects.Reserve({.size = {130.0f, 130.0f}, .sprite = "ring", .order = 3})),
      boosterFaces(registry, effects, topEffects),
      winAnimations(*this, effects, boosters.prefs),
      screen_(screen),
      gameManager_(gameManager),
      newPlayerGames_(newPlayerGames),
      analytics_(analytics),
      sound_(sound),
      random_(random),
      input_(input),
      boosters_(boosters) {
    tilePool.reserve(kPoolSize);
    for (int i = 0; i < kPoolSize; ++i) tilePool.emplace_back(*this);
    tileRectTransforms.assign(kPoolSize, kParked);
    tiles.reserve(kPoolSize);
    tileMines.reserve(kPoolSize);
    discoverStack_.resize(kPoolSize);
    // The grid matches the size from the start, so the board can be read before a game.
    SetTiles();
    if (boosters.prefs.GetInt("firstHint") == 1) firstHint = false;
    UpdateGameBoosterStates();
    actions.Register("Board.HintButton", [this] { HintButton(); });
    actions.Register("Board.BullseyeButton", [this] { BullseyeButton(); });
    actions.Register("Board.SkipButton", [this] { SkipButton(); });
}

int Board::MaxMines() const {
    return std::max(0, boardWidth * boardHeight - 9);
}

void Board::InitBoard() {
    SetTiles();
    mineCount = std::min(mineCount, MaxMines());
    SetMines();
    SetAdjacentNumbers();
    screen_.CheckZoom(false);
}

int Board::PoolInUse() const {
    // Tiles past both the board that was and the board to come are never read, and are reset
    // before a board takes them in.
    const int next = std::clamp(boardWidth, 1, kMaxSide) * std::clamp(boardHeight, 1, kMaxSide);
    return std::max(tilePoolIdx, next);
}

void Board::Restart() {
    for (int i = 0, n = PoolInUse(); i < n; ++i) {
        tileRectTransforms[i] = kParked;
        tilePool[i].Restart();
    }
    tilePoolIdx = 0;
    InitBoard();
    screen_.flagHint = false;
}

void Board::ReloadBoard() {
    SetTiles();
    CheckMinePos();
    SetAdjacentNumbers();
    screen_.CheckZoom(true);
}

void Board::SetTiles() {
    // A new layout, restart or restore ends the last game's celebration.
    winAnimations.Clear();
    // A size beyond the pool (a damaged saved record) would index past it.
    boardWidth = std::clamp(boardWidth, 1, kMaxSide);
    boardHeight = std::clamp(boardHeight, 1, kMaxSide);
    const float w = static_cast<float>(boardWidth);
    const float h = static_cast<float>(boardHeight);
    boardAreaSize = {w * tileSize + w - SPACE, h * tileSize + h - SPACE};
    const float step = tileSize + SPACE;
    // 54 more in height: room below the tiles for the frame's deeper bottom edge.
    scrollAreaSize = {borderSize + step * w, borderSize + 54.0f + step * h};

    tiles.assign(static_cast<std::size_t>(boardWidth * boardHeight), nullptr);
    tilePoolIdx = 0;
    for (int row = 0; row < boardWidth; ++row) {
        for (int col = 0; col < boardHeight; ++col) {
            Tile& tile = tilePool[tilePoolIdx];
            Vec2 place{static_cast<float>(row) * step, static_cast<float>(col) * step};
            tileRectTransforms[tilePoolIdx] = place;
            tiles[row * boardHeight + col] = &tile;
            tile.row = row;
            tile.col = col;
            ++tilePoolIdx;
            tile.myCentre = place + Vec2{tileSize / 2, tileSize / 2};
            tile.myPos = {static_cast<float>(row), static_cast<float>(col)};
            TileChanged(tile);
        }
    }
    for (int i = tilePoolIdx; i < kPoolSize; ++i) tileRectTransforms[i] = kParked;
}

int Board::DesignedLayout() const {
    const int played = newPlayerGames_.NewBeginnerGamesPlayed();
    // The layouts are drawn for the 8 x 5 board; any other size would place mines off it.
    const bool designed = screen_.mode().IsStandard() && screen_.gameDifficulty == "newBeginner" &&
                          played >= 0 && played < static_cast<int>(kDesignedLayouts.size()) &&
                          boardWidth == kDesignedWidth && boardHeight == kDesignedHeight;
    return designed ? played + 1 : 0;
}

void Board::SetMines() {
    tileMines.clear();
    if (const int layout = DesignedLayout()) {
        for (auto [row, col] : kDesignedLayouts[layout - 1]) AddMine(row, col);
        analytics_.DesignedBeginnerGameStarted(layout);
        return;
    }
    int placed = 0;
    while (placed < mineCount) {
        int row = random_.Range(0, boardWidth);
        int col = random_.Range(0, boardHeight);
        if (TileAt(row, col).isMine) continue;
        AddMine(row, col);
        ++placed;
    }
}

void Board::AddMine(int row, int col) {
    Tile& tile = TileAt(row, col);
    tile.isMine = true;
    tileMines.push_back(&tile);
}

void Board::CheckMinePos() {
    tileMines.clear();
    for (int row = 0; row < boardWidth; ++row) {
        for (int col = 0; col < boardHeight; ++col) {
            if (TileAt(row, col).isMine) tileMines.push_back(&TileAt(row, col));
        }
    }
}

void Board::SetAdjacentNumbers() {
    for (int row = 0; row < boardWidth; ++row) {
        for (int col = 0; col < boardHeight; ++col) AdjacentCount(row, col);
    }
}

void Board::AdjacentCount(int row, int col) {
    int count = 0;
    for (auto [dr, dc] : kCountOrder) count += CheckMine(row + dr, col + dc) ? 1 : 0;
    TileAt(row, col).adjacentMine = count;
}

bool Board::CheckMine(int row, int col) const {
    return OnBoard(row, col) && TileAt(row, col).isMine;
}

void Board::MoveFirstClickMines(int row, int col) {
    for (auto [dr, dc] : kFirstClickOrder) MoveAdjacentMines(row + dr, col + dc, row, col);
    SetAdjacentNumbers();
}

void Board::MoveAdjacentMines(int minerow, int minecol, int clickrow, int clickcol) {
    if (CheckMine(minerow, minecol)) MoveMine(minerow, minecol, clickrow, clickcol);
}

void Board::MoveMine(int minerow, int minecol, int clickrow, int clickcol) {
    // Draws are unlimited, so first make sure a free tile outside the block exists; a board
    // built within MaxMines always has one, a damaged restored board may not.
    bool room = false;
    for (int row = 0; row < boardWidth && !room; ++row) {
        for (int col = 0; col < boardHeight && !room; ++col) {
            bool inBlock = std::abs(row - clickrow) <= 1 && std::abs(col - clickcol) <= 1;
            room = !inBlock && !TileAt(row, col).isMine;
        }
    }
    if (!room) return;

    for (;;) {
        PickNew();
        bool accepted = true;
        for (auto [dr, dc] : kFirstClickOrder) {
            accepted = accepted && CheckMineMove(newrow, newcol, clickrow + dr, clickcol + dc);
        }
        if (accepted) break;
    }
    Tile& from = TileAt(minerow, minecol);
    from.isMine = false;
    tileMines.erase(std::find(tileMines.begin(), tileMines.end(), &from));
    AddMine(newrow, newcol);
}

void Board::PickNew() {
    newrow = random_.Range(0, boardWidth);
    newcol = random_.Range(0, boardHeight);
}

bool Board::CheckMineMove(int newrow, int newcol, int clickrow, int clickcol) const {
    return !TileAt(newrow, newcol).isMine && (newrow != clickrow || newcol != clickcol);
}

float Board::GetProgress() const {
    const int n = boardWidth * boardHeight;
    int progressed = 0;
    for (int i = 0; i < n; ++i) progressed += tilePool[i].m_state != MarkState::Covered ? 1 : 0;
    return static_cast<float>(progressed) / static_cast<float>(n);
}

void Board::ShowDots() {
    for (Tile* tile : tiles) {
        if (tile->isFlagged || tile->isMarked || tile->isVisited) continue;
        tile->SetState(tile->m_state == MarkState::Hinted ? MarkState::HintedDot : MarkState::Dot);
    }
}

void Board::DestroyDots() {
    for (Tile* tile : tiles) {
        if (tile->isFlagged || tile->isMarked || tile->isVisited) continue;
        tile->SetState(tile->m_state == MarkState::HintedDot ? MarkState::Hinted
                                                             : MarkState::Covered);
    }
}

void Board::FlagCircle(Vec2 pos) {
    flagRing.SetPosition(pos - boardAreaSize * 0.5f);
    flagRing.SetActive(true);
    flagRingTime_ = kFlagRingSeconds;
}

void Board::DismissHelpBubble() {
    if (!screen_.flagHint) return;
    screen_.flagHint = false;
    screen_.BubbleFade();
}

void Board::Update(double dt) {
    const float step = static_cast<float>(dt);
    for (Tile* tile : tiles) tile->Update(step);
    if (flagRingTime_ > 0.0) {
        flagRingTime_ -= dt;
        // The ring widens and fades around the tile.
        const auto s = static_cast<float>(1.0 - std::max(flagRingTime_, 0.0) / kFlagRingSeconds);
        flagRing.SetScale(0.6f + 0.6f * s);
        flagRing.SetAlpha(1.0f - s * s);
        if (flagRingTime_ <= 0.0) flagRing.SetActive(false);
    }
    winAnimations.Update(dt);
    UpdateHintScroll();
    UpdateIdleNudge();
}

}  // namespace sapper
