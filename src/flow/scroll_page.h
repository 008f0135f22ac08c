// A paged swipe view of four pages with indicator dots and a description line: a drag moves the
// page strip, a release eases it to the page chosen, buttons step a page at once.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/element.h"
#include "platform/scheduler.h"

namespace sapper {

class ScrollPage {
  public:
    static constexpr int kPages = 4;
    static constexpr double kResetDelay = 1.5;

    // Elements under path: "strip" (its x the strip's offset from centred on page 0's middle),
    // "dot/<i>" (active while lit) and "description" (the current page's key).
    ScrollPage(ui::ElementRegistry& registry, std::string_view path,
               const std::array<std::string_view, kPages>& descriptions, Scheduler& scheduler);
    ~ScrollPage();
    ScrollPage(const ScrollPage&) = delete;
    ScrollPage& operator=(const ScrollPage&) = delete;

    // Page size from the middle frame; the strip four pages wide and 40 less high than the
    // frame, at page 0 with its dot lit.
    void SetUp(Vec2 middleFrame);
    // The view's drag: easing stops and the strip follows the finger.
    void OnDrag(float stripX);
    // The touch ended: the strip eases to the chosen page's snap.
    void OnRelease();
    // Per frame while easing.
    void Update(double dt);
    // The next and the previous page, at once.
    void MoveLeft() { Step(1); }
    void MoveRight() { Step(-1); }
    // The set-up again, 1.5 s from now.
    void ResetPages();

    // The page resting under the view, or -1 between snaps.
    int currentPage() const { return currentPage_; }
    float Snap(int page) const;

    ui::Element strip;
    std::array<std::unique_ptr<ui::Element>, kPages> dots;
    ui::Element description;

  private:
    void Step(int by);
    // Lights the dot and shows the description of a page whose snap is within 2 units.
    void Relight();

    std::array<std::string, kPages> descriptions_;
    Scheduler& scheduler_;
    Scheduler::Handle reset_ = 0;
    Vec2 frame_;
    float pageWidth_ = 0.0f;
    int currentPage_ = 0;
    int restedPage_ = 0;
    bool swipeable_ = false;
    bool easing_ = false;
    float target_ = 0.0f;
};

}  // namespace sapper
