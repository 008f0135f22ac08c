// A theme switch in the middle of an expert game: core's share, the tables rewritten and every
// themed element and the palette repainted.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "board/board.h"
#include "fakes/fakes.h"
#include "presentation/themer_manager.h"
#include "scene/scene.h"

namespace sapper {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void SwitchMidExpertGame(benchmark::State& state) {
    FakePlatform fake;
    for (std::string_view name : kThemeNames) fake.prefs.SetInt("themes" + std::string(name), 1);
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("GameUI.NewStandardGame", {"expert"});
    for (int i = 0; i < 120; ++i) scene.Update(kFrame);
    Board& board = *scene.Instance<Board>();
    board.TileAt(15, 15).OnTouchDown();
    scene.Update(kFrame);
    board.TileAt(15, 15).OnTouchUp();
    for (int i = 0; i < 60; ++i) scene.Update(kFrame);
    std::size_t theme = 0;
    for (auto _ : state) {
        theme = (theme + 1) % kThemeNames.size();
        scene.actions().Invoke("ThemerManager.SettingsTheme", {std::string(kThemeNames[theme])});
        // The frame that follows hands every changed element to the shell.
        scene.Update(kFrame);
        benchmark::DoNotOptimize(scene.elements().TakeDirty());
    }
    state.counters["tiles"] = board.boardWidth * board.boardHeight;
    // One new palette per switch, so every iteration really switched.
    state.counters["palettes"] =
        benchmark::Counter(scene.palette().revision(), benchmark::Counter::kAvgIterations);
    state.counters["open"] = static_cast<double>(std::count_if(
        board.tiles.begin(), board.tiles.end(), [](const Tile* t) { return t->isVisited; }));
}
BENCHMARK(SwitchMidExpertGame)->Unit(benchmark::kMicrosecond);

// The same frame without a switch, so the switch's own cost is the difference.
void FrameMidExpertGame(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("GameUI.NewStandardGame", {"expert"});
    for (int i = 0; i < 120; ++i) scene.Update(kFrame);
    for (auto _ : state) {
        scene.Update(kFrame);
        benchmark::DoNotOptimize(scene.elements().TakeDirty());
    }
}
BENCHMARK(FrameMidExpertGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
