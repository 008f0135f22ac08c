// Entry and exit motions on the tweener.
#include "presentation/anim_transitions.h"

#include "platform/actions.h"
#include "platform/animator.h"
#include "platform/element.h"

namespace sapper {

// Each run of a motion builds one Sequence: its tweens are placed at delay, and its callbacks at
// Span(), when they end. An entry starts as its element is enabled; an exit starts on
// TransitionOut, called directly or through the registered action, and switches the element off at
// its end. A moving exit remembers where it began, and its OnEnable restores that place. Messages
// leave through the actions as "object.function".
void SendKitMessage(const AnimKit& kit, const std::string& object, const std::string& function) {
    kit.actions.Invoke(object + "." + function);
}

void RegisterTransitionActions(AnimKit& kit, Actions& actions) {
    actions.Register("SimpleTransitionOut.TransitionOut", [&kit](const ActionArg& arg) {
        for (KitPart* part : kit.PartsOn(arg.text)) {
            // An element can carry entries and other parts too; the cast leaves those alone.
            if (auto* exit = dynamic_cast<SimpleTransitionOut*>(part)) exit->TransitionOut();
        }
    });
}

void TransitionIn::OnEnable() {
    StopTweens();
    ui::Element& e = element_;
    const Ease ease = ToEase(easeType);
    Sequence entry;
    PlaceAppear(entry, delay, e, transType == Fade || transType == GrowAndFade,
                transType == Grow || transType == GrowAndFade, duration, ease);
    if (transType == Move && (moveX || moveY)) {
        const Vec2 at = e.position();
        // An axis that does not move keeps its current value at both ends: with only moveY set, x
        // is at.x throughout.
        const Vec2 from{moveX ? startPosX : at.x, moveY ? startPosY : at.y};
        const Vec2 to{moveX ? endPosX : at.x, moveY ? endPosY : at.y};
        e.SetPosition(from);
        PlaceTween(entry, delay, e, ElementProperty::Position, from, to, duration, ease);
    }
    if (animate) {
        entry.InsertCallback(Span(), [this] { kit_.animator.Play(myAnimation); });
    }
    if (callFunction) {
        if (onStart) {
            SendKitMessage(kit_, functionObject, functionString);
        } else {
            entry.InsertCallback(Span(),
                                 [this] { SendKitMessage(kit_, functionObject, functionString); });
        }
    }
    Play(std::move(entry));
}

void SimpleTransitionOut::OnEnable() {
    StopTweens();
    Faded().SetAlpha(1.0f);
    element_.SetScale(1.0f);
    // A panel that slid away would otherwise open off screen the next time.
    if (moved_) element_.SetPosition(home_);
    moved_ = false;
}

void SimpleTransitionOut::TransitionOut() {
    StopTweens();
    ui::Element& e = element_;
    const Ease ease = ToEase(easeType);
    Sequence exit;
    const auto place = [&](ElementProperty property, TweenValue to) {
        PlaceTween(exit, delay, property == ElementProperty::Alpha ? Faded() : e, property,
                   std::nullopt, to, duration, ease);
    };
    if (transType == Fade || transType == ScaleAndFade) place(ElementProperty::Alpha, 0.0f);
    if (transType == Scale || transType == ScaleAndFade) place(ElementProperty::Scale, scale);
    if (transType == Move) {
        // Asked again mid-exit, the element is already off its place, so the first home_ is kept
        // until OnEnable clears moved_.
        if (!moved_) home_ = e.position();
        moved_ = true;
        place(ElementProperty::Position, Vec2{endPosX, endPosY});
    }
    // Sent before the exit plays, unlike the entry's message, which waits for the end unless
    // onStart is set.
    if (callFunction) SendKitMessage(kit_, functionObject, functionString);
    exit.InsertCallback(Span(), [&e] { e.SetActive(false); });
    Play(std::move(exit));
}

}  // namespace sapper
