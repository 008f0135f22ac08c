// SimpleAnimator fades, scales, pulses or bobs one element; SimpleListAnimator reveals the
// entries of a list as the list is switched on.
//
// How to attach one: `SimpleAnimator bob{kit, arrow}; bob.animType = SimpleAnimator::Point;
// bob.triggerOnEnable = true;` runs as the arrow is switched on (or call RunAnim). For a list,
// `SimpleListAnimator reveal{kit, list}; reveal.entries = {...};` reveals them as the list opens.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "presentation/anim_kit.h"

namespace sapper {

class TransitionIn;
namespace ui {
class ElementRegistry;
}

class SimpleAnimator : public KitPart {
  public:
    enum AnimType { None = 0, Fade = 1, ScaleAndFade = 2, Scale = 3, Pulse = 4, Point = 5 };
    enum pointDir { UpDown = 0, LeftRight = 1, DiagLeft = 2, DiagRight = 3, DownLeft = 4 };
    using EaseType = sapper::EaseType;

    using KitPart::KitPart;

    void OnEnable() override;
    void RunAnim();
    // Stops the motion; with destroyOnComplete the element goes for good.
    void Kill();
    void Reset();

    AnimType animType = None;
    EaseType easeType = EaseType::easeLinear;
    pointDir pointDirection = UpDown;
    bool triggerOnEnable = false;
    bool disableOnComplete = false;
    // The element is switched off and this animator lets it be from then on.
    bool destroyOnComplete = false;
    double duration = 1.0;
    double delay = 0.0;
    float startFade = 1.0f;
    float endFade = 0.0f;
    float startScale = 1.0f;
    float endScale = 2.0f;
    float pointAmount = 10.0f;
    // The element's entry, after which a triggered run starts.
    const TransitionIn* entry = nullptr;

    bool destroyed() const { return destroyed_; }

  private:
    void Destroy();

    bool pointing_ = false;
    Vec2 home_;
    bool destroyed_ = false;
};

class SimpleListAnimator : public KitPart {
  public:
    enum TransType { Fade = 0, Grow = 1, GrowAndFade = 2 };
    using EaseType = sapper::EaseType;

    using KitPart::KitPart;

    void OnEnable() override;

    TransType transType = Fade;
    EaseType easeType = EaseType::easeLinear;
    double duration = 1.0;
    double delay = 0.0;
    std::vector<ui::Element*> entries;
    // When set, the entries are gathered afresh each time the list opens: a pool that grows.
    std::function<std::vector<ui::Element*>()> gather;
};

// The elements directly under prefix (`prefix` + a name without a further '/'), in path order.
std::vector<ui::Element*> PoolEntries(const ui::ElementRegistry& registry, std::string_view prefix);

}  // namespace sapper
