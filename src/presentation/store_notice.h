// Telling the player, once a run for each kind of trouble, that progress is not being saved.
#pragma once

#include <set>

#include "platform/element.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/scheduler.h"

namespace sapper {

class StoreNotice {
  public:
    StoreNotice(const PreferencesStore& prefs, const Log& log, Scheduler& scheduler,
                ui::ElementRegistry& registry);

    // Once a frame: the store's health is read, and a change for the worse shows the notice.
    void Update();

    ui::Element notice;  // "toast/store": its text names the trouble
    ui::Element
        shield;  // "toast/store/shield": presses go nowhere while another run holds the data

  private:
    const PreferencesStore& prefs_;
    const Log& log_;
    Scheduler& scheduler_;
    std::set<StoreHealth> told_;
    Scheduler::Handle hide_ = 0;
};

}  // namespace sapper
