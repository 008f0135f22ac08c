// Whole-scene frames while a reward panel moves: the prize wheel turning and the tap-to-multiply
// needle swinging over a won game's dialog.
#include <benchmark/benchmark.h>

#include "economy/spin_to_win.h"
#include "economy/tap_to_multiply.h"
#include "fakes/fakes.h"
#include "scene/scene.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void WheelSpinningFrame(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    const SpinToWin& wheel = *scene.Instance<SpinToWin>();
    int spins = 0;
    for (auto _ : state) {
        // A finished spin is restarted with the timer paused, so opening the panel and starting
        // the wheel stay out of the measured frame cost.
        if (!wheel.spinning) {
            state.PauseTiming();
            scene.actions().Invoke("SpinToWin.Show");
            // Half a second of scene time (30 frames of 1/60 s) passes between Show and Spin.
            for (int i = 0; i < 30; ++i) scene.Update(kFrame);
            scene.actions().Invoke("SpinToWin.Spin");
            ++spins;
            state.ResumeTiming();
        }
        scene.Update(kFrame);
    }
    // An average: 600 iterations over 4 spins give 150. The last spin counts whole even if the
    // loop ends partway through it.
    state.counters["frames a spin"] = static_cast<double>(state.iterations()) / spins;
}
BENCHMARK(WheelSpinningFrame)->Unit(benchmark::kMicrosecond);

void NeedleSwingingFrame(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    // Invoked once, before timing starts; unlike the wheel, nothing in the loop restarts the
    // needle.
    scene.actions().Invoke("TapToMultiplyManager.Show");
    for (auto _ : state) scene.Update(kFrame);
    benchmark::DoNotOptimize(scene.Instance<TapToMultiplyManager>()->rotation);
}
BENCHMARK(NeedleSwingingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
