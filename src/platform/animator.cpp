// Turning a timeline into a sequence on the tweener.
#include "platform/animator.h"

namespace sapper {

// Builds one sequence of tweens and callbacks from a named timeline and plays it on a tweener it
// does not own. Element paths are resolved at each Play, so a state can be defined before its
// elements exist. The handle in playing_ is how the next Play, IsPlaying and the destructor reach
// the running sequence. The registry, actions, tweener and log are held by reference and must
// outlive the animator.
Animator::Animator(ui::ElementRegistry& elements, const Actions& actions, Tweener& tweener,
                   const Log& log)
    : elements_(elements), actions_(actions), tweener_(tweener), log_(log) {}

// Its callbacks point at this animator.
Animator::~Animator() {
    tweener_.Kill(playing_);
}

void Animator::Define(std::string name, Timeline timeline) {
    // Replacing a state does not stop a sequence already built from it; the new timeline counts
    // from the next Play.
    states_.insert_or_assign(std::move(name), std::move(timeline));
}

void Animator::Play(std::string_view name) {
    auto it = states_.find(name);
    if (it == states_.end()) {
        log_.Warn("unknown animation state " + std::string(name));
        return;
    }
    const Timeline& timeline = it->second;
    tweener_.Kill(playing_);
    state_ = it->first;

    // A missing element or a value of the wrong kind is a wiring fault: the rest still plays.
    Sequence sequence;
    for (const auto& track : timeline.tracks) {
        ui::Element* element = elements_.Find(track.path);
        if (element == nullptr) {
            log_.Warn(state_ + ": no element " + track.path);
            continue;
        }
        auto tween = ElementTween(*element, track.property, track.from, track.to, track.duration);
        if (!tween) {
            log_.Warn(state_ + ": value does not fit the property of " + track.path);
            continue;
        }
        sequence.Insert(track.start, std::move(tween->SetEase(track.ease)));
    }
    for (const auto& cue : timeline.shows) {
        ui::Element* element = elements_.Find(cue.path);
        if (element == nullptr) {
            log_.Warn(state_ + ": no element " + cue.path);
            continue;
        }
        // Holds the element's address and not its path, so the element must live until the cue has
        // fired or the sequence is killed.
        sequence.InsertCallback(cue.time,
                                [element, active = cue.active] { element->SetActive(active); });
    }
    for (const auto& call : timeline.calls) {
        // The name is looked up when the call fires, so an action registered after Play is still
        // found.
        sequence.InsertCallback(call.time, [this, action = call.action, arg = call.argument] {
            actions_.Invoke(action, ActionArg{arg});
        });
    }
    playing_ = tweener_.Play(std::move(sequence.SetTarget(this)));
}

bool Animator::IsPlaying() const {
    return tweener_.IsActive(playing_);
}

}  // namespace sapper
