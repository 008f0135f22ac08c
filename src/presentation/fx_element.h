// Small set-up behaviours of one element: to the back of its siblings (red), a particle's
// material cleared to transparent white (ParticleTransitioner), a height from its sprite's
// texture (ImageResizer), shrunk to fit an area (Scaler), and a press of the primary button
// announced (AeButton).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/element.h"

namespace sapper {

class Layout;
class Scheduler;

class red {
  public:
    red(ui::Element& element, std::vector<const ui::Element*> siblings)
        : element_(element), siblings_(std::move(siblings)) {}

    // Below every sibling.
    void Start();

  private:
    ui::Element& element_;
    std::vector<const ui::Element*> siblings_;
};

class ParticleTransitioner {
  public:
    explicit ParticleTransitioner(ui::Element& element) : element_(element) {}

    void OnEnable() { element_.SetColor({1.0f, 1.0f, 1.0f, 0.0f}); }

  private:
    ui::Element& element_;
};

class ImageResizer {
  public:
    ImageResizer(ui::Element& element, float textureHeight)
        : element_(element), textureHeight_(textureHeight) {}

    // Height from the texture at this scale; the width stays.
    void UpdateSize(float spriteScale) {
        element_.SetSize({element_.size().x, textureHeight_ * spriteScale});
    }

  private:
    ui::Element& element_;
    float textureHeight_;
};

class Scaler {
  public:
    Scaler(ui::Element& element, const Layout& layout, Scheduler& scheduler,
           std::string objectToMeasure, std::string areaToScaleWithin, double delay = 0.0);

    // After `delay`: shrunk so the measured object's height fits the area's, else scale 1.
    void Start();

  private:
    ui::Element& element_;
    const Layout& layout_;
    Scheduler& scheduler_;
    std::string objectToMeasure_;
    std::string areaToScaleWithin_;
    double delay_;
};

class AeButton {
  public:
    static constexpr int kPrimary = 0;

    // Raised on a press of the primary button, before any click.
    std::function<void()> onDown;

    void OnPointerDown(int button) const {
        if (button == kPrimary && onDown) onDown();
    }
};

}  // namespace sapper
