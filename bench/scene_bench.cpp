// Whole-scene costs: start-up, and one frame of the largest board while every cover grows in.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "fakes/fakes.h"
#include "scene/scene.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        FakePlatform fake;
        Scene scene(fake.platform());
        scene.Start();
        benchmark::DoNotOptimize(scene.elements().Find("loading/version"));
    }
}
BENCHMARK(StartUp)->Unit(benchmark::kMicrosecond);

void ExpertFrameWhileCoversGrow(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    const Board& board = *scene.Instance<Board>();
    int frame = 0;
    for (auto _ : state) {
        // A cover grows for 17 frames: start the board again before the growth ends.
        if (frame++ % 16 == 0) {
            state.PauseTiming();
            scene.actions().Invoke("GameUI.NewStandardGame", {"expert"});
            state.ResumeTiming();
        }
        scene.Update(kFrame);
    }
    state.counters["tiles"] = board.boardWidth * board.boardHeight;
}
BENCHMARK(ExpertFrameWhileCoversGrow)->Unit(benchmark::kMicrosecond);

// A frame of the win celebration of an expert board with 150 mines: every mine's effect steps,
// rows keep starting and the sparks fly. The celebration starts again before it ends.
void ExpertFrameDuringTheWinCelebration(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("GameUI.NewStandardGame", {"expert"});
    scene.actions().Invoke("GameUI.TapToStart", {});
    for (int i = 0; i < 30; ++i) scene.Update(kFrame);
    Board& board = *scene.Instance<Board>();
    board.TileAt(15, 15).OnTouchDown();
    board.TileAt(15, 15).OnTouchUp();
    for (Tile* tile : board.tiles) {
        if (!tile->isMine && !tile->isVisited) board.Discover(tile->row, tile->col);
    }
    board.CheckFinished();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 90 == 0) {
            state.PauseTiming();
            board.TriggerTileWinAnimation();
            state.ResumeTiming();
        }
        scene.Update(kFrame);
    }
    state.counters["mines"] = static_cast<double>(board.tileMines.size());
    state.counters["effects"] = static_cast<double>(board.winAnimations.effects().size());
}
BENCHMARK(ExpertFrameDuringTheWinCelebration)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
