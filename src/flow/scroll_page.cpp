// The paged swipe view's snaps, easing and dots.
#include "flow/scroll_page.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sapper {

namespace {

// The strip's x position is the one value the rest follows: a drag writes it, a release picks a
// target from it, Update eases it there, and Relight works out the lit dot, the description and
// the current page from it. SetUp has to run first, since the page width is zero until then and
// the snaps would all coincide. The page last lit is remembered separately, because the release
// weighs distances from it and a step between snaps counts from it.
constexpr float kFrameInset = 40.0f;
// The other pages' distances count a quarter: a drag past a fifth of a page turns it.
constexpr float kOtherPageWeight = 0.25f;
constexpr float kStopWithin = 0.001f;
constexpr float kLitWithin = 2.0f;

}  // namespace

ScrollPage::ScrollPage(ui::ElementRegistry& registry, std::string_view path,
                       const std::array<std::string_view, kPages>& descriptions,
                       Scheduler& scheduler)
    : strip(registry, std::string(path) + "/strip"),
      description(registry, std::string(path) + "/description"),
      scheduler_(scheduler) {
    for (int i = 0; i < kPages; ++i) {
        dots[i] =
            std::make_unique<ui::Element>(registry, std::string(path) + "/dot/" + std::to_string(i),
                                          ui::ElementState{.active = i == 0});
        descriptions_[i] = descriptions[i];
    }
    description.SetText(descriptions_[0]);
}

ScrollPage::~ScrollPage() {
    // The pending reset captures this object, so it must not outlive it.
    scheduler_.Cancel(reset_);
}

float ScrollPage::Snap(int page) const {
    // Snaps lie one page width apart around the strip's centre: at width 400, pages 0 to 3 snap at
    // 600, 200, -200 and -600.
    return (1.5f - static_cast<float>(page)) * pageWidth_;
}

void ScrollPage::SetUp(Vec2 middleFrame) {
    frame_ = middleFrame;
    pageWidth_ = middleFrame.x;
    strip.SetSize({pageWidth_ * kPages, middleFrame.y - kFrameInset});
    easing_ = false;
    swipeable_ = false;
    restedPage_ = currentPage_ = 0;
    strip.SetPosition({Snap(0), 0});
    Relight();
}

void ScrollPage::OnDrag(float stripX) {
    easing_ = false;
    swipeable_ = true;
    strip.SetPosition({stripX, 0});
}

void ScrollPage::OnRelease() {
    // A release counts once per drag. SetUp clears the flag too, so a reset in mid-drag is not
    // undone by the finger lifting.
    if (!swipeable_) return;
    swipeable_ = false;
    const float x = strip.position().x;
    float best = std::numeric_limits<float>::max();
    for (int page = 0; page < kPages; ++page) {
        float distance = std::abs(Snap(page) - x);
        // With width 400, resting on page 1 (snap 200) and dragged to 110, page 1 scores 90 and
        // page 2 scores 310 * 0.25 = 77.5, so page 2 wins. At 130 the scores are 70 and 82.5, and
        // page 1 keeps it.
        if (page != restedPage_) distance *= kOtherPageWeight;
        if (distance < best) {
            best = distance;
            target_ = Snap(page);
        }
    }
    easing_ = true;
}

void ScrollPage::Update(double dt) {
    if (!easing_) return;
    const float x = strip.position().x;
    const float remaining = target_ - x;
    if (std::abs(remaining) < kStopWithin) {
        easing_ = false;
        strip.SetPosition({target_, 0});
    } else {
        // Each frame covers a share of what remains, a sixth at 60 frames a second. Capping the
        // share at 1 makes a frame of 0.1 s or longer land on the target instead of overshooting
        // it.
        strip.SetPosition({x + std::min(1.0f, 10.0f * static_cast<float>(dt)) * remaining, 0});
    }
    Relight();
}

void ScrollPage::Relight() {
    currentPage_ = -1;
    for (int page = 0; page < kPages; ++page) {
        const bool here = std::abs(Snap(page) - strip.position().x) <= kLitWithin;
        dots[page]->SetActive(here);
        if (!here) continue;
        currentPage_ = restedPage_ = page;
        description.SetText(descriptions_[page]);
    }
    // Between snaps the last page keeps its dot, so one is always lit.
    if (currentPage_ < 0) dots[restedPage_]->SetActive(true);
}

void ScrollPage::Step(int by) {
    // Between snaps there is no current page, so the step counts from the one last lit. The clamp
    // keeps page 3 stepped by 1 on page 3.
    const int from = currentPage_ < 0 ? restedPage_ : currentPage_;
    const int page = std::clamp(from + by, 0, kPages - 1);
    easing_ = false;
    strip.SetPosition({Snap(page), 0});
    Relight();
}

void ScrollPage::ResetPages() {
    // Cancelling the earlier reset makes a repeated call restart the wait instead of setting up
    // twice.
    scheduler_.Cancel(reset_);
    reset_ = scheduler_.After(kResetDelay, [this] { SetUp(frame_); });
}

}  // namespace sapper
