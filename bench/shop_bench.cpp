// Opening the coin shop over an expert game: core's share, the panel set on its first page and
// the frame that hands every changed element to the shell.
#include <benchmark/benchmark.h>

#include "fakes/fakes.h"
#include "scene/scene.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void OpenShopMidExpertGame(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("GameUI.NewStandardGame", {"expert"});
    for (int i = 0; i < 120; ++i) scene.Update(kFrame);
    for (auto _ : state) {
        scene.actions().Invoke("GameUI.GoHomeToShop");
        scene.Update(kFrame);
        benchmark::DoNotOptimize(scene.elements().TakeDirty());
        state.PauseTiming();
        scene.actions().Invoke("GameUI.GoShopToHome");
        scene.Update(kFrame);
        scene.elements().TakeDirty();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenShopMidExpertGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
