// The board of one game: the grid over a fixed tile pool, mine placement and the first-tap move,
// adjacent numbers, flag-mode faces, the reveal and chord, and the end-of-game faces.
#pragma once

#include <vector>

#include "board/board_cover.h"
#include "board/boosters.h"
#include "board/tile.h"
#include "board/tile_changes.h"
#include "board/tile_win_animation.h"
#include "platform/effect_layer.h"
#include "platform/element.h"
#include "platform/geometry.h"

namespace sapper {

class Actions;
class AnalyticsManager;
struct BoardCodes;
class GameManager;
class GameScreen;
class Input;
class NewPlayerGames;
class Random;
class SoundManager;

class Board {
  public:
    // The longest side any game builds: custom and preset boards stop at 30, but the classic
    // daily and event table draws widths up to 34. The pool holds a square of it.
    static constexpr int kMaxSide = 34;
    static constexpr int kPoolSize = kMaxSide * kMaxSide;

    // Reads the first-hint flag and registers "Board.HintButton", "Board.BullseyeButton" and
    // "Board.SkipButton". The boosters' wallet and screen may be built after the board; nothing
    // here calls them.
    Board(GameScreen& screen, GameManager& gameManager, const NewPlayerGames& newPlayerGames,
          AnalyticsManager& analytics, SoundManager& sound, Random& random, const Input& input,
          ui::ElementRegistry& registry, const BoosterLinks& boosters, Actions& actions);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    int boardWidth = 9;   // horizontal positions: the `row` range
    int boardHeight = 9;  // vertical positions: the `col` range
    int mineCount = 10;
    // tiles[row * boardHeight + col]; see TileAt.
    std::vector<Tile*> tiles;
    std::vector<Tile> tilePool;
    std::vector<Vec2> tileRectTransforms;  // placement of each pooled tile
    int tilePoolIdx = 0;
    // Pool indices whose look changed; the window takes them when it draws.
    TileChanges tileChanges{kPoolSize};
    void TileChanged(const Tile& tile) {
        tileChanges.Mark(static_cast<int>(&tile - tilePool.data()));
    }
    // Mine tiles in placement order (grid order after a restore); the hint search walks it.
    std::vector<Tile*> tileMines;
    int newrow = 0;
    int newcol = 0;
    int foundHintRow = -1;
    int foundHintCol = -1;
    int hintCount = 0;
    int bullseyeCount = 0;
    int skipCount = 0;
    bool firstHint = true;
    bool autoInProgress = false;
    // Presses that began on a tile, counted; the zoom takes the newest finger for the board's.
    int boardPresses = 0;
    float SPACE = 1.0f;
    float tileSize = 100.0f;
    float borderSize = 48.0f;  // margin of the scroll area around the tiles
    Vec2 boardAreaSize;
    Vec2 scrollAreaSize;  // the board area with its margin, at scale 1
    // "fx/board/<i>": effects on the board, positioned from the board area's centre and scrolled
    // and zoomed with it. "fx/top/<i>": effects over the whole screen, in canvas units.
    EffectLayer effects;
    EffectLayer topEffects;
    ui::Element& flagRing;

    // Boosters (board/boosters.cpp, board/hint_finder.cpp).
    struct BoosterFaces {
        BoosterFaces(ui::ElementRegistry& registry, EffectLayer& board, EffectLayer& top);
        ui::Element hintCountText;      // "game/boosters/hint/count"
        ui::Element hintPrice;          // "game/boosters/hint/price"
        ui::Element bullseyeCountText;  // "game/boosters/bullseye/count"
        ui::Element bullseyePrice;      // "game/boosters/bullseye/price"
        ui::Element skipCountText;      // "game/boosters/skip/count"
        ui::Element skipPrice;          // "game/boosters/skip/price"
        ui::Element hintNudge;          // "game/boosters/hint/nudge": active while it wiggles
        // On the board's effect layer; the bubble's arrow is placed from the bubble.
        ui::Element& hintSquare;
        ui::Element& ripple;
        ui::Element& helpBubble;
        ui::Element& helpBubbleArrow;
        // On the top layer.
        ui::Element& bullseyeEffect;
    };
    BoosterFaces boosterFaces;
    // The celebration after a win (board/tile_win_animation.cpp).
    TileWinAnimations winAnimations;
    void TriggerTileWinAnimation() { winAnimations.TriggerTileWinAnimation(); }
    float hintDuration = 0.5f;
    bool hintAnim = false;
    double startTime = 0.0;  // scheduler seconds
    float hintStartX = 0.0f;
    float hintStartY = 0.0f;
    float hintTargetX = 0.0f;
    float hintTargetY = 0.0f;

    // Auto-complete (board/auto_complete.cpp).
    Tile* lastAutoTile = nullptr;
    int autoRange = 1;
    int autoCheckCount = 0;
    float autoSpeedMin = 1.0f;
    float autoSpeedMax = 3.0f;

    // The most mines a board of this size takes: every first tap must find room outside its
    // 3 x 3 block. Larger requests are clamped to it when the board is built.
    int MaxMines() const;
    bool OnBoard(int row, int col) const {
        return row >= 0 && row < boardWidth && col >= 0 && col < boardHeight;
    }
    // The tile at an on-board position.
    Tile& TileAt(int row, int col) { return *tiles[row * boardHeight + col]; }
    const Tile& TileAt(int row, int col) const { return *tiles[row * boardHeight + col]; }

    // Building a grid.
    void InitBoard();
    void Restart();
    void ReloadBoard();
    // Restores every pooled tile from a saved board string, then lays the grid out again.
    void Reload(const BoardCodes& saved);
    void SetTiles();
    void SetMines();
    // The designed layout (1-3) a new player's first standard games are laid with; 0 for any
    // other game.
    int DesignedLayout() const;
    // How many tiles from the pool's front a restart or a reload resets.
    int PoolInUse() const;
    void AddMine(int row, int col);
    void CheckMinePos();
    void SetAdjacentNumbers();
    void AdjacentCount(int row, int col);
    bool CheckMine(int row, int col) const;
    void MoveFirstClickMines(int row, int col);
    void MoveAdjacentMines(int minerow, int minecol, int clickrow, int clickcol);
    void MoveMine(int minerow, int minecol, int clickrow, int clickcol);
    void PickNew();
    bool CheckMineMove(int newrow, int newcol, int clickrow, int clickcol) const;
    float GetProgress() const;

    // Flag mode faces and the flag ring.
    void ShowDots();
    void DestroyDots();
    void FlagCircle(Vec2 pos);
    // Hides the first-hint help bubble if it shows.
    void DismissHelpBubble();

    // Reveal and outcome.
    void Discover(int row, int col);
    void Chord(int row, int col);
    void NumberDiscover(int row, int col);
    bool CheckFlag(int row, int col) const;
    int FlagCount(int row, int col) const;
    bool IsFinished() const;
    void CheckFinished();
    void UncoverMines();
    void RedTile(int row, int col);
    void ReinstateTile(int row, int col);
    void FlagAll();

    // Per-frame tile work: hold timers, growing and fading covers, the flag ring; the hint's
    // scroll and the idle nudge.
    void Update(double dt);

    // Boosters.
    void UpdateHintState();
    void UpdateBullseyeState();
    void UpdateSkipState();
    void UpdateGameBoosterStates();
    void HintButton() { Hint(); }
    void Hint();
    void BullseyeButton();
    void SkipButton();
    void FindHint();
    void CalculateHintTargetXY();
    bool EdgeCheck(int row, int col) const;
    Tile& LookForBullseyeTile();
    Tile& LookForSkipTile();
    void StartSkip(int tileRow, int tileCol);
    void HintSquare(const Tile& tile);
    void BullseyeSquare(const Tile& tile);
    void ShowHelpBubble(const Tile& tile);
    // Places a one-off effect at a tile centre, as every board effect is placed.
    Vec2 EffectPosition(const Tile& tile) const { return tile.myCentre - boardAreaSize * 0.5f; }

    // Auto-complete.
    void AutoClickTile(int row, int col);
    bool CanAutoClick(int row, int col);
    void AutoCompleteNextMove(int dir, int range);
    void AutoClickElseWhere();
    void AutoCompleteWait(float waitTime);

    GameScreen& screen() { return screen_; }
    GameManager& gameManager() { return gameManager_; }
    SoundManager& sound() { return sound_; }
    const Input& input() const { return input_; }
    const BoosterLinks& boosters() const { return boosters_; }
    // Set once by the scene; a board without one is never covered.
    void CoverWith(const BoardCover& cover) { cover_ = &cover; }
    bool Covered() const { return cover_ != nullptr && cover_->CoversBoard(); }

  private:
    bool BoostersUsable() const;
    // Takes one from the stock, or pays the price; false (with the shop toast) when neither.
    bool PayForBooster(int count, int price, void (BoosterWallet::*take)(int));
    void ShowShop();
    void HintUsedEvent();
    void FlyBullseye(Tile& tile);
    void UpdateHintScroll();
    void UpdateIdleNudge();
    // Shows an effect element that scales and fades out over a second, then hides.
    void FlashEffect(ui::Element& effect, Vec2 position, float fromScale, float toScale);

    GameScreen& screen_;
    GameManager& gameManager_;
    const NewPlayerGames& newPlayerGames_;
    AnalyticsManager& analytics_;
    SoundManager& sound_;
    Random& random_;
    const Input& input_;
    double flagRingTime_ = 0.0;
    std::vector<Tile*> discoverStack_;
    BoosterLinks boosters_;
    const BoardCover* cover_ = nullptr;
};

}  // namespace sapper
