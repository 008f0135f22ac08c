// The notice's text and how long it stays for each kind of store trouble.
#include "presentation/store_notice.h"

#include <string_view>

namespace sapper {

namespace {

constexpr double kNoticeSeconds = 4.0;

struct Trouble {
    StoreHealth health;
    std::string_view text;  // localisation key
    std::string_view logLine;
};

constexpr Trouble kTroubles[] = {
    {StoreHealth::Unsaved, "STORE_UNSAVED", "progress cannot be saved right now"},
    {StoreHealth::Newer, "STORE_NEWER",
     "progress was saved by a newer version of the game; nothing is saved in this one"},
    {StoreHealth::HeldElsewhere, "STORE_INUSE",
     "the game is open in another window; close it and start this one again"},
};

}  // namespace

StoreNotice::StoreNotice(const PreferencesStore& prefs, const Log& log, Scheduler& scheduler,
                         ui::ElementRegistry& registry)
    : notice(registry, "toast/store", {.active = false}),
      shield(registry, "toast/store/shield", {.active = false}),
      prefs_(prefs),
      log_(log),
      scheduler_(scheduler) {}

void StoreNotice::Update() {
    const StoreHealth health = prefs_.Health();
    if (health == StoreHealth::Saving || !told_.insert(health).second) return;
    for (const Trouble& trouble : kTroubles) {
        if (trouble.health != health) continue;
        log_.Warn(trouble.logLine);
        notice.SetText(trouble.text);
    }
    notice.SetActive(true);
    scheduler_.Cancel(hide_);
    // A window that may not touch the data stays covered: there is nothing to play for.
    if (health == StoreHealth::HeldElsewhere) {
        shield.SetActive(true);
        return;
    }
    hide_ = scheduler_.After(kNoticeSeconds, [this] { notice.SetActive(false); });
}

}  // namespace sapper
