// The animation kit's common ground: the easing choice its components share, and the hub that
// tells each component when its element is switched on and gives it frame time.
//
// How to attach one: build the component with the kit and the element it moves, set its fields,
// and keep it alive as long as the element (it stops its own tweens when destroyed). The kit runs
// the component's enable step the frame its element turns active, so switching the element on is
// all an owner does. Components sharing an element handle its enable in the order they were
// built: build a SimpleTransitionOut before the TransitionIn of the same element.
#pragma once

#include <string_view>
#include <vector>

#include "platform/easing.h"
#include "platform/tweener.h"

namespace sapper {

class Actions;
class Animator;
class SoundManager;

// The 31 choices every kit component offers, numbered as scenes store them.
enum class EaseType {
    easeInSine,
    easeInQuad,
    easeInCubic,
    easeInQuart,
    easeInQuint,
    easeInExpo,
    easeInCirc,
    easeInBack,
    easeInElastic,
    easeInBounce,
    easeOutSine,
    easeOutQuad,
    easeOutCubic,
    easeOutQuart,
    easeOutQuint,
    easeOutExpo,
    easeOutCirc,
    easeOutBack,
    easeOutElastic,
    easeOutBounce,
    easeInOutSine,
    easeInOutQuad,
    easeInOutCubic,
    easeInOutQuart,
    easeInOutQuint,
    easeInOutExpo,
    easeInOutCirc,
    easeInOutBack,
    easeInOutElastic,
    easeInOutBounce,
    easeLinear,
};

// The tweener's curve for a choice. The two quint choices other than "in" run linear, as the
// scenes were tuned with them; a number outside the enumeration runs linear too.
Ease ToEase(EaseType type);

// Puts an eased tween of one property of `element` on `sequence` at `at`; from its value at that
// time when `from` is empty.
void PlaceTween(Sequence& sequence, double at, ui::Element& element, ElementProperty property,
                const std::optional<TweenValue>& from, const TweenValue& to, double duration,
                Ease ease);

// Puts `element` at opacity 0 and/or scale 0 now and places its rise to 1 on `sequence` at `at`.
void PlaceAppear(Sequence& sequence, double at, ui::Element& element, bool fade, bool grow,
                 double duration, Ease ease);

class AnimKit;

// One kit component: the element whose switching on it answers, and its frame work.
class KitPart {
  public:
    KitPart(AnimKit& kit, ui::Element& element);
    virtual ~KitPart();
    KitPart(const KitPart&) = delete;
    KitPart& operator=(const KitPart&) = delete;

    ui::Element& element() const { return element_; }

    // Runs when the element turns active.
    virtual void OnEnable() {}
    // Runs it now, for an owner that restarts the motion at once; the kit then counts the element
    // as seen switched on, so it does not run it a second time.
    void EnableNow();

  protected:
    friend class AnimKit;
    // Time steps are reached a hair early, so frames that add up to one are not a frame late.
    static constexpr double kReached = 1e-9;
    // Every frame while the element is active, for parts that asked with WantsFrames.
    virtual void Frame(double /*dt*/) {}
    void WantsFrames() { framed_ = true; }
    // Plays a tween or a sequence tagged as this part's, so StopTweens finds it.
    void Play(Tween tween);
    void Play(Sequence sequence);
    // Stops every tween this part started, leaving values where they are.
    void StopTweens();

    AnimKit& kit_;
    ui::Element& element_;

  private:
    bool wasActive_ = false;
    bool enabledNow_ = false;
    bool framed_ = false;
};

class AnimKit {
  public:
    AnimKit(Tweener& tweener, const Actions& actions, Animator& animator, SoundManager& sound)
        : tweener(tweener), actions(actions), animator(animator), sound(sound) {}
    AnimKit(const AnimKit&) = delete;
    AnimKit& operator=(const AnimKit&) = delete;

    // Per frame, after everything that may switch elements: enable steps, then frame work.
    void Update(double dt);
    int PartCount() const;
    // The parts attached to the element at path, in the order they were built.
    std::vector<KitPart*> PartsOn(std::string_view path) const;

    Tweener& tweener;
    const Actions& actions;
    Animator& animator;
    SoundManager& sound;

  private:
    friend class KitPart;
    void Add(KitPart& part) { parts_.push_back(&part); }
    void Remove(KitPart& part);

    std::vector<KitPart*> parts_;
    bool removed_ = false;  // a slot was emptied while iterating
};

}  // namespace sapper
