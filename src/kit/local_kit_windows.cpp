// Opening, answering and closing the local kit's windows.
#include "kit/local_kit_windows.h"

namespace sapper {

// AnswerConsent only stores the answer; Advance delivers it, emptying pending_ before calling the
// handler, so an answer given inside the handler waits for the next Advance.
bool LocalKitWindows::AnswerConsent(bool accepted) {
    if (!consentOpen_) return false;
    consentOpen_ = false;
    pending_ = accepted;
    return true;
}

bool LocalKitWindows::CloseSupport() {
    if (!supportOpen_) return false;
    supportOpen_ = false;
    return true;
}

void LocalKitWindows::Advance() {
    if (!pending_) return;
    const bool accepted = *pending_;
    pending_.reset();
    if (answered_) answered_(accepted);
}

}  // namespace sapper
