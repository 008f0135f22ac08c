// The summary of a finished event: how long it took, from its first layout to the last level's
// first clear, and how many event games were lost.
#pragma once

#include "platform/element.h"

namespace sapper {

class PreferencesStore;

class EventCompleteManager {
  public:
    EventCompleteManager(ui::ElementRegistry& registry, const PreferencesStore& prefs);

    // Fills the summary from the stored stamps and fails, then shows or hides it. A stamp that
    // is missing or does not read leaves the duration empty rather than wrong.
    void Show(bool show);

    ui::Element panel;     // "event/complete"
    ui::Element duration;  // "event/complete/duration", "3d 5h"
    ui::Element fails;     // "event/complete/fails"

  private:
    const PreferencesStore& prefs_;
};

}  // namespace sapper
