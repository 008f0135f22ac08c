// Analytics event names.
#include "services/analytics_manager.h"

namespace sapper {

void AnalyticsManager::Design(const std::string& name, float value) { kit_.DesignEvent(name, value); }

void AnalyticsManager::DesignedBeginnerGameStarted(int layout) {
    Design("DesignedBeginnerGame:Started:" + std::to_string(layout));
}

}  // namespace sapper
