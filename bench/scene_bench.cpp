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

}  // namespace
}  // namespace sapper
