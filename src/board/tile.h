// One pooled board cell: its marks, its press-and-hold handling, its faces and the cover that
// grows over it at the start of a game and fades when it is uncovered.
#pragma once

#include "board/mark_state.h"
#include "platform/geometry.h"

namespace sapper {

class Board;

class Tile {
  public:
    // Hold progress is counted in fiftieths of a second; past this many the press is a hold.
    static constexpr float kHoldTicks = 9.0f;

    explicit Tile(Board& board) : board_(board) {}

    MarkState m_state = MarkState::Covered;
    bool isVisited = false;  // uncovered
    bool isFlagged = false;
    bool isMarked = false;  // question mark
    bool isMine = false;
    int adjacentMine = 0;  // also counted for mine tiles
    int row = 0;
    int col = 0;
    Vec2 myPos;     // (row, col) as numbers; the hint search measures distances with it
    Vec2 myCentre;  // centre in board-area layout units

    // Press-and-hold tracking.
    bool timertrigger = false;
    float timer = 0.0f;
    bool tileheld = false;
    // Something covered the board during the press: its release is no tap.
    bool pressCovered = false;

    // The cover grows in at the start of a game, fades out when uncovered; taps wait for both.
    bool tileOn = false;
    bool tileOff = false;
    float damp = 0.2f;
    float slowdamp = 0.025f;
    Vec2 tilecoverT{0.0f, 0.0f};               // cover scale
    Color tilecoverA{1.0f, 1.0f, 1.0f, 0.0f};  // cover colour and alpha

    // The index into the board's tileSprites that the tile shows; usually m_state, but the losing
    // mine shows Red and a restarting tile shows num_0 while its state is already Covered.
    int imageIndex = static_cast<int>(MarkState::Covered);
    // The tile's button responds to presses.
    bool interactable = true;

    // One character per face, for printing a board: '#' covered (a growing cover counts as
    // covered), 'F' flag, '?' mark, '.' dotted, '0'-'8' uncovered, '*' mine, 'X' crossed flag,
    // 'R' red mine, 'H' hinted, 'h' hinted and dotted.
    char Face() const;
    bool IsAnimating() const { return tileOn || tileOff; }

    // Press handling; the finger count comes from the scene's input.
    void OnTouchDown();
    void OnTouchUp();
    // Per-frame work: the hold timer and the cover animations.
    void Update(float dt);
    void TileClick();
    void TileHold();

    // Marking.
    void FlagIt();
    // The same, where the caller already knows whether every safe tile is uncovered (a win flags
    // all mines in one pass instead of scanning the board per flag).
    void FlagIt(bool boardFinished);
    void ReturnToDefault();
    void ReturnToFromMarked();
    void MarkIt();
    void ReturnToDotted();

    // Faces.
    void Restart();
    // Restores the tile from its saved board-string code; a flag lowers the mine counter.
    void Reload(int _state);
    void SetImage(MarkState image);
    void SetState(MarkState state);
    void LoadSprite(int index);
    void HitMine();
    void LoseNoMineFlagged();
    void LoseMineEmpty();
    void LoseMineMarked();
    void WinLoseTileDefault();

    // Boosters (board/boosters.cpp).
    void Hinted(float duration);
    void ExecuteHint();
    void HintedReset();
    void ExecuteBullseye();
    void BullseyeTile();

  private:
    void Uncover();
    // Sound and indicator after a flag or mark is taken away.
    void AfterUnmark();
    void UpdateHoldTimer(float dt);
    void GrowCover();
    void FadeCover(float dt);
    void StartFade();

    Board& board_;
};

}  // namespace sapper
