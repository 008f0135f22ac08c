// The prize wheel's showing, spin, stop, claim and the two ways of closing it.
#include "economy/spin_to_win.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "economy/game_economy.h"
#include "economy/video_offer.h"
#include "platform/actions.h"
#include "platform/localisation.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// Drives a prize wheel through one showing: Show resets and opens it, Spin starts a chain of
// 45-degree steps, and the end of each step starts the next. Update lengthens the step time until
// Rotate finds it too slow, matches the resting angle to a segment and hands it to Stopped.
// Collect can then trade the prize for a video. The flags spinned, spinning and claimed, with
// spinnerPrizeIndex, decide which calls are accepted at each stage. Closing is animated, with
// ClosePanel scheduled for when the animation ends.
constexpr double kOpen = 0.4;
constexpr double kSpinFade = 0.2;
constexpr double kStopReveal = 0.3;
constexpr double kClose = 0.2;
constexpr float kWheelScale = 0.9f;
constexpr float kShrunk = 0.5f;
constexpr float kCollectAway = -100.0f;
// The first step's duration in seconds, drawn between these two bounds.
constexpr float kSpinDurMin = 0.01f;
constexpr float kSpinDurMax = 0.02f;
// Each Update multiplies the step's duration by a factor between these two.
constexpr float kSlowMin = 1.02f;
constexpr float kSlowMax = 1.025f;

ui::Element Hidden(ui::ElementRegistry& registry, std::string path) {
    return ui::Element(registry, std::move(path), {.active = false});
}

float Normalised(float degrees) {
    // fmod keeps the sign of its input, so a negative angle needs one more turn: a step from 22.5
    // gives -22.5, which becomes 337.5.
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0.0f ? turned + 360.0f : turned;
}

// Equal within a millionth of the larger magnitude, and never closer than float rounding allows.
bool SameAngle(float a, float b) {
    // At 337.5 degrees the tolerance is about 0.00034. The rest angles and the 45-degree step are
    // exact in float, so subtracting steps adds no drift of its own.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) <= tolerance;
}

// The segment whose rest angle is nearest, for a wheel left between two.
int NearestSegment(float degrees) {
    int nearest = 0;
    float best = 360.0f;
    for (int i = 0; i < SpinToWin::kSegments; ++i) {
        const float off = std::fabs(degrees - SpinToWin::finalAngles[static_cast<std::size_t>(i)]);
        // The shorter way round counts. For 359 degrees, segment 0 at 22.5 is 23.5 away and
        // segment 7 at 337.5 is 21.5 away, so 7 wins. Expects an angle in 0 .. 360.
        const float distance = std::min(off, 360.0f - off);
        // Strictly less, so a tie keeps the lower index: 45 degrees gives segment 0.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

// The label without its "x"s, as a decimal number; 1, multiplying nothing, when it reads as none.
float PrizeOf(const std::string& label) {
    std::string digits = label;
    std::erase(digits, 'x');
    float value = 1.0f;
    // "x1.5" is read as 1.5 whatever the locale, since from_chars always takes a point as the
    // decimal mark.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text, so "x2 more" counts as 1 and not as 2. An empty label
    // is an error and also gives 1.
    if (error != std::errc() || end != digits.data() + digits.size()) return 1.0f;
    return value;
}

}  // namespace

// The wheel starts on a rest angle, and every step is one segment wide, so whole steps keep it on
// rest angles. The prizes are copied here, while the exit rule is read from the manager at each
// exit.
SpinToWin::SpinToWin(const SpinToWinRefs& refs, Actions& actions)
    : spinToWinPanel(Hidden(refs.elements, "spinWheel/panel")),
      canvasBlur(Hidden(refs.elements, "spinWheel/backdrop")),
      spinToWinTitleObj(refs.elements, "spinWheel/titleHolder"),
      spinToWinTitle(refs.elements, "spinWheel/title"),
      bg(refs.elements, "spinWheel/bg"),
      cross(refs.elements, "spinWheel/cross"),
      spinner(refs.elements, "spinWheel/spinner"),
      spinnerPanel(refs.elements, "spinWheel/spinner/turning", {.rotation = finalAngles[0]}),
      segments{ui::Element(refs.elements, "spinWheel/segment/0"),
               ui::Element(refs.elements, "spinWheel/segment/1"),
               ui::Element(refs.elements, "spinWheel/segment/2"),
               ui::Element(refs.elements, "spinWheel/segment/3"),
               ui::Element(refs.elements, "spinWheel/segment/4"),
               ui::Element(refs.elements, "spinWheel/segment/5"),
               ui::Element(refs.elements, "spinWheel/segment/6"),
               ui::Element(refs.elements, "spinWheel/segment/7")},
      collectPanelRect(refs.elements, "spinWheel/collect"),
      tapToSpinButton(refs.elements, "spinWheel/spinButton"),
      claimRewardButton(Hidden(refs.elements, "spinWheel/claimButton")),
      confirmExitPopup(Hidden(refs.elements, "spinWheel/confirm")),
      claimButtonText(refs.elements, "spinWheel/confirm/claimText", {.text = "SPIN_CANCEL"}),
      manager_(refs.manager),
      economy_(refs.economy),
      videos_(refs.videos),
      sound_(refs.sound),
      localisation_(refs.localisation),
      random_(refs.random),
      tweener_(refs.tweener),
      prizes_(refs.manager.prizeList),
      later_(refs.scheduler) {
    const std::pair<const char*, void (SpinToWin::*)()> operations[] = {
        {"Show", &SpinToWin::Show},
        {"Spin", &SpinToWin::Spin},
        {"Collect", &SpinToWin::Collect},
        {"CloseButton", &SpinToWin::CloseButton},
        {"HidePanel", &SpinToWin::HidePanel},
        {"ClosePopupButton", &SpinToWin::ClosePopupButton},
        {"ClaimPopupButton", &SpinToWin::ClaimPopupButton},
    };
    for (const auto& [name, op] : operations) {
        // The member pointer is copied into the lambda because the table is gone once the
        // constructor returns.
        actions.Register(std::string("SpinToWin.") + name,
                         std::function<void()>([this, op = op] { (this->*op)(); }));
    }
}

// Running tweens point at this object's elements, and a step's completion calls Rotate, so they
// must end before the members do.
SpinToWin::~SpinToWin() {
    KillTweens();
}

// Lists each element that some method here tweens; one that gains a tween must be added, or its
// old animation would run on into the next showing.
void SpinToWin::KillTweens() {
    tweener_.Kill(step_);
    for (ui::Element* element : {&spinToWinPanel, &spinToWinTitleObj, &spinToWinTitle, &bg, &cross,
                                 &spinner, &spinnerPanel, &collectPanelRect, &tapToSpinButton,
                                 &claimRewardButton, &confirmExitPopup}) {
        tweener_.KillTarget(element);
    }
}

void SpinToWin::Show() {
    // A close still waiting to finish would otherwise shut the wheel just reopened. The tweens go
    // next, before the values below are set, so that an old fade cannot overwrite them.
    later_.CancelAll();
    KillTweens();
    canvasBlur.SetActive(true);
    spinToWinPanel.SetActive(true);
    // Hide leaves the panel at alpha 0, so it is restored here.
    spinToWinPanel.SetAlpha(1.0f);
    spinning = false;
    spinned = false;
    claimed = false;
    rotateCounts = 0;
    // -1 means no prize yet, and Collect refuses until Stopped sets a segment.
    spinnerPrizeIndex = -1;
    // Prizes beyond the eighth are ignored; with fewer, the remaining segments keep the labels
    // they had.
    const std::size_t shown = std::min<std::size_t>(prizes_.size(), kSegments);
    for (std::size_t i = 0; i < shown; ++i) {
        spinnerTexts[i] = prizes_[i].prize;
        segments[i].SetText(prizes_[i].prize);
    }
    confirmExitPopup.SetActive(false);
    // Undoes the slide that ClosePanelAnimated gives this element.
    collectPanelRect.SetPosition({});
    // A wheel closed mid-step rests on a segment again, so that every stop lands on one.
    spinnerPanel.SetRotation(
        finalAngles[static_cast<std::size_t>(NearestSegment(Normalised(spinnerPanel.rotation())))]);
    spinToWinTitle.SetText(localisation_.Text("SPIN_TITLE"));

    spinToWinTitleObj.SetScale(0.0f);
    tweener_.Play(ScaleTo(spinToWinTitleObj, 1.0f, kOpen).SetEase(Ease::OutBack));
    for (ui::Element* faded : {&spinToWinTitle, &bg, &cross}) {
        faded->SetAlpha(0.0f);
        tweener_.Play(FadeTo(*faded, 1.0f, kOpen));
    }
    spinner.SetScale(0.0f);
    tweener_.Play(ScaleTo(spinner, kWheelScale, kOpen).SetEase(Ease::OutBack));
    tapToSpinButton.SetActive(true);
    tapToSpinButton.SetAlpha(1.0f);
    tapToSpinButton.SetScale(0.0f);
    tweener_.Play(ScaleTo(tapToSpinButton, 1.0f, kOpen).SetEase(Ease::OutBack));
    claimRewardButton.SetActive(false);
}

void SpinToWin::Spin() {
    // spinned stays set after the wheel stops, so pressing again does not give a second spin in
    // the same showing.
    if (!IsOpen() || spinned || spinning) return;
    sound_.SpinWheelStart();
    tweener_.Play(ScaleTo(spinToWinTitleObj, kShrunk, kSpinFade));
    tweener_.Play(ScaleTo(tapToSpinButton, kShrunk, kSpinFade));
    tweener_.Play(FadeTo(spinToWinTitle, 0.0f, kSpinFade));
    tweener_.Play(FadeTo(tapToSpinButton, 0.0f, kSpinFade));
    // Set before Rotate, because a finished step goes on to the next only while this is set.
    spinned = true;
    spinDur = random_.Range(kSpinDurMin, kSpinDurMax);
    Rotate();
    // The first step lasts at most 0.02 s, far below kLastStep, so the Rotate above has begun a
    // step and cannot already have stopped the wheel.
    spinning = true;
}

void SpinToWin::Update() {
    if (!spinning) return;
    // The cap of 3.0 lies above kLastStep, so the stop is still reached. Passing 2.9 takes 202
    // updates at the quickest (from 0.02, growing by 1.025) and 287 at the slowest (from 0.01, by
    // 1.02). A step already running keeps its duration; the new value applies to the next one.
    spinDur = std::min(spinDur * random_.Range(kSlowMin, kSlowMax), kSlowest);
}

// Takes one step or, when the next would last longer than kLastStep, ends the spin. It repeats
// through the tween's completion, not a loop.
void SpinToWin::Rotate() {
    sound_.SpinWheelClick();
    if (spinDur <= kLastStep) {
        // The tween runs on a plain number that may pass below zero, and is normalised only at the
        // end; wrapping earlier would make the wheel swing back. From 22.5 the stops are 337.5,
        // 292.5 and so on, so the segment index falls.
        const float from = spinnerPanel.rotation();
        step_ =
            tweener_.Play(Tween::Between<float>([this](float r) { spinnerPanel.SetRotation(r); },
                                                from, from - kStep, spinDur)
                              .SetEase(Ease::Linear)
                              .SetTarget(&spinnerPanel)
                              .OnComplete([this] {
                                  spinnerPanel.SetRotation(Normalised(spinnerPanel.rotation()));
                                  ++rotateCounts;
                                  // StopSpin clears spinned, which ends the chain here when the
                                  // wheel is closed mid-spin.
                                  if (spinned) Rotate();
                              }));
        return;
    }
    sound_.SpinWheelEnd();
    const float angle = Normalised(spinnerPanel.rotation());
    for (int i = 0; i < kSegments; ++i) {
        // The index into finalAngles is also the index of the segment's label.
        if (SameAngle(angle, finalAngles[static_cast<std::size_t>(i)])) {
            Stopped(i);
            return;
        }
    }
}

void SpinToWin::Stopped(int segment) {
    const std::string& label = spinnerTexts[static_cast<std::size_t>(segment)];
    spinning = false;
    prize = PrizeOf(label);
    // Stored before the update, so that it runs with this spin's multiplier.
    economy_.coinMultiplier = prize;
    economy_.UpdateSpinWheelCoins();

    std::string title = localisation_.Text("SPINREWARD");
    // The label replaces the three characters of the first {X}, its "x" included; a text without
    // the placeholder is shown unchanged.
    if (const auto at = title.find("{X}"); at != std::string::npos) title.replace(at, 3, label);
    spinToWinTitle.SetText(title);
    spinToWinTitleObj.SetScale(0.0f);
    tweener_.Play(ScaleTo(spinToWinTitleObj, 1.0f, kStopReveal).SetEase(Ease::OutBack));
    spinToWinTitle.SetAlpha(0.0f);
    tweener_.Play(FadeTo(spinToWinTitle, 1.0f, kStopReveal));
    // Spin only faded this button, so it is deactivated before the claim button appears.
    tapToSpinButton.SetActive(false);
    claimRewardButton.SetActive(true);
    claimRewardButton.SetScale(0.0f);
    tweener_.Play(ScaleTo(claimRewardButton, 1.0f, kStopReveal).SetEase(Ease::OutBack));
    // From here on Collect accepts a claim.
    spinnerPrizeIndex = segment;
}

void SpinToWin::Collect() {
    // Only a stopped wheel has a prize, and a showing pays at most one video.
    if (!IsOpen() || spinnerPrizeIndex < 0 || claimed) return;
    // Set before the video is asked for, so a second press during the closing fade asks for no
    // other.
    claimed = true;
    videos_.ShowRewarded("SpinToMultiply");
    Hide();
}

// Does not stop the step in progress; it only keeps another from following. ClosePanel kills the
// running one.
void SpinToWin::StopSpin() {
    spinned = false;
    spinning = false;
}

// Leaves at once without the confirmation, even while the wheel turns.
void SpinToWin::CloseButton() {
    StopSpin();
    Hide();
}

// The panel stays active during the 0.2 s fade, so IsOpen is still true until ClosePanel runs.
void SpinToWin::Hide() {
    tweener_.Play(FadeTo(spinToWinPanel, 0.0f, kClose));
    later_.After(kClose, [this] { ClosePanel(); });
}

void SpinToWin::ClosePanel() {
    tweener_.Kill(step_);
    spinToWinPanel.SetActive(false);
    canvasBlur.SetActive(false);
    confirmExitPopup.SetActive(false);
}

void SpinToWin::HidePanel() {
    // The wheel has no prize to offer until it stops.
    if (!IsOpen() || spinning) return;
    bool confirm = false;
    switch (manager_.showPopupOnExit) {
        case SpinToWinManager::Exit::Always:
            confirm = true;
            break;
        case SpinToWinManager::Exit::OnlyAfterSpin:
            // Asks only when a prize would be lost: the wheel has been spun and its prize not
            // claimed.
            confirm = spinned && !claimed;
            break;
        case SpinToWinManager::Exit::Never:
            break;
    }
    if (!confirm) {
        ClosePanelAnimated();
        return;
    }
    // A turning wheel was refused above, so spinned here means a stopped one. The cancel caption
    // appears when the rule is Always and no spin was made.
    claimButtonText.SetText(spinned ? "SPIN_CLAIM" : "SPIN_CANCEL");
    confirmExitPopup.SetActive(true);
    confirmExitPopup.SetScale(0.0f);
    tweener_.Play(ScaleTo(confirmExitPopup, 1.0f, kClose));
}

void SpinToWin::ClosePopupButton() {
    if (!confirmExitPopup.active()) return;
    confirmExitPopup.SetActive(false);
    ClosePanelAnimated();
}

void SpinToWin::ClaimPopupButton() {
    if (!confirmExitPopup.active()) return;
    confirmExitPopup.SetActive(false);
    // After a spin this claims the prize, which also closes the wheel. Before one it only
    // dismisses the popup and leaves the wheel open to be spun.
    if (spinned) Collect();
}

// Closes by moving, shrinking and fading the parts, where Hide fades the whole panel. ClosePanel
// waits for the same 0.2 s, so nothing vanishes halfway.
void SpinToWin::ClosePanelAnimated() {
    for (ui::Element* faded : {&cross, &bg, &spinToWinTitle}) {
        tweener_.Play(FadeTo(*faded, 0.0f, kClose));
    }
    tweener_.Play(MoveTo(collectPanelRect, {collectPanelRect.position().x, kCollectAway}, kClose));
    tweener_.Play(ScaleTo(spinner, 0.0f, kClose));
    later_.After(kClose, [this] { ClosePanel(); });
}

}  // namespace sapper
