// A frame of the interface's motion kit with 200 animations running: pulsing, hopping, shining
// buttons, bobbing pointers, looping flip-books and endless pulses.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "platform/actions.h"
#include "platform/animator.h"
#include "platform/tweener.h"
#include "presentation/anim_button.h"
#include "presentation/anim_frames.h"
#include "presentation/anim_simple.h"
#include "presentation/sound_manager.h"

namespace sapper {
namespace {

// Times one 60 Hz step of the motion kit: the tweener advances, the kit updates its parts, and the
// registry's changed elements are taken. The set-up adds 50 parts of each of four kinds, which
// share one kit and registry, and runs untimed frames before the loop. Declaration order matters,
// since locals are destroyed in reverse: the parts go before the elements they were given, and
// both go before the kit and the registry.
void KitFrameWith200Animations(benchmark::State& state) {
    Log log([](std::string_view) {});
    Tweener tweener(log);
    tweener.SetCapacity(2000, 50);
    Actions actions(log);
    ui::ElementRegistry registry;
    Animator animator(registry, actions, tweener, log);
    FakeAudio audio;
    FakeHaptics haptics;
    SoundManager sound(audio, haptics);
    AnimKit kit(tweener, actions, animator, sound);

    constexpr int kEach = 50;
    std::vector<std::unique_ptr<ui::Element>> elements;
    std::vector<std::unique_ptr<KitPart>> parts;
    const auto element = [&](const std::string& path) -> ui::Element& {
        // Each element has its own heap allocation, so the reference handed to a part stays valid
        // when the vector grows.
        return *elements.emplace_back(std::make_unique<ui::Element>(registry, path));
    };
    for (int i = 0; i < kEach; ++i) {
        auto button =
            std::make_unique<ButtonHelper>(kit, registry, element("b/" + std::to_string(i)));
        button->pulse = true;
        button->sheen = true;
        button->attentionJump = true;
        button->jump = ButtonHelper::Up;
        button->jumpWaitTime = 0.1;
        parts.push_back(std::move(button));

        auto point = std::make_unique<SimpleAnimator>(kit, element("p/" + std::to_string(i)));
        point->animType = SimpleAnimator::Point;
        point->triggerOnEnable = true;
        parts.push_back(std::move(point));

        auto pulse = std::make_unique<SimpleAnimator>(kit, element("s/" + std::to_string(i)));
        pulse->animType = SimpleAnimator::Pulse;
        pulse->triggerOnEnable = true;
        parts.push_back(std::move(pulse));

        auto flip = std::make_unique<SimpleFrameAnimator>(kit, element("f/" + std::to_string(i)));
        flip->frames = {"f0", "f1", "f2", "f3", "f4", "f5"};
        flip->loop = true;
        parts.push_back(std::move(flip));
    }
    // Past the sheen's wait, so every button is sliding or about to.
    for (int i = 0; i < 150; ++i) {
        // 150 steps of 1/60 s make 2.5 simulated seconds, in the same tweener-then-kit order as
        // the timed loop.
        tweener.Update(1.0 / 60.0);
        kit.Update(1.0 / 60.0);
    }
    for (auto _ : state) {
        tweener.Update(1.0 / 60.0);
        kit.Update(1.0 / 60.0);
        // Taken every iteration so that changes don't pile up, and inside the loop so the frame's
        // time includes it.
        registry.TakeDirty();
    }
    // Both counters are read once, after the last frame, so "tweens" is the number active at that
    // moment and not an average.
    state.counters["parts"] = kit.PartCount();
    state.counters["tweens"] = tweener.ActiveCount();
}
BENCHMARK(KitFrameWith200Animations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sapper
