// Loading the statistics from the preferences store.
#include "stats/stats_manager.h"

namespace sapper {

void StatsManager::LoadStats() {
    newBeginnerGamesPlayed = prefs_.GetInt("newBeginnerGamesPlayed");
}

}  // namespace sapper
