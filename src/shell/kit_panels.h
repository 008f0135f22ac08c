// The local kit's consent dialog and support panel on screen: two elements the window draws like
// any other, and the buttons that answer the one and close the other.
#pragma once

#include "platform/element.h"

namespace sapper {
class Actions;
class LocalKitWindows;
}  // namespace sapper

namespace sapper::shell {

class KitPanels {
  public:
    // Registers "Consent.Accept", "Consent.Decline" and "Support.Close".
    KitPanels(LocalKitWindows& windows, ui::ElementRegistry& elements, Actions& actions);

    // After each frame: the panels follow the kit.
    void Sync();

    ui::Element consent;  // "kit/consent", shown while the consent dialog is open
    ui::Element support;  // "kit/support", shown while the support panel is open

  private:
    LocalKitWindows& windows_;
};

}  // namespace sapper::shell
