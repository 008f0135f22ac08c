// A frame of the tweener at the capacity the game asks for: 2000 element tweens and 50
// sequences playing at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/tweener.h"

namespace sapper {
namespace {

void FullTweenerFrame(benchmark::State& state) {
    Log log([](std::string_view) {});
    Tweener tweener(log);
    tweener.SetCapacity(2000, 50);
    ui::ElementRegistry registry;
    std::vector<std::unique_ptr<ui::Element>> elements;
    for (int i = 0; i < 2000; ++i) {
        elements.push_back(std::make_unique<ui::Element>(registry, "coin/" + std::to_string(i)));
        tweener.Play(ScaleTo(*elements.back(), 2.0f, 1.0).SetLoops(-1, LoopType::Yoyo));
    }
    for (int i = 0; i < 50; ++i) {
        Sequence sequence;
        sequence.Append(FadeTo(*elements[i], 0.0f, 0.5))
            .Append(FadeTo(*elements[i], 1.0f, 0.5))
            .AppendCallback([] {})
            .SetLoops(-1);
        tweener.Play(std::move(sequence));
    }
    for (auto _ : state) {
        tweener.Update(1.0 / 60.0);
        registry.TakeDirty();
    }
}
BENCHMARK(FullTweenerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
