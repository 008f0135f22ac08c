// The hint's choice of mine, the scroll towards it and the first-hint help bubble.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "platform/preferences_store.h"
#include "platform/scheduler.h"

namespace sapper {

namespace {

using Offset = std::pair<int, int>;
// Chooses a mine for the hint, highlights it and glides the board towards it. FindHint records the
// tile, the scroll start, the target and the start time, then raises hintAnim; UpdateHintScroll
// works from those fields on later calls. ShowHelpBubble places the first-hint bubble and stores
// that it was shown.
constexpr std::array<Offset, 8> kNeighbours{
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
constexpr float kNoCandidate = 1000.0f;

// The normalised scroll target along one axis for a position on a side of `size` tiles.
// The far end wins over the near one on small boards.
float ScrollTarget(int position, int size) {
    // On 16 tiles, positions 0 to 3 give 0, 10 gives 6/8 = 0.75 and 11 upwards give 1. The
    // division is reached only from size 10 up, so the divisor is at least 2.
    if (position >= size - 5) return 1.0f;
    if (position <= 3) return 0.0f;
    return static_cast<float>(position - 4) / static_cast<float>(size - 8);
}

}  // namespace

bool Board::EdgeCheck(int row, int col) const {
    return OnBoard(row, col) && TileAt(row, col).isVisited;
}

void Board::FindHint() {
    const float r0 = static_cast<float>(gameManager_.LastClickRow);
    const float c0 = static_cast<float>(gameManager_.LastClickCol);
    Tile* nearest = nullptr;
    Tile* nearestEdge = nullptr;
    float best = kNoCandidate;
    float bestEdge = kNoCandidate;
    for (Tile* mine : tileMines) {
        if (mine->isFlagged) continue;
        const float dr = r0 - mine->myPos.x;
        const float dc = c0 - mine->myPos.y;
        const float d = std::sqrt(dr * dr + dc * dc);
        if (d < best) {
            best = d;
            nearest = mine;
        }
        // The neighbour scan runs only for a mine that could beat the best edge mine so far.
        if (d < bestEdge) {
            bool edge = false;
            for (auto [r, c] : kNeighbours) edge = edge || EdgeCheck(mine->row + r, mine->col + c);
            if (edge) {
                bestEdge = d;
                nearestEdge = mine;
            }
        }
    }
    // A mine touching an uncovered tile wins even when another is nearer: edge distance 6 beats
    // inner distance 2.
    Tile* chosen = nearestEdge ? nearestEdge : nearest;
    // With no unflagged mine left, nothing is started and the buttons stay enabled.
    if (!chosen) return;
    foundHintRow = chosen->row;
    foundHintCol = chosen->col;
    chosen->Hinted(hintDuration);

    CalculateHintTargetXY();
    const Vec2 scroll = boosters_.screen.ScrollPosition();
    hintStartX = scroll.x;
    hintStartY = scroll.y;
    hintAnim = true;
    startTime = boosters_.scheduler.Now();
    boosters_.screen.DisableButtons();
}

void Board::CalculateHintTargetXY() {
    // Rows run along x, so a row is measured against boardWidth and a column against boardHeight.
    hintTargetX = ScrollTarget(foundHintRow, boardWidth);
    hintTargetY = ScrollTarget(foundHintCol, boardHeight);
}

void Board::UpdateHintScroll() {
    if (!hintAnim || !boosters_.screen.IsShowing()) return;
    const float t = static_cast<float>((boosters_.scheduler.Now() - startTime) / hintDuration);
    // Eases in and out with zero speed at both ends: t = 0.25 gives about 0.10 and 0.5 gives 0.5.
    // Past t = 1 the polynomial keeps rising, so the clamp holds the scroll on its target.
    const float s = std::clamp(t * t * t * (t * (6.0f * t - 15.0f) + 10.0f), 0.0f, 1.0f);
    boosters_.screen.SetScrollPosition(
        {hintStartX + (hintTargetX - hintStartX) * s, hintStartY + (hintTargetY - hintStartY) * s});
}

void Board::ShowHelpBubble(const Tile& tile) {
    const bool left = tile.row < 4;
    const bool top = tile.col < boardHeight - 3;
    const Vec2 p = EffectPosition(tile);
    boosterFaces.helpBubble.SetPosition(p + Vec2{left ? 95.0f : -95.0f, top ? 87.0f : -87.0f});
    // The arrow undoes the bubble's sideways shift, so it lines up with the tile, 87 - 56.7 = 30.3
    // units above or below its position.
    boosterFaces.helpBubbleArrow.SetPosition(boosterFaces.helpBubble.position() +
                                             Vec2{left ? -95.0f : 95.0f, top ? -56.7f : 56.7f});
    boosterFaces.helpBubbleArrow.SetScale(Vec2{1.0f, top ? 1.0f : -1.0f});
    boosterFaces.helpBubble.SetActive(true);
    boosterFaces.helpBubbleArrow.SetActive(true);
    screen_.flagHint = true;
    boosters_.screen.BubbleAppear();
    boosters_.prefs.SetInt("firstHint", 1);
}

}  // namespace sapper
