// The kit's easing map and the hub that runs its components' enable steps and frame work.
#include "presentation/anim_kit.h"

#include <algorithm>
#include <array>

#include "platform/element.h"

namespace sapper {

// Holds what the kit's components share: the easing lookup, helpers that place tweens on a
// sequence, the base part and the frame loop. A part joins the kit's list when built and leaves it
// when destroyed, and the tweens it plays carry its own tag. Update first runs the enable step of
// parts whose element has turned active, then gives frame time to those that asked for it. Removal
// only empties a slot, so indexes hold while the loops run.
Ease ToEase(EaseType type) {
    // Indexed by the choice's number, so the order must follow EaseType: easeOutQuad is 11 and
    // finds OutQuad.
    static constexpr std::array<Ease, 31> kCurves{
        Ease::InSine,    Ease::InQuad,    Ease::InCubic,    Ease::InQuart,      Ease::InQuint,
        Ease::InExpo,    Ease::InCirc,    Ease::InBack,     Ease::InElastic,    Ease::InBounce,
        Ease::OutSine,   Ease::OutQuad,   Ease::OutCubic,   Ease::OutQuart,     Ease::Linear,
        Ease::OutExpo,   Ease::OutCirc,   Ease::OutBack,    Ease::OutElastic,   Ease::OutBounce,
        Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,   Ease::Linear,
        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutElastic, Ease::InOutBounce,
        Ease::Linear,
    };
    // A negative number turns into a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kCurves.size() ? kCurves[index] : Ease::Linear;
}

void PlaceTween(Sequence& sequence, double at, ui::Element& element, ElementProperty property,
                const std::optional<TweenValue>& from, const TweenValue& to, double duration,
                Ease ease) {
    if (auto tween = ElementTween(element, property, from, to, duration)) {
        sequence.Insert(at, std::move(tween->SetEase(ease)));
    }
}

void PlaceAppear(Sequence& sequence, double at, ui::Element& element, bool fade, bool grow,
                 double duration, Ease ease) {
    if (fade) {
        // The tween writes nothing before its time comes, so without this the element would show
        // until `at`.
        element.SetAlpha(0.0f);
        PlaceTween(sequence, at, element, ElementProperty::Alpha, 0.0f, 1.0f, duration, ease);
    }
    if (grow) {
        element.SetScale(0.0f);
        PlaceTween(sequence, at, element, ElementProperty::Scale, 0.0f, 1.0f, duration, ease);
    }
}

KitPart::KitPart(AnimKit& kit, ui::Element& element) : kit_(kit), element_(element) {
    kit_.Add(*this);
}

// The derived part is already gone here. The tweens are killed without completing, so their
// callbacks do not run on it.
KitPart::~KitPart() {
    StopTweens();
    kit_.Remove(*this);
}

void KitPart::EnableNow() {
    wasActive_ = element_.active();
    OnEnable();
}

void KitPart::Play(Tween tween) {
    // A tween has one tag, so this replaces the element's; KillTarget with the element no longer
    // finds it.
    kit_.tweener.Play(std::move(tween.SetTarget(this)));
}

void KitPart::Play(Sequence sequence) {
    kit_.tweener.Play(std::move(sequence.SetTarget(this)));
}

void KitPart::StopTweens() {
    kit_.tweener.KillTarget(this);
}

void AnimKit::Remove(KitPart& part) {
    const auto it = std::find(parts_.begin(), parts_.end(), &part);
    if (it == parts_.end()) return;
    *it = nullptr;
    removed_ = true;
}

int AnimKit::PartCount() const {
    return static_cast<int>(parts_.size() - std::count(parts_.begin(), parts_.end(), nullptr));
}

std::vector<KitPart*> AnimKit::PartsOn(std::string_view path) const {
    std::vector<KitPart*> on;
    for (KitPart* part : parts_) {
        if (part != nullptr && part->element().path() == path) on.push_back(part);
    }
    return on;
}

void AnimKit::Update(double dt) {
    // By index: an enable step may build parts, which join at the end and start next frame.
    const std::size_t count = parts_.size();
    for (std::size_t i = 0; i < count; ++i) {
        KitPart* part = parts_[i];
        if (part == nullptr) continue;
        // Sampled once per update, so an element switched off and on again in between does not
        // count as enabled anew.
        const bool active = part->element_.active();
        part->enabledNow_ = active && !part->wasActive_;
        // Both flags are written before OnEnable, so this loop does not touch the part after its
        // enable step.
        part->wasActive_ = active;
        if (part->enabledNow_) part->OnEnable();
    }
    // A part switched on this frame starts counting from the next one.
    for (std::size_t i = 0; i < count; ++i) {
        KitPart* part = parts_[i];
        if (part == nullptr || !part->framed_ || part->enabledNow_) continue;
        // Read again, since an enable step or another part's frame work may have switched the
        // element off.
        if (part->element_.active()) part->Frame(dt);
    }
    if (removed_) {
        std::erase(parts_, nullptr);
        removed_ = false;
    }
}

}  // namespace sapper
