// Counting the epic themes' videos and granting the theme without spending coins: the player was
// promised the theme for watching.
#include "guide/ads_epic_themes.h"

#include <algorithm>
#include <array>

#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {

namespace {

constexpr std::array<EpicThemeVideos::Counter, 2> kCounters = {{
    {"Halloween", "rvCountHalloween", &EpicThemeVideos::rvCountHalloween,
     &EpicThemeVideos::rvCounterHalloween},
    {"Retro", "rvCountRetro", &EpicThemeVideos::rvCountRetro, &EpicThemeVideos::rvCounterRetro},
}};

}  // namespace

EpicThemeVideos::EpicThemeVideos(PreferencesStore& prefs, const Log& log, EpicThemeUnlock& unlock,
                                 ui::ElementRegistry& elements)
    : rvCounterHalloween(elements, "shop/epic/rvCounterHalloween"),
      rvCounterRetro(elements, "shop/epic/rvCounterRetro"),
      prefs_(prefs),
      log_(log),
      unlock_(unlock) {}

const EpicThemeVideos::Counter* EpicThemeVideos::Find(std::string_view theme) {
    for (const Counter& counter : kCounters) {
        if (theme == counter.theme) return &counter;
    }
    return nullptr;
}

void EpicThemeVideos::Show(const Counter& counter) {
    (this->*counter.label)
        .SetText(std::to_string(this->*counter.count) + "/" + std::to_string(kVideosPerTheme));
}

void EpicThemeVideos::Start() {
    for (const Counter& counter : kCounters) {
        // A stored count outside 0..3 is held to it, so the label never reads -1/3 or 7/3.
        this->*counter.count = std::clamp(prefs_.GetInt(counter.key), 0, kVideosPerTheme);
        Show(counter);
        if (this->*counter.count == kVideosPerTheme && !unlock_.Owned(counter.theme)) {
            log_.Info(std::string("epic theme: ") + counter.theme +
                      " was earned but not granted; granted now");
            unlock_.Unlock(counter.theme);
        }
    }
}

bool EpicThemeVideos::RvCounter(std::string_view theme) {
    if (!Find(theme)) return false;
    rvCounterTheme = std::string(theme);
    return true;
}

void EpicThemeVideos::Rewarded() {
    const Counter* counter = Find(rvCounterTheme);
    if (!counter || unlock_.Owned(counter->theme)) return;
    std::int32_t& count = this->*counter->count;
    count = std::min(count + 1, kVideosPerTheme);
    // The third count and the theme land together, so neither is ever left without the other.
    PreferencesGroup group(prefs_);
    prefs_.SetInt(counter->key, count);
    Show(*counter);
    if (count == kVideosPerTheme) unlock_.Unlock(counter->theme);
}

}  // namespace sapper
