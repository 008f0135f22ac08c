// The booster buttons: their faces, paying from the stock or with coins, the hint's refusals,
// the bullseye's draw and flight, the skip, and the idle nudge of the hint button.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "platform/actions.h"
#include "platform/layout.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

constexpr double kEffectSeconds = 1.0;
// Compared with both playTime and the gap since lastMoveTime: at a playTime of 12000 a last move
// at 7000 leaves a gap of 5000 and no nudge, while one at 6999 gives 5001 and shows it.
constexpr std::int32_t kIdleNudgeMs = 5001;
constexpr const char* kBullseyeButton = "game/button/bullseye";

// Exactly one of the two faces is active afterwards: a count of 0 or less shows the price, a count
// of 1 or more shows the stock.
void ShowFaces(ui::Element& countFace, ui::Element& priceFace, int count, int price) {
    const bool priced = count <= 0;
    priceFace.SetText(std::to_string(price));
    priceFace.SetActive(priced);
    countFace.SetActive(!priced);
}

}  // namespace

// The hint square, the ripple and the help bubble live in the board's layer. The bullseye alone
// goes in the top layer, because it starts at its button and flies in canvas coordinates. Price
// faces start hidden until the update methods choose a face.
Board::BoosterFaces::BoosterFaces(ui::ElementRegistry& registry, EffectLayer& board,
                                  EffectLayer& top)
    : hintCountText(registry, "game/boosters/hint/count"),
      hintPrice(registry, "game/boosters/hint/price", {.active = false}),
      bullseyeCountText(registry, "game/boosters/bullseye/count"),
      bullseyePrice(registry, "game/boosters/bullseye/price", {.active = false}),
      skipCountText(registry, "game/boosters/skip/count"),
      skipPrice(registry, "game/boosters/skip/price", {.active = false}),
      hintNudge(registry, "game/boosters/hint/nudge", {.active = false}),
      hintSquare(board.Reserve({.size = {130.0f, 130.0f}, .sprite = "hint_square", .order = 3})),
      ripple(board.Reserve({.size = {120.0f, 120.0f}, .sprite = "ripple", .order = 3})),
      helpBubble(board.Reserve(
          {.size = {380.0f, 112.0f}, .sprite = "bubble", .text = "GAME_HINTBUBBLE", .order = 5})),
      helpBubbleArrow(
          board.Reserve({.size = {64.0f, 44.0f}, .sprite = "bubble_arrow", .order = 6})),
      bullseyeEffect(top.Reserve({.size = {150.0f, 150.0f}, .sprite = "bullseye", .order = 5})) {}

void Board::UpdateHintState() {
    ShowFaces(boosterFaces.hintCountText, boosterFaces.hintPrice, hintCount,
              boosters_.dvr.SHOP_HINT_1());
}

void Board::UpdateBullseyeState() {
    ShowFaces(boosterFaces.bullseyeCountText, boosterFaces.bullseyePrice, bullseyeCount,
              boosters_.dvr.SHOP_BULLSEYE_ONE());
}

void Board::UpdateSkipState() {
    ShowFaces(boosterFaces.skipCountText, boosterFaces.skipPrice, skipCount,
              boosters_.dvr.SHOP_SKIP_ONE());
}

void Board::UpdateGameBoosterStates() {
    UpdateHintState();
    UpdateBullseyeState();
    UpdateSkipState();
}

bool Board::BoostersUsable() const {
    // A finished board has nothing left to help with; paying then would buy nothing. Under a
    // cover the booster bar takes no press, whether it comes from a finger or a script.
    return !gameManager_.IsGameOver && !Covered();
}

// Stock is spent before coins, and a booster in stock costs none. With a count of 0 and a price of
// 50, 50 coins are enough and are spent, while 49 open the shop and return false with nothing
// taken. Callers must stop on false. The member pointer says which stock loses one.
bool Board::PayForBooster(int count, int price, void (BoosterWallet::*take)(int)) {
    BoosterWallet& wallet = boosters_.wallet;
    if (count > 0) {
        (wallet.*take)(-1);
        return true;
    }
    if (wallet.Coins() < price) {
        ShowShop();
        return false;
    }
    wallet.UseCoins(price);
    return true;
}

void Board::ShowShop() {
    sound_.ButtonPopSFX();
    boosters_.screen.ShowShop();
}

void Board::HintUsedEvent() {
    screen_.mode().HintUsed(analytics_, screen_.gameDifficulty);
}

void Board::Hint() {
    if (!BoostersUsable()) return;
    // Even a hint that is refused below counts as activity, so the idle nudge waits its full
    // interval again.
    screen_.lastMoveTime = screen_.playTime;
    DismissHelpBubble();
    // The highlight of a remembered hint is taken off before another is looked for. A row of -1
    // means none is remembered.
    if (foundHintRow >= 0 && OnBoard(foundHintRow, foundHintCol)) {
        TileAt(foundHintRow, foundHintCol).HintedReset();
    }
    // Both refusals come before any payment, so a hint that cannot be given costs neither stock
    // nor coins.
    if (gameManager_.IsFirstClick) {
        boosters_.screen.ShowContinueDialog("GAME_HINTFIRSTCLICK");
        return;
    }
    if (screen_.displayCount <= 0) {
        boosters_.screen.ShowContinueDialog("GAME_HINTALLFLAGS");
        return;
    }
    if (hintCount > 0) {
        HintUsedEvent();
        FindHint();
        // Taking from the stock forgets the found hint, so the next hint keeps this highlight.
        boosters_.wallet.UpdateHintCount(-1);
        return;
    }
    // Reached only with no hint in stock, so this either spends coins or opens the shop.
    if (!PayForBooster(hintCount, boosters_.dvr.SHOP_HINT_1(), &BoosterWallet::UpdateHintCount))
        return;
    FindHint();
}

void Board::BullseyeButton() {
    // A restored board can have every safe tile open without the game having ended; the draw
    // would then search for ever, so nothing is taken for it.
    if (!BoostersUsable() || IsFinished()) return;
    if (!PayForBooster(bullseyeCount, boosters_.dvr.SHOP_BULLSEYE_ONE(),
                       &BoosterWallet::UpdateBullseyeCount))
        return;
    // The tile is drawn at the press and stays the target through the zoom and the flight.
    Tile& tile = LookForBullseyeTile();
    BoosterScreen& screen = boosters_.screen;
    // Raised before the zoom, so no touch can change the board while the bullseye is on its way;
    // the end of the flight lowers it.
    screen.RaiseInputShield();
    if (screen.IsZoomedOut()) {
        FlyBullseye(tile);
        return;
    }
    screen.StartZoomOut();
    boosters_.scheduler.After(screen.ZoomDuration(), [this, &tile] { FlyBullseye(tile); });
}

// Draws at random until a covered safe tile comes up, so it ends only if one exists;
// BullseyeButton checks IsFinished first for that reason. A flagged safe tile can be drawn too,
// and BullseyeTile then takes its flag off.
Tile& Board::LookForBullseyeTile() {
    for (;;) {
        const int row = random_.Range(0, boardWidth);
        const int col = random_.Range(0, boardHeight);
        Tile& tile = TileAt(row, col);
        if (!tile.isMine && !tile.isVisited) return tile;
    }
}

void Board::FlyBullseye(Tile& tile) {
    BoosterScreen& screen = boosters_.screen;
    // The zoom is stopped before its scale is read, so the start, target and final size below all
    // rest on one fixed scale.
    screen.StopZoom();
    const float zoom = screen.ZoomScale();
    const auto buttonRect = boosters_.layout.ElementRect(kBullseyeButton);
    const Vec2 button = buttonRect ? buttonRect->Centre() : Vec2{};
    // Tile placements are stored in pool order: on a board with a boardHeight of 16, row 2, column
    // 3 is index 35.
    const int index = tile.row * boardHeight + tile.col;
    const Vec2 tilePos = screen.BoardToCanvas(tileRectTransforms[index]);
    // Half a scaled side on each axis moves the target from the tile's corner to its centre: a
    // side of 100 at zoom 0.5 adds 25 to x and y.
    const Vec2 target = tilePos + Vec2{1.0f, 1.0f} * (tileSize * zoom * 0.5f);

    // Turned so that it points from the button towards the tile; the canvas's up is -y.
    const Vec2 away = button - tilePos;
    const float length = std::hypot(away.x, away.y);
    float angle = 180.0f;
    // A button exactly on the tile gives no direction and would divide by zero, so the angle stays
    // 180. Rounding can push the cosine just past 1, where acos has no result, hence the clamp. A
    // button straight below the tile gives a cosine of -1 and 180 + 180 = 360, no turn at all.
    if (length > 0.0f) {
        const float cosine = std::clamp(-away.y / length, -1.0f, 1.0f);
        angle += std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    }
    ui::Element& effect = boosterFaces.bullseyeEffect;
    effect.SetPosition(button);
    effect.SetRotation(angle);
    effect.SetScale(1.0f);
    effect.SetAlpha(1.0f);
    effect.SetActive(true);
    sound_.Bullseye();

    Sequence flight;
    // The two scalings follow each other for 0.25 s each, while the move, inserted at 0, spans
    // both, so the effect shrinks onto the tile just as it arrives at 0.5 s.
    flight.Append(ScaleTo(effect, 3.0f, 0.25).SetEase(Ease::OutQuart))
        .Append(ScaleTo(effect, 1.5f * zoom, 0.25).SetEase(Ease::OutQuart))
        .Insert(0.0, MoveTo(effect, target, 0.5).SetEase(Ease::OutQuad))
        .OnComplete([this, &tile] {
            boosterFaces.bullseyeEffect.SetActive(false);
            tile.ExecuteBullseye();
            tile.BullseyeTile();
            // Lowered even when BullseyeTile returns early because the game is over; otherwise the
            // shield raised at the press would stay up.
            screen_.LowerInputShield();
            sound_.BullseyeHit();
        })
        .SetTarget(&effect);
    boosters_.tweener.Play(std::move(flight));
}

void Board::SkipButton() {
    if (!BoostersUsable() || autoInProgress) return;
    if (!PayForBooster(skipCount, boosters_.dvr.SHOP_SKIP_ONE(), &BoosterWallet::UpdateSkipCount))
        return;
    Tile& tile = LookForSkipTile();
    // As a restart does, without changing the faces: the walker's taps must uncover.
    gameManager_.IsFlagMode = false;
    autoRange = 1;
    autoSpeedMin = 0.0001f;
    autoSpeedMax = 0.05f;
    // Set before the zoom rather than in StartSkip, so a second press during the zoom is refused
    // and pays nothing.
    autoInProgress = true;
    BoosterScreen& screen = boosters_.screen;
    const int row = tile.row;
    const int col = tile.col;
    if (screen.IsZoomedOut()) {
        StartSkip(row, col);
        return;
    }
    screen.StartZoomOut();
    boosters_.scheduler.After(screen.ZoomDuration(), [this, row, col] { StartSkip(row, col); });
}

// Any tile without a mine will do, even an open one; the loop needs at least one such tile to end.
Tile& Board::LookForSkipTile() {
    for (;;) {
        const int row = random_.Range(0, boardWidth);
        const int col = random_.Range(0, boardHeight);
        if (!TileAt(row, col).isMine) return TileAt(row, col);
    }
}

void Board::StartSkip(int tileRow, int tileCol) {
    // The zoom takes time, so the walk may have been cancelled or the game ended since the press;
    // then neither the shield nor the first tap follows.
    if (!autoInProgress || gameManager_.IsGameOver) return;
    boosters_.screen.RaiseInputShield();
    AutoClickTile(tileRow, tileCol);
}

void Board::FlashEffect(ui::Element& effect, Vec2 position, float fromScale, float toScale) {
    Tweener& tweener = boosters_.tweener;
    // The element is reused, so an earlier flash still running is stopped first; its fade and its
    // final hiding would otherwise cut into the new one. SetTarget below is what lets this call
    // find it.
    tweener.KillTarget(&effect);
    effect.SetPosition(position);
    effect.SetScale(fromScale);
    effect.SetAlpha(1.0f);
    effect.SetActive(true);
    Sequence flash;
    flash.Append(ScaleTo(effect, toScale, kEffectSeconds).SetEase(Ease::OutQuad))
        .Join(FadeTo(effect, 0.0f, kEffectSeconds).SetEase(Ease::InQuad))
        .OnComplete([&effect] { effect.SetActive(false); })
        .SetTarget(&effect);
    tweener.Play(std::move(flash));
}

void Board::HintSquare(const Tile& tile) {
    // The square settles onto the mine it marks.
    FlashEffect(boosterFaces.hintSquare, EffectPosition(tile), 1.6f, 1.0f);
}

void Board::BullseyeSquare(const Tile& tile) {
    // The ripple spreads from the uncovered tile.
    FlashEffect(boosterFaces.ripple, EffectPosition(tile), 0.5f, 2.4f);
}

void Board::UpdateIdleNudge() {
    const bool idle = boosters_.screen.IsShowing() && !gameManager_.IsGameOver &&
                      screen_.playTime >= kIdleNudgeMs &&
                      screen_.playTime - screen_.lastMoveTime >= kIdleNudgeMs;
    // Set on every call, so the nudge also disappears at the first update after a move or the end
    // of the game.
    boosterFaces.hintNudge.SetActive(idle);
}

void Tile::Hinted(float duration) {
    board_.boosters().scheduler.After(duration, [this] { ExecuteHint(); });
}

void Tile::ExecuteHint() {
    // The board may have moved on in the half second: a tile since flagged, uncovered or
    // rebuilt keeps its face.
    if (isMine && !isVisited && !isFlagged && !board_.gameManager().IsGameOver) {
        // The hinted state remembers whether the tile had a dot, so HintedReset can give back the
        // same face.
        SetState(m_state == MarkState::Dot ? MarkState::HintedDot : MarkState::Hinted);
        board_.HintSquare(*this);
        if (board_.firstHint) {
            board_.ShowHelpBubble(*this);
            board_.firstHint = false;
        }
        board_.sound().HintSFX();
    }
    // Outside the condition on purpose: a hint whose tile has changed meanwhile must still end the
    // animation and give the buttons back.
    board_.hintAnim = false;
    board_.boosters().screen.EnableButtons();
}

// Only the two hinted states are undone; a tile flagged or opened since keeps its face.
void Tile::HintedReset() {
    if (m_state == MarkState::Hinted) {
        SetState(MarkState::Covered);
    } else if (m_state == MarkState::HintedDot) {
        SetState(MarkState::Dot);
    }
}

void Tile::ExecuteBullseye() {
    board_.BullseyeSquare(*this);
}

void Tile::BullseyeTile() {
    GameManager& gm = board_.gameManager();
    GameScreen& screen = board_.screen();
    if (gm.IsGameOver) return;
    board_.DismissHelpBubble();
    // The bullseye can be the game's first opening. The mines are moved before Discover runs,
    // since the flood reads adjacentMine to decide how far it spreads.
    if (gm.IsFirstClick) {
        board_.MoveFirstClickMines(row, col);
        gm.IsFirstClick = false;
        screen.updateStartTime();
    }
    if (!board_.autoInProgress) screen.SaveGame();
    gm.LastClickRow = row;
    gm.LastClickCol = col;
    // Discover skips a flagged tile, so the flag has to come off first or the bullseye would open
    // nothing.
    if (isFlagged) {
        ReturnToDefault();
    } else if (isMarked) {
        ReturnToFromMarked();
    }
    board_.Discover(row, col);
    // Discover does not test for a win itself, so the check follows once the whole flood is open.
    board_.CheckFinished();
    screen.lastMoveTime = screen.playTime;
}

}  // namespace sapper
