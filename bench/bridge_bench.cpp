// The shell's side of a frame at the tweener's capacity: 2,000 changed elements taken from the
// registry and handed to their QML proxies, counting the heap allocations each frame makes.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "platform/element.h"
#include "scene/scene.h"
#include "shell/bridge.h"

namespace {
// Replaces the program's global allocation operators so that each pass through operator new adds
// one to a shared counter, then measures two stages of a frame against it. Both benchmarks change
// the same 2,000 elements, read the counter just before and just after the call under test, and
// sum the differences. The first covers only taking the changes from a bare registry; the second
// covers the bridge's whole sync over a started scene.
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so an empty request asks for one byte and null is left to mean
    // failure alone.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single-object form, which does the counting, so an array counts once.
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace sapper {
namespace {

constexpr int kElements = 2000;

struct Elements {
    explicit Elements(ui::ElementRegistry& registry) {
        for (int i = 0; i < kElements; ++i) {
            all.push_back(std::make_unique<ui::Element>(
                registry, "bench/coins/" + std::to_string(i),
                ui::ElementState{.text = "a caption longer than a short string"}));
        }
    }
    // Every element moves, and every fourth also changes its text, as a count-up would.
    void Change(int frame) {
        // Frame 1 sets 0.75, frame 2 sets 0.25 and so on: consecutive frames never repeat a value,
        // so every call is a real change.
        const float alpha = frame % 2 == 0 ? 0.25f : 0.75f;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->SetAlpha(alpha);
            if (i % 4 == 0) {
                // Indices 0, 4, up to 1996 make 500 text changes a frame.
                all[i]->SetText(frame % 2 == 0 ? "a caption longer than a short string"
                                               : "another caption longer than a short one");
            }
        }
    }
    std::vector<std::unique_ptr<ui::Element>> all;
};

void RegistryTakeDirty(benchmark::State& state) {
    ui::ElementRegistry registry;
    Elements elements(registry);
    int frame = 0;
    long allocations = 0;
    for (auto _ : state) {
        elements.Change(++frame);
        // Read after Change, so its allocations stay out of the count, although its time is still
        // part of this loop's.
        const long before = g_allocations.load();
        benchmark::DoNotOptimize(registry.TakeDirty().size());
        allocations += g_allocations.load() - before;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RegistryTakeDirty)->Unit(benchmark::kMicrosecond);

void BridgeSync(benchmark::State& state) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    shell::Bridge bridge(scene);
    Elements elements(scene.elements());
    for (const auto& element : elements.all) {
        // Each proxy is asked for once here, so any set-up that causes falls outside the measured
        // loop.
        bridge.element(QString::fromStdString(element->path()));
    }
    // Hands over what building the scene and elements left pending, so the first measured sync
    // carries only its own frame's changes.
    bridge.Sync();
    int frame = 0;
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        elements.Change(++frame);
        state.ResumeTiming();
        const long before = g_allocations.load();
        bridge.Sync();
        allocations += g_allocations.load() - before;
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BridgeSync)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
