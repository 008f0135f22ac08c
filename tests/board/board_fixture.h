// A board wired to a recording game screen, recording booster screen, a wallet that keeps the
// stock on the board, and the platform's recording fakes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/boosters.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "board/new_player_games.h"
#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/clock.h"
#include "platform/element.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper::testing {

class RecordingBoosterScreen : public BoosterScreen {
  public:
    bool IsShowing() const override { return showing; }
    void ShowContinueDialog(std::string_view textKey) override { dialogs.emplace_back(textKey); }
    void EnableButtons() override { buttonsEnabled = true; }
    void DisableButtons() override { buttonsEnabled = false; }
    void RaiseInputShield() override { ++shieldRaises; }
    Vec2 ScrollPosition() const override { return scroll; }
    void SetScrollPosition(Vec2 normalised) override { scroll = normalised; }
    bool IsZoomedOut() const override { return zoomedOut; }
    void StartZoomOut() override { ++zoomOuts; }
    void StopZoom() override { zoomedOut = true; }
    double ZoomDuration() const override { return 0.5; }
    float ZoomScale() const override { return 1.0f; }
    Vec2 BoardToCanvas(Vec2 boardPoint) const override { return boardPoint + Vec2{0, 240}; }
    void BubbleAppear() override { ++bubbleAppears; }
    void BubbleFade() override {}
    void ShowShop() override { ++shops; }

    bool showing = true;
    bool zoomedOut = true;
    bool buttonsEnabled = true;
    std::vector<std::string> dialogs;
    int shieldRaises = 0;
    int zoomOuts = 0;
    int bubbleAppears = 0;
    int shops = 0;
    Vec2 scroll;
};

// Keeps the counts on the board as the economy does: a hint taken from stock forgets the hint
// found last.
class BoardWallet : public BoosterWallet {
  public:
    explicit BoardWallet(Board& board) : board_(board) {}
    int Coins() const override { return coins; }
    void UseCoins(int amount) override { coins -= amount; }
    void UpdateHintCount(int delta) override {
        board_.hintCount += delta;
        board_.foundHintRow = board_.foundHintCol = -1;
    }
    void UpdateBullseyeCount(int delta) override { board_.bullseyeCount += delta; }
    void UpdateSkipCount(int delta) override { board_.skipCount += delta; }

    int coins = 0;

  private:
    Board& board_;
};

// Game flow's part: the outcome ends the game, as GameUI does.
class FakeScreen : public GameScreen {
  public:
    FakeScreen(ui::ElementRegistry& registry, GameManager& gm) : GameScreen(registry), gm_(gm) {}

    void GameOver(bool isWon) override {
        gm_.IsGameOver = true;
        outcomes.push_back(isWon);
    }
    void updateStartTime() override { ++startTimes; }
    void SaveGame() override { ++saves; }
    void BubbleFade() override { ++bubbleFades; }
    void CheckZoom(bool) override {}
    void LowerInputShield() override {}
    void ShakeBoard() override { ++shakes; }
    void Smiley(std::string_view state) override { faces.emplace_back(state); }

    std::vector<bool> outcomes;
    int startTimes = 0;
    int saves = 0;
    int bubbleFades = 0;
    int shakes = 0;
    std::vector<std::string> faces;

  private:
    GameManager& gm_;
};

// The count of new-player games as a test sets it.
class SetNewPlayerGames : public NewPlayerGames {
  public:
    int NewBeginnerGamesPlayed() const override { return played; }
    int played = 0;
};

using Cells = std::vector<std::pair<int, int>>;

class BoardTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // No rewarded video is on offer unless a test says so.
    BoardTest() { kit.videoAvailable = false; }

    // A game of the given size with mines exactly where asked, covers grown, first tap pending.
    void Layout(int width, int height, const Cells& mines) {
        board.boardWidth = width;
        board.boardHeight = height;
        board.mineCount = 0;
        board.Restart();
        for (auto [r, c] : mines) board.AddMine(r, c);
        board.mineCount = static_cast<int>(mines.size());
        board.SetAdjacentNumbers();
        screen.displayCount = board.mineCount;
        screen.ShowMineCount();
        gm.IsFirstClick = true;
        gm.IsGameOver = false;
        Frames(17);
    }
    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) board.Update(dt);
    }
    Tile& At(int r, int c) { return board.TileAt(r, c); }
    char Face(int r, int c) const { return board.TileAt(r, c).Face(); }
    // A quick press and release, then frames until the covers settle.
    void Tap(int r, int c) {
        At(r, c).OnTouchDown();
        At(r, c).OnTouchUp();
        Frames(15);
    }
    // The names of the design events sent since the last call.
    std::vector<std::string> DesignEvents() { return DesignNames(kit.TakeEvents()); }
    // Faces of the whole board, one string per col.
    std::vector<std::string> Faces() const {
        std::vector<std::string> lines;
        for (int c = 0; c < board.boardHeight; ++c) {
            std::string line;
            for (int r = 0; r < board.boardWidth; ++r) line += Face(r, c);
            lines.push_back(line);
        }
        return lines;
    }

    MemoryPreferences prefs;
    FakeClock clock;
    FakeAudio audio;
    FakeHaptics haptics;
    FakePublisherKit kit;
    Input input;
    ui::ElementRegistry registry;
    Random random{7};
    GameManager gm{clock};
    FakeScreen screen{registry, gm};
    SetNewPlayerGames newPlayerGames;
    AnalyticsManager analytics{kit};
    SoundManager sound{audio, haptics};
    MemoryLog log;
    Scheduler scheduler;
    Tweener tweener{log};
    Actions actions{log};
    FixedLayout layout;
    DVR dvr{kit, log};
    RecordingBoosterScreen boosterScreen;
    // Built after it; holds the board only to keep the stock on it.
    BoardWallet wallet{board};
    Board board{
        screen,    gm,       newPlayerGames,
        analytics, sound,    random,
        input,     registry, {wallet, boosterScreen, dvr, prefs, scheduler, tweener, layout},
        actions};
};

}  // namespace sapper::testing
