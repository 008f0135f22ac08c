// Analytics event names.
#include "services/analytics_manager.h"

namespace sapper {

void AnalyticsManager::Design(const std::string& name, float value) {
    kit_.DesignEvent(name, value);
}

void AnalyticsManager::DesignedBeginnerGameStarted(int layout) {
    Design("DesignedBeginnerGame:Started:" + std::to_string(layout));
}

void AnalyticsManager::StandardGameStarted(std::string_view type) {
    Design("StandardGame:Started:" + std::string(type));
}

void AnalyticsManager::StandardGameContinued(std::string_view type) {
    Design("StandardGame:Continued:" + std::string(type));
}

std::string AnalyticsManager::CustomSize(int width, int height, int mines) {
    return std::to_string(width) + ":" + std::to_string(height) + ":" + std::to_string(mines);
}

void AnalyticsManager::CustomGameStarted(int width, int height, int mines) {
    Design("CustomGame:Started:" + CustomSize(width, height, mines));
}

void AnalyticsManager::CustomGameContinued(int width, int height, int mines) {
    Design("CustomGame:Continued:" + CustomSize(width, height, mines));
}

void AnalyticsManager::DailyGameStarted(int year, int month, int day) {
    Design("DailyGame:Started:" + std::to_string(year) + ":" + std::to_string(month) + ":" +
           std::to_string(day));
}

}  // namespace sapper
