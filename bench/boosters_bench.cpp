// Costs of a hint on an expert board, and of a skip that plays an expert board to the end:
// the frames until it is won and the time of one of those frames.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "board/boosters.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "board/new_player_games.h"
#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/input.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A player who has played none of the designed first games.
class NoNewPlayerGames : public NewPlayerGames {
  public:
    int NewBeginnerGamesPlayed() const override { return 0; }
};

class Screen : public GameScreen {
  public:
    Screen(ui::ElementRegistry& registry, GameManager& gm) : GameScreen(registry), gm_(gm) {}
    void GameOver(bool) override { gm_.IsGameOver = true; }
    void updateStartTime() override {}
    void SaveGame() override {}
    void BubbleFade() override {}
    void CheckZoom(bool) override {}
    void LowerInputShield() override {}
    void ShakeBoard() override {}

  private:
    GameManager& gm_;
};

class View : public BoosterScreen {
  public:
    bool IsShowing() const override { return true; }
    void ShowContinueDialog(std::string_view) override {}
    void EnableButtons() override {}
    void DisableButtons() override {}
    void RaiseInputShield() override {}
    Vec2 ScrollPosition() const override { return scroll; }
    void SetScrollPosition(Vec2 normalised) override { scroll = normalised; }
    bool IsZoomedOut() const override { return true; }
    void StartZoomOut() override {}
    void StopZoom() override {}
    double ZoomDuration() const override { return 0.5; }
    float ZoomScale() const override { return 1.0f; }
    Vec2 BoardToCanvas(Vec2 boardPoint) const override { return boardPoint; }
    void BubbleAppear() override {}
    Vec2 scroll;
};

// A stock that never runs out.
class Wallet : public BoosterWallet {
  public:
    int Coins() const override { return 0; }
    void UseCoins(int) override {}
    void UpdateHintCount(int) override {}
    void UpdateBullseyeCount(int) override {}
    void UpdateSkipCount(int) override {}
};

struct Expert {
    explicit Expert(int mines) {
        board.ConnectBoosters({wallet, view, dvr, prefs, scheduler, tweener, layout}, actions);
        board.hintCount = board.bullseyeCount = board.skipCount = 1;
        board.boardWidth = 30;
        board.boardHeight = 30;
        board.mineCount = mines;
        NewGame();
    }
    // A fresh board with its covers grown, first tap pending.
    void NewGame() {
        board.Restart();
        screen.displayCount = board.mineCount;
        gm.IsFirstClick = true;
        gm.IsGameOver = false;
        board.autoInProgress = false;
        for (int i = 0; i < 30; ++i) Frame();
    }
    void Frame() {
        scheduler.Advance(kFrame);
        tweener.Update(kFrame);
        board.Update(kFrame);
    }

    MemoryPreferences prefs;
    FakeClock clock;
    MemoryLog log;
    FakeAudio audio;
    FakeHaptics haptics;
    FakePublisherKit kit;
    FixedLayout layout;
    Input input;
    ui::ElementRegistry registry;
    Random random{12345};
    Scheduler scheduler;
    Tweener tweener{log};
    Actions actions{log};
    DVR dvr{kit, log};
    Wallet wallet;
    View view;
    GameManager gm{clock};
    Screen screen{registry, gm};
    NoNewPlayerGames newPlayerGames;
    AnalyticsManager analytics{kit};
    SoundManager sound{audio, haptics};
    Board board{screen, gm, newPlayerGames, analytics, sound, random, input, registry};
};

// The whole hint: the search, the highlight half a second later, the scroll frames between.
void HintOnExpertBoard(benchmark::State& state) {
    Expert expert(150);
    expert.board.TileAt(15, 15).TileClick();
    for (auto _ : state) {
        expert.board.HintButton();
        for (int i = 0; i < 31; ++i) expert.Frame();
        benchmark::DoNotOptimize(expert.board.foundHintRow);
    }
}
BENCHMARK(HintOnExpertBoard);

// Only the choice of mine.
void FindHintOnExpertBoard(benchmark::State& state) {
    Expert expert(150);
    expert.board.TileAt(15, 15).TileClick();
    for (auto _ : state) {
        expert.board.FindHint();
        expert.scheduler.CancelAll();
        benchmark::DoNotOptimize(expert.board.foundHintRow);
    }
}
BENCHMARK(FindHintOnExpertBoard);

void SkipPlaysExpertBoardToTheEnd(benchmark::State& state) {
    Expert expert(150);
    std::int64_t frames = 0;
    std::int64_t games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        expert.NewGame();
        state.ResumeTiming();
        expert.board.SkipButton();
        while (!expert.gm.IsGameOver) {
            expert.Frame();
            ++frames;
        }
        ++games;
    }
    state.counters["frames_until_won"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(games));
    state.counters["time_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SkipPlaysExpertBoardToTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sapper
