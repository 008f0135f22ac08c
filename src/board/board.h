// The board of one game: the grid over a fixed tile pool, mine placement and the first-tap move,
// adjacent numbers, flag-mode faces, the reveal and chord, and the end-of-game faces.
#pragma once

#include <vector>

#include "board/tile.h"
#include "platform/element.h"
#include "platform/geometry.h"

namespace sapper {

class AnalyticsManager;
struct BoardCodes;
class GameManager;
class GameScreen;
class Input;
class Random;
class SoundManager;
class StatsManager;

class Board {
  public:
    // The largest board any game builds (30 x 30); the pool holds that many tiles.
    static constexpr int kMaxSide = 30;
    static constexpr int kPoolSize = kMaxSide * kMaxSide;

    Board(GameScreen& screen, GameManager& gameManager, StatsManager& stats,
          AnalyticsManager& analytics, SoundManager& sound, Random& random, const Input& input,
          ui::ElementRegistry& registry);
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
    float SPACE = 1.0f;
    float tileSize = 100.0f;
    Vec2 boardAreaSize;
    ui::Element flagRing;  // "game/board/flagRing"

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
    void AddMine(int row, int col);
    void CheckMinePos();
    void SetAdjacentNumbers();
    void AdjacentCount(int row, int col);
    bool CheckMine(int row, int col) const;
    int GetIndex(int row, int col) const { return TileAt(row, col).adjacentMine; }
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

    // Per-frame tile work: hold timers, growing and fading covers, the flag ring.
    void Update(double dt);

    GameScreen& screen() { return screen_; }
    GameManager& gameManager() { return gameManager_; }
    SoundManager& sound() { return sound_; }
    const Input& input() const { return input_; }

  private:
    GameScreen& screen_;
    GameManager& gameManager_;
    StatsManager& stats_;
    AnalyticsManager& analytics_;
    SoundManager& sound_;
    Random& random_;
    const Input& input_;
    double flagRingTime_ = 0.0;
    std::vector<Tile*> discoverStack_;
};

}  // namespace sapper
