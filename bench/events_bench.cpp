// The events page's frame: the ladder showing, both countdowns running and the element changes
// the shell would take, in core time alone.
#include <benchmark/benchmark.h>

#include "fakes/fakes.h"
#include "scene/scene.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void EventsPageFrame(benchmark::State& state) {
    FakePlatform fake;
    fake.clock.Set({.year = 2026, .month = 12, .day = 20, .hour = 10});
    fake.remoteConfig.bools["EventStarted"] = true;
    fake.remoteConfig.strings["EndDate"] = "20261231T23:59:59Z";
    fake.remoteConfig.strings["Event"] = "WildWest";
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("Tabs.EventTab");
    scene.actions().Invoke("EventManager.HideWelcome");
    // Past the row's slide, so only the page's own work is left.
    for (int i = 0; i < 60; ++i) scene.Update(kFrame);
    scene.elements().TakeDirty();
    double changes = 0;
    for (auto _ : state) {
        // An hour of the countdown every 60 frames, so its texts change as often as they can.
        fake.clock.SetLocalMs(fake.clock.LocalMs() + 60'000);
        scene.Update(kFrame);
        changes += static_cast<double>(scene.elements().TakeDirty().size());
    }
    // The elements the shell redraws each frame: the particles and, now and then, a countdown.
    state.counters["changes"] = benchmark::Counter(changes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(EventsPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
