// The rewarded-video events and the milestones of videos watched.
#include <string>

#include "services/analytics_manager.h"

namespace sapper {

// Joins step, location and placement with colons into an event name and sends it as a design event
// with the default value 0: "Taken", "Daily" and "AddHint" give "Rewarded:Taken:Daily:AddHint". An
// empty part keeps its colon, so the fields after it hold their positions. Nothing is counted or
// remembered here, so the caller decides when a video is the first or a total is reached.
std::string AnalyticsManager::Rewarded(std::string_view step, std::string_view location,
                                       std::string_view placement) {
    return "Rewarded:" + std::string(step) + ":" + std::string(location) + ":" +
           std::string(placement);
}

void AnalyticsManager::RewardedTriggered(std::string_view location, std::string_view placement) {
    Design(Rewarded("Triggered", location, placement));
}

void AnalyticsManager::RewardedOpened(std::string_view location, std::string_view placement) {
    Design(Rewarded("Opened", location, placement));
}

void AnalyticsManager::RewardedFailed(std::string_view location, std::string_view placement) {
    Design(Rewarded("Failed", location, placement));
}

void AnalyticsManager::RewardedTaken(std::string_view location, std::string_view placement) {
    Design(Rewarded("Taken", location, placement));
}

void AnalyticsManager::RewardedClosed(std::string_view location, std::string_view placement) {
    const std::string name = Rewarded("Closed", location, placement);
    Design(name);
    // The attribution event reuses the full name, location included; any other placement sends the
    // design event alone.
    if (placement == "AddHint") kit_.AttributionEvent(name);
}

void AnalyticsManager::FirstTakenRewardedEver(std::string_view location,
                                              std::string_view placement) {
    Design(Rewarded("FirstWatched", location, placement));
}

void AnalyticsManager::FirstTakenRewardedSession(std::string_view location,
                                                 std::string_view placement) {
    Design(Rewarded("FirstWatchedSession", location, placement));
}

void AnalyticsManager::WatchedRewardedVideo2() {
    // Milestone sends attribution before the design event, the reverse of RewardedClosed.
    Milestone("RV_watched_2");
}

void AnalyticsManager::WatchedRewardedVideo5() {
    Milestone("RV_watched_5");
}

void AnalyticsManager::WatchedRewardedVideo10() {
    Milestone("RV_watched_10");
}

void AnalyticsManager::WatchedRewardedVideo20() {
    Milestone("RV_watched_20");
}

}  // namespace sapper
