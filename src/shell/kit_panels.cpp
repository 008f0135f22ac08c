// The kit's panels follow its windows; their buttons go straight to the kit.
#include "shell/kit_panels.h"

#include "kit/local_kit_windows.h"
#include "platform/actions.h"

namespace sapper::shell {

KitPanels::KitPanels(LocalKitWindows& windows, ui::ElementRegistry& elements, Actions& actions)
    : consent(elements, "kit/consent", {.active = false}),
      support(elements, "kit/support", {.active = false}),
      windows_(windows) {
    actions.Register("Consent.Accept", [this] { windows_.AnswerConsent(true); });
    actions.Register("Consent.Decline", [this] { windows_.AnswerConsent(false); });
    actions.Register("Support.Close", [this] { windows_.CloseSupport(); });
}

void KitPanels::Sync() {
    consent.SetActive(windows_.ConsentOpen());
    support.SetActive(windows_.SupportOpen());
}

}  // namespace sapper::shell
