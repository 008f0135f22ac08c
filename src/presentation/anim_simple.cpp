// The simple animators on the tweener.
#include "presentation/anim_simple.h"

#include <algorithm>
#include <string>

#include "platform/element.h"
#include "presentation/anim_transitions.h"

namespace sapper {

namespace {

// The window's y grows downwards.
Vec2 PointOffset(SimpleAnimator::pointDir dir, float amount) {
    switch (dir) {
        case SimpleAnimator::UpDown:
            return {0.0f, amount};
        case SimpleAnimator::LeftRight:
            return {amount, 0.0f};
        case SimpleAnimator::DiagLeft:
            return {-amount, -amount};
        case SimpleAnimator::DiagRight:
            return {amount, -amount};
        case SimpleAnimator::DownLeft:
            break;
    }
    return {};
}

}  // namespace

void SimpleAnimator::OnEnable() {
    if (destroyed_ || !triggerOnEnable) return;
    if (entry == nullptr) return RunAnim();
    StopTweens();
    Sequence wait;
    // The run's own delay counts from the end of the entry: an entry with delay 0.2 and duration
    // 0.3 holds RunAnim back by 0.5.
    wait.AppendInterval(entry->Span()).AppendCallback([this] { RunAnim(); });
    Play(std::move(wait));
}

// Unless destroyed, replaces whatever this animator was playing, even when animType is None. Fades
// and scales share one sequence and run side by side; Pulse and Point swing back and forth
// instead, ignoring delay and the completion flags.
void SimpleAnimator::RunAnim() {
    if (destroyed_) return;
    StopTweens();
    ui::Element& e = element_;
    const Ease ease = ToEase(easeType);
    Sequence run;
    const auto place = [&](ElementProperty property, TweenValue from, TweenValue to) {
        PlaceTween(run, delay, e, property, from, to, duration, ease);
    };
    const bool fades = animType == Fade || animType == ScaleAndFade;
    const bool scales = animType == Scale || animType == ScaleAndFade;
    if (fades) {
        // Set at once, so the element waits out the delay at startFade instead of at its old
        // alpha.
        e.SetAlpha(startFade);
        place(ElementProperty::Alpha, startFade, endFade);
    }
    if (scales) {
        e.SetScale(startScale);
        place(ElementProperty::Scale, startScale, endScale);
    }
    if (fades || scales) {
        if (disableOnComplete || destroyOnComplete) {
            // Falls where the tweens end: delay 0.5 and duration 1 put it at 1.5. With both flags
            // set, destroying wins, which also blocks later runs.
            run.InsertCallback(delay + duration, [this] {
                if (destroyOnComplete) return Destroy();
                element_.SetActive(false);
            });
        }
        return Play(std::move(run));
    }
    if (animType == Pulse) {
        Tween swell = *ElementTween(e, ElementProperty::Scale, startScale, endScale, duration);
        return Play(std::move(swell.SetEase(ease).SetLoops(-1, LoopType::Yoyo)));
    }
    if (animType == Point) {
        // From where it rests, even when run again mid-swing.
        if (!pointing_) home_ = e.position();
        pointing_ = true;
        const Vec2 to = home_ + PointOffset(pointDirection, pointAmount);
        Tween bob = *ElementTween(e, ElementProperty::Position, home_, to, duration);
        Play(std::move(bob.SetEase(ease).SetLoops(-1, LoopType::Yoyo)));
    }
}

void SimpleAnimator::Kill() {
    StopTweens();
    // home_ holds a resting place only once a Point run has read it. Clearing pointing_ afterwards
    // makes the next such run read the position afresh.
    if (pointing_) element_.SetPosition(home_);
    pointing_ = false;
    if (destroyOnComplete) Destroy();
}

void SimpleAnimator::Destroy() {
    StopTweens();
    destroyed_ = true;
    element_.SetActive(false);
}

// Puts back both starting values whatever animType is, and leaves the position and running tweens
// alone.
void SimpleAnimator::Reset() {
    element_.SetAlpha(startFade);
    element_.SetScale(startScale);
}

std::vector<ui::Element*> PoolEntries(const ui::ElementRegistry& registry,
                                      std::string_view prefix) {
    std::vector<std::string> paths = registry.Paths();
    // Paths compare as text, so "row10" comes before "row2".
    std::sort(paths.begin(), paths.end());
    std::vector<ui::Element*> entries;
    for (const std::string& path : paths) {
        // With the prefix "list/", "list/a" is taken, while "list/" itself and the nested
        // "list/a/icon" are passed over.
        if (!path.starts_with(prefix) || path.size() == prefix.size()) continue;
        if (path.find('/', prefix.size()) != std::string::npos) continue;
        entries.push_back(registry.Find(path));
    }
    return entries;
}

void SimpleListAnimator::OnEnable() {
    StopTweens();
    if (gather) entries = gather();
    const Ease ease = ToEase(easeType);
    Sequence reveal;
    for (ui::Element* entry : entries) {
        if (entry == nullptr) continue;
        // Each entry gets the same delay, so they appear together, not one after another.
        PlaceAppear(reveal, delay, *entry, transType == Fade || transType == GrowAndFade,
                    transType == Grow || transType == GrowAndFade, duration, ease);
    }
    Play(std::move(reveal));
}

}  // namespace sapper
