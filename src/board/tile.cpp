// A tile's presses, marks, faces and cover animations.
#include "board/tile.h"

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "platform/input.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// Turns presses into uncovering, flags and question marks, and animates the cover. OnTouchDown
// arms a timer that Update advances; a long press ends in TileHold, a short one in TileClick on
// release. The marking methods keep the flags, the face and the shared displayCount in step, and
// board_ is told of each new image. Restart starts the cover growing, and StartFade later makes it
// shrink away.
constexpr char kFaces[kMarkStateCount + 1] = "012345678#F?.*XRHh";
// Hold progress runs in fiftieths of a second.
constexpr float kTicksPerSecond = 50.0f;
// Must stay large enough for growth to finish: the x steps sum towards 0.2 * 0.84 / 0.16 = 1.05,
// past the 0.99 limit. At 0.83 they would reach only about 0.976 and tileOn would stay set.
constexpr float kDampFactor = 0.84f;
constexpr float kCoverGrey = 0.875f;
constexpr float kFadeSpeed = 5.0f;

}  // namespace

char Tile::Face() const {
    if (tileOn || imageIndex < 0 || imageIndex >= kMarkStateCount) return '#';
    // The string is indexed by MarkState value: 10, Flagged, gives 'F'.
    return kFaces[imageIndex];
}

void Tile::SetImage(MarkState image) {
    imageIndex = static_cast<int>(image);
    board_.TileChanged(*this);
}

void Tile::SetState(MarkState state) {
    m_state = state;
    SetImage(state);
}

void Tile::OnTouchDown() {
    // Under a cover the press goes to what covers the board: no tap, hold, scroll or pinch.
    pressCovered = board_.Covered();
    if (pressCovered) return;
    // The newest finger pressed the board: it may scroll it, and its pinch zooms it.
    ++board_.boardPresses;
    if (board_.input().touchCount() > 1 || board_.gameManager().IsGameOver) return;
    tileheld = false;
    timertrigger = true;
}

void Tile::OnTouchUp() {
    const bool covered = pressCovered || board_.Covered();
    pressCovered = false;
    // tileheld is needed besides the timer, because a hold resets the timer to 0 and its release
    // would otherwise pass for a tap.
    if (!covered && timer < kHoldTicks && !tileheld && board_.input().touchCount() <= 1) {
        TileClick();
    }
    timertrigger = false;
    timer = 0.0f;
}

void Tile::Update(float dt) {
    UpdateHoldTimer(dt);
    if (tileOn) {
        GrowCover();
        board_.TileChanged(*this);
    } else if (tileOff) {
        FadeCover(dt);
        board_.TileChanged(*this);
    }
}

void Tile::UpdateHoldTimer(float dt) {
    const GameManager& gm = board_.gameManager();
    // Latched, so a cover that opens and closes during the press still cancels the tap.
    if (timertrigger && board_.Covered()) pressCovered = true;
    // In flag mode the timer stays at 0, so a long press does not become a hold.
    if (!timertrigger || gm.IsBeingDragged || gm.IsFlagMode || pressCovered) {
        timer = 0.0f;
        timertrigger = false;
        return;
    }
    timer += dt * kTicksPerSecond;
    // 9 ticks are 0.18 s; at 60 frames a second the 11th frame passes the limit.
    if (timer > kHoldTicks) {
        tileheld = true;
        TileHold();
        timertrigger = false;
        timer = 0.0f;
    }
}

void Tile::TileClick() {
    GameManager& gm = board_.gameManager();
    GameScreen& screen = board_.screen();
    if (IsAnimating() || gm.IsGameOver) return;
    board_.DismissHelpBubble();
    if (isVisited) {
        board_.Chord(row, col);
    } else if (isFlagged) {
        if (screen.questionmark) {
            MarkIt();
        } else if (!gm.IsFlagMode) {
            board_.FlagCircle(myCentre);
            ReturnToDefault();
        } else {
            // ReturnToDotted leaves the counter alone because it also serves question marks, whose
            // flag MarkIt already gave back. The count must rise first, since AfterUnmark reads it
            // to hide the marker.
            ++screen.displayCount;
            screen.ShowMineCount();
            board_.FlagCircle(myCentre);
            ReturnToDotted();
        }
    } else if (isMarked) {
        board_.FlagCircle(myCentre);
        if (gm.IsFlagMode) {
            ReturnToDotted();
        } else {
            ReturnToFromMarked();
        }
    } else if (gm.IsFlagMode) {
        board_.FlagCircle(myCentre);
        FlagIt();
    } else {
        Uncover();
    }
    // The game was still running on entry, so this tap ended it. Painting after the branches makes
    // Red the last image set.
    if (isMine && !isFlagged && !isMarked && gm.IsGameOver) SetImage(MarkState::Red);
    screen.lastMoveTime = screen.playTime;
}

void Tile::Uncover() {
    GameManager& gm = board_.gameManager();
    GameScreen& screen = board_.screen();
    if (gm.IsFirstClick) {
        // Must precede the isMine test, as moving the mines can change this tile's answer.
        board_.MoveFirstClickMines(row, col);
        gm.IsFirstClick = false;
        screen.updateStartTime();
    }
    if (isMine) {
        HitMine();
        return;
    }
    // A mine hit has already returned, so it is not saved by this call.
    if (!board_.autoInProgress) screen.SaveGame();
    board_.sound().TileRevealSFX();
    gm.LastClickRow = row;
    gm.LastClickCol = col;
    board_.Discover(row, col);
    board_.CheckFinished();
}

void Tile::TileHold() {
    // A press that began before the game ended does not mark the finished board, and a flag
    // placed while the cover still grows in would be painted over when the growth ends.
    if (!interactable || tileOn || isVisited || board_.gameManager().IsGameOver) return;
    board_.FlagCircle(myCentre);
    if (isFlagged) {
        ReturnToDefault();
    } else if (isMarked) {
        ReturnToFromMarked();
    } else {
        FlagIt();
    }
    board_.screen().lastMoveTime = board_.screen().playTime;
}

void Tile::FlagIt() {
    FlagIt(board_.IsFinished());
}

// Lowers the counter without testing isFlagged, so the tile must not be flagged already or it
// counts twice. With 10 mines, the 11th flag gives -1, sounds DingPop and shows the marker.
void Tile::FlagIt(bool boardFinished) {
    GameScreen& screen = board_.screen();
    isFlagged = true;
    isMarked = false;
    SetState(MarkState::Flagged);
    --screen.displayCount;
    screen.ShowMineCount();
    if (screen.displayCount < 0) {
        board_.sound().DingPop();
        screen.CheckTooManyFlags("on");
    } else if (!boardFinished) {
        board_.sound().FlagDown();
    }
    board_.DismissHelpBubble();
}

// For flagged tiles only, as it gives one flag back to the counter; ReturnToFromMarked is the
// counterpart for question marks.
void Tile::ReturnToDefault() {
    isFlagged = false;
    isMarked = false;
    SetState(MarkState::Covered);
    ++board_.screen().displayCount;
    board_.screen().ShowMineCount();
    AfterUnmark();
}

void Tile::ReturnToFromMarked() {
    isFlagged = false;
    isMarked = false;
    SetState(MarkState::Covered);
    AfterUnmark();
}

void Tile::MarkIt() {
    isFlagged = false;
    isMarked = true;
    SetState(MarkState::Marked);
    ++board_.screen().displayCount;
    board_.screen().ShowMineCount();
    AfterUnmark();
}

void Tile::ReturnToDotted() {
    isFlagged = false;
    isMarked = false;
    SetState(MarkState::Dot);
    AfterUnmark();
}

void Tile::AfterUnmark() {
    board_.sound().FlagShuffle();
    // Going from -1 to 0 hides the marker; from -2 to -1 leaves it showing.
    if (board_.screen().displayCount >= 0) board_.screen().CheckTooManyFlags("off");
}

void Tile::Restart() {
    // SetImage rather than SetState, so that the face and m_state can differ while the cover
    // grows.
    SetImage(MarkState::num_0);
    m_state = MarkState::Covered;
    isVisited = isFlagged = isMarked = isMine = false;
    tileheld = timertrigger = false;
    timer = 0.0f;
    adjacentMine = 0;
    interactable = true;
    tileOff = false;
    tileOn = true;
    damp = 0.2f;
    slowdamp = 0.025f;
    tilecoverT = {0.0f, kCoverGrey};
    tilecoverA = {kCoverGrey, kCoverGrey, kCoverGrey, 1.0f};
}

void Tile::GrowCover() {
    damp *= kDampFactor;
    slowdamp *= kDampFactor;
    tilecoverT = tilecoverT + Vec2{damp, slowdamp};
    tilecoverA.r += slowdamp;
    tilecoverA.g += slowdamp;
    tilecoverA.b += slowdamp;
    // Reached on the 17th step, which is counted in calls, not seconds. The values are then set
    // exactly, since the steps do not land on 1.
    if (tilecoverT.x <= 0.99f) return;
    SetImage(MarkState::Covered);
    tilecoverA.a = 0.0f;
    tilecoverT = {1.0f, 1.0f};
    tileOn = false;
    interactable = true;
    board_.screen().LowerInputShield();
}

void Tile::StartFade() {
    // Update tries tileOn first, so leaving it set would keep growing the cover instead of fading
    // it.
    tileOn = false;
    tileOff = true;
    tilecoverA = {1.0f, 1.0f, 1.0f, 1.0f};
    tilecoverT = {1.0f, 1.0f};
    board_.TileChanged(*this);
}

void Tile::FadeCover(float dt) {
    const float shrink = kFadeSpeed * dt;
    tilecoverT = tilecoverT - Vec2{shrink, shrink};
    tilecoverA.a -= shrink;
    // Shrinking by 5 a second takes about 0.2 s. A large dt can overshoot below 0, hence the reset
    // to exact zeros.
    if (tilecoverT.x >= 0.01f) return;
    tilecoverA.a = 0.0f;
    tilecoverT = {0.0f, 0.0f};
    tileOff = false;
}

void Tile::LoadSprite(int index) {
    StartFade();
    // For a safe tile the index is the MarkState value itself, so 3 shows num_3; a mine ignores
    // it.
    SetState(isMine ? MarkState::Mine : static_cast<MarkState>(index));
}

void Tile::HitMine() {
    GameScreen& screen = board_.screen();
    SetImage(MarkState::Red);
    screen.GameOver(false);
    screen.EndTileRow = row;
    screen.EndTileCol = col;
    screen.ShakeBoard();
}

void Tile::LoseNoMineFlagged() {
    SetState(MarkState::MineCross);
    StartFade();
}

void Tile::LoseMineEmpty() {
    SetState(MarkState::Mine);
    StartFade();
}

void Tile::LoseMineMarked() {
    LoseMineEmpty();
}

// Changes only the face and m_state: isFlagged, isMarked and the counter keep their values, and no
// sound or fade starts.
void Tile::WinLoseTileDefault() {
    SetState(MarkState::Covered);
}

}  // namespace sapper
