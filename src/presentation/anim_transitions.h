// The kit's entry and exit motions: TransitionIn plays as its element is switched on,
// SimpleTransitionOut when asked and then switches the element off.
//
// How to attach one: `TransitionIn in{kit, panel}; in.transType = TransitionIn::Grow;` and switch
// the panel on. For an exit, `SimpleTransitionOut out{kit, panel};`, then `out.TransitionOut()`
// where the panel would have been switched off; `out.Span()` says when it will be.
#pragma once

#include <string>

#include "platform/geometry.h"
#include "presentation/anim_kit.h"

namespace sapper {

// Sends `object.function` through the actions, the kit's form of a message to another object.
void SendKitMessage(const AnimKit& kit, const std::string& object, const std::string& function);

class Actions;

// Registers "SimpleTransitionOut.TransitionOut" taking an element path: every exit attached to
// that element leaves, so a timeline can start an exit at its moment.
void RegisterTransitionActions(AnimKit& kit, Actions& actions);

class TransitionIn : public KitPart {
  public:
    enum TransType { Fade = 0, Grow = 1, GrowAndFade = 2, Move = 3 };
    using EaseType = sapper::EaseType;

    using KitPart::KitPart;

    void OnEnable() override;
    // When the entry is over, from the moment the element is switched on.
    double Span() const { return delay + duration; }

    TransType transType = Fade;
    EaseType easeType = EaseType::easeLinear;
    double duration = 1.0;
    double delay = 0.0;
    bool moveX = false;
    bool moveY = false;
    float startPosX = 0.0f;
    float endPosX = 0.0f;
    float startPosY = 0.0f;
    float endPosY = 0.0f;
    // An animation state the kit's animator plays once the entry is over.
    bool animate = false;
    std::string myAnimation;
    bool callFunction = false;
    bool onStart = false;  // the message goes out at once instead of at the end
    std::string functionObject;
    std::string functionString;
};

class SimpleTransitionOut : public KitPart {
  public:
    enum TransType { Fade = 0, Scale = 1, ScaleAndFade = 2, Move = 3 };
    using EaseType = sapper::EaseType;

    using KitPart::KitPart;

    // Undoes an earlier exit: opaque, full size, and back where a move started.
    void OnEnable() override;
    void TransitionOut();
    double Span() const { return delay + duration; }

    TransType transType = Fade;
    EaseType easeType = EaseType::easeLinear;
    double duration = 1.0;
    double delay = 0.0;
    float scale = 0.0f;
    float endPosX = 0.0f;
    float endPosY = 0.0f;
    bool callFunction = false;
    std::string functionObject;
    std::string functionString;
    // The group whose opacity a fade moves, when it is not the element itself.
    ui::Element* canvasGroup = nullptr;

  private:
    ui::Element& Faded() const { return canvasGroup != nullptr ? *canvasGroup : element_; }

    bool moved_ = false;
    Vec2 home_;
};

}  // namespace sapper
