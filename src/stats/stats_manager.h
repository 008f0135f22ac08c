// Statistics of standard games, kept in the preferences store.
#pragma once

#include <cstdint>

#include "platform/preferences_store.h"

namespace sapper {

class StatsManager {
  public:
    explicit StatsManager(PreferencesStore& prefs) : prefs_(prefs) {}

    // Games played on the new-player difficulty; it also picks the designed mine layouts.
    std::int32_t newBeginnerGamesPlayed = 0;

    // Reads the statistics from the store.
    void LoadStats();

  private:
    PreferencesStore& prefs_;
};

}  // namespace sapper
