// Costs of a hint on an expert board, and of a skip that plays an expert board to the end:
// the frames until it is won and the time of one of those frames.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "board/new_player_games.h"
#include "booster_stand_ins.h"
#include "fakes/fakes.h"
#include "platform/input.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"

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
    void Smiley(std::string_view) override {}

  private:
    GameManager& gm_;
};

struct Expert {
    explicit Expert(int mines) {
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
        boosters.scheduler.Advance(kFrame);
        boosters.tweener.Update(kFrame);
        board.Update(kFrame);
    }

    FakeClock clock;
    FakeAudio audio;
    FakeHaptics haptics;
    FakePublisherKit kit;
    Input input;
    ui::ElementRegistry registry;
    Random random{12345};
    BenchBoosters boosters{kit};
    GameManager gm{clock};
    Screen screen{registry, gm};
    NoNewPlayerGames newPlayerGames;
    AnalyticsManager analytics{kit};
    SoundManager sound{audio, haptics};
    Board board{screen, gm,    newPlayerGames, analytics,        sound,
                random, input, registry,       boosters.Links(), boosters.actions};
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
        expert.boosters.scheduler.CancelAll();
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
