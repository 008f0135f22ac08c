// ButtonHelper: a button's press and click sounds, the springy click, the idle pulse, the
// attention jump and the sheen.
//
// How to attach one: `ButtonHelper helper{kit, registry, motion};` with `motion` the element the
// window draws the button's scale and offset from, set its fields, and have the window call
// Press on pointer down, Click on a click and Release when a press ends without one. The sheen
// is its own element, `<motion path>/sheen`, whose x runs in button widths (0 over the face).
#pragma once

#include <memory>

#include "platform/geometry.h"
#include "presentation/anim_kit.h"

namespace sapper {

class TransitionIn;
namespace ui {
class ElementRegistry;
}

class ButtonHelper : public KitPart {
  public:
    enum overrideSFX { Default = 0, Lite = 1, Cancel = 2, Highlight = 3, Start = 4, Toggle = 5 };
    enum jumpDir { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    // The scale the button sinks to under the finger, so the click has something to spring from.
    static constexpr float kPressedScale = 0.9f;

    ButtonHelper(AnimKit& kit, ui::ElementRegistry& registry, ui::Element& motion);
    ~ButtonHelper() override;

    // Applies the settings now, or once `entry` has played when the element has one.
    void OnEnable() override;
    void Press();
    void Click();
    void Release();
    void ResetScale();
    void ResetPos();

    overrideSFX overrideSound = Default;
    bool overridePivot = true;
    bool sheen = false;
    bool pulse = false;
    bool bigPulse = false;
    bool attentionJump = false;
    jumpDir jump = None;
    int jumpStrength = 1;
    double jumpWaitTime = 5.0;
    // The animations act on `parent` instead, when one is given.
    bool includeParent = false;
    ui::Element* parent = nullptr;
    float pulseAmount = 1.07f;
    double pulseDuration = 1.0;
    // The element's entry, whose end the settings wait for.
    const TransitionIn* entry = nullptr;

    ui::Element* sheenElement() const { return sheen_.get(); }

  protected:
    void Frame(double dt) override;

  private:
    ui::Element& Target() const;
    void ApplySettings();
    void StartPulse();
    void StartJump();
    void StopMotion();

    ui::ElementRegistry& registry_;
    Vec2 anchored_;
    double sheenTimer_ = 0.0;
    bool sliding_ = false;
    bool applied_ = false;
    std::unique_ptr<ui::Element> sheen_;
};

}  // namespace sapper
