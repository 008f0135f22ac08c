// The button helper's sounds and motions on the tweener.
#include "presentation/anim_button.h"

#include "platform/element.h"
#include "presentation/anim_transitions.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// Turns presses, clicks and idle settings into tweens on one element, the button's own or its
// parent. OnEnable waits out the entry, then ApplySettings records the resting position and starts
// the endless pulse and jump. Press and Release first stop what this part is playing and restore
// that position, then play their own scale tween; a finished release brings the pulse back. The
// sheen is a separate element that Frame slides on a timer, outside the tweens a press stops.
constexpr double kSpringSeconds = 0.8;
constexpr double kPressSeconds = 0.1;
constexpr double kSheenWait = 2.0;
constexpr double kSheenSlide = 1.5;
constexpr double kJumpOut = 0.5;
constexpr double kJumpBack = 1.0;

// The window's y grows downwards.
Vec2 JumpOffset(ButtonHelper::jumpDir dir, float amount) {
    switch (dir) {
        case ButtonHelper::Up:
            return {0.0f, -amount};
        case ButtonHelper::Down:
            return {0.0f, amount};
        case ButtonHelper::Left:
            return {-amount, 0.0f};
        case ButtonHelper::Right:
            return {amount, 0.0f};
        case ButtonHelper::None:
            break;
    }
    return {};
}

}  // namespace

ButtonHelper::ButtonHelper(AnimKit& kit, ui::ElementRegistry& registry, ui::Element& motion)
    : KitPart(kit, motion), registry_(registry) {
    WantsFrames();
}

// The slide is tagged with the sheen element, so the base class's StopTweens does not find it, and
// its callback holds this helper and the sheen.
ButtonHelper::~ButtonHelper() {
    if (sheen_) kit_.tweener.KillTarget(sheen_.get());
}

ui::Element& ButtonHelper::Target() const {
    return includeParent && parent != nullptr ? *parent : element_;
}

void ButtonHelper::OnEnable() {
    StopTweens();
    // Stays false until the entry's wait ends, so StopMotion does not apply a position that has
    // not been recorded for this enable.
    applied_ = false;
    if (entry == nullptr) return ApplySettings();
    Sequence wait;
    wait.AppendInterval(entry->Span()).AppendCallback([this] { ApplySettings(); });
    Play(std::move(wait));
}

void ButtonHelper::ApplySettings() {
    ui::Element& target = Target();
    target.SetScale(1.0f);
    // The window scales every button about its centre, so the pivot needs no moving here.
    anchored_ = target.position();
    applied_ = true;
    if (bigPulse) pulseAmount = 1.2f;
    if (pulse) StartPulse();
    if (attentionJump) StartJump();
    if (sheen && !sheen_) {
        sheen_ = std::make_unique<ui::Element>(registry_, element_.path() + "/sheen");
        sheen_->SetPosition({1.0f, 0.0f});
        sheenTimer_ = 0.0;
    }
}

void ButtonHelper::StartPulse() {
    ui::Element& target = Target();
    // A float fits Scale as both axes, so the optional is filled and can be dereferenced.
    Tween swell = *ElementTween(target, ElementProperty::Scale, 1.0f, pulseAmount, pulseDuration);
    Play(std::move(swell.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo)));
}

void ButtonHelper::StartJump() {
    ui::Element& target = Target();
    const float amount = jumpStrength == 2 ? 20.0f : 10.0f;
    // Strength 2 upwards gives an offset of (0, -20). With the default wait a round lasts 5 + 0.5
    // + 1 = 6.5 seconds, the wait coming first.
    const Vec2 out = anchored_ + JumpOffset(jump, amount);
    Sequence hop;
    hop.AppendInterval(jumpWaitTime)
        .Append(std::move(MoveTo(target, out, kJumpOut).SetEase(Ease::OutQuint)))
        .Append(std::move(MoveTo(target, anchored_, kJumpBack).SetEase(Ease::OutBounce)))
        .SetLoops(-1);
    Play(std::move(hop));
}

void ButtonHelper::StopMotion() {
    StopTweens();
    // A jump cut short would leave the button off its place.
    if (applied_) Target().SetPosition(anchored_);
}

void ButtonHelper::Press() {
    // Highlight is silent on the way down; Start sounds here and stays silent in Click.
    if (overrideSound == Lite) {
        kit_.sound.ButtonDownLite();
    } else if (overrideSound != Highlight) {
        kit_.sound.ButtonDown();
    }
    // A pulse left running would write the same scale as the press tween.
    StopMotion();
    Play(ScaleTo(Target(), kPressedScale, kPressSeconds));
}

void ButtonHelper::Release() {
    StopMotion();
    Tween spring = ScaleTo(Target(), 1.0f, kSpringSeconds);
    // A press before the spring ends kills it without running this callback, so the pulse stays
    // off until a later release finishes.
    spring.SetEase(Ease::OutElastic).OnComplete([this] {
        // A press during the entry stopped the wait for it.
        if (!applied_) return ApplySettings();
        if (pulse) StartPulse();
    });
    Play(std::move(spring));
}

void ButtonHelper::Click() {
    switch (overrideSound) {
        case Default:
            kit_.sound.ButtonUp();
            break;
        case Lite:
            kit_.sound.ButtonUpLite();
            break;
        case Cancel:
            kit_.sound.DialogCancel();
            break;
        case Highlight:
            kit_.sound.Highlight();
            break;
        case Toggle:
            kit_.sound.MenuToggleSFX();
            break;
        case Start:
            break;
    }
    Release();
}

void ButtonHelper::ResetScale() {
    Target().SetScale(1.0f);
}

void ButtonHelper::ResetPos() {
    Target().SetPosition(anchored_);
}

void ButtonHelper::Frame(double dt) {
    if (!sheen_ || sliding_) return;
    sheenTimer_ += dt;
    if (sheenTimer_ < kSheenWait) return;
    // One slide at a time: starting one every frame would pile up tweens fighting over the sheen.
    sliding_ = true;
    ui::Element* shine = sheen_.get();
    Tween slide = MoveTo(*shine, {-1.0f, 0.0f}, kSheenSlide);
    slide.OnComplete([this, shine] {
        shine->SetPosition({1.0f, 0.0f});
        sheenTimer_ = 0.0;
        sliding_ = false;
    });
    // Played directly, not through the part's Play, so it keeps the sheen's tag. If StopTweens
    // could cut it, the callback would not run and sliding_ would stay true, ending the slides.
    kit_.tweener.Play(std::move(slide));
}

}  // namespace sapper
