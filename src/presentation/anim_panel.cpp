// The rising panel's four kit parts.
#include "presentation/anim_panel.h"

namespace sapper {

// Sets up one panel's slide in and slide out, and optionally a matching pair of fades, so that
// reopening and leaving each drive the slides and any fades together.
PanelMotion::PanelMotion(AnimKit& kit, ui::Element& panel, bool fades)
    : slideOut_(kit, panel), slideIn_(kit, panel) {
    slideIn_.transType = TransitionIn::Move;
    slideIn_.moveY = true;
    // endPosY stays at its default of 0, so the entry runs y from 1920 to 0.
    slideIn_.startPosY = kBelowScreen;
    slideIn_.easeType = EaseType::easeOutQuart;
    slideIn_.duration = kSlide;
    slideOut_.transType = SimpleTransitionOut::Move;
    slideOut_.endPosY = kBelowScreen;
    slideOut_.easeType = EaseType::easeInQuad;
    slideOut_.duration = kSlide;
    if (!fades) return;
    fadeOut_.emplace(kit, panel);
    fadeOut_->easeType = EaseType::easeOutQuad;
    fadeOut_->duration = kSlide;
    fadeIn_.emplace(kit, panel);
    fadeIn_->easeType = EaseType::easeOutQuad;
    fadeIn_->duration = kSlide;
}

void PanelMotion::Reopen() {
    slideOut_.EnableNow();
    slideIn_.EnableNow();
    // Both fades are made together, so testing one covers fadeIn_ too.
    if (!fadeOut_) return;
    fadeOut_->EnableNow();
    fadeIn_->EnableNow();
}

void PanelMotion::TransitionOut() {
    slideOut_.TransitionOut();
    if (fadeOut_) fadeOut_->TransitionOut();
}

}  // namespace sapper
