// The platform leaderboards of best standard times: sign-in at start-up, the identifier of each
// difficulty, score submission and the leaderboard view.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/element.h"
#include "platform/game_services.h"

namespace sapper {

class Actions;
class DVR;

class LeaderboardManager {
  public:
    LeaderboardManager(GameServices& services, const DVR& dvr, ui::ElementRegistry& elements);
    LeaderboardManager(const LeaderboardManager&) = delete;
    LeaderboardManager& operator=(const LeaderboardManager&) = delete;

    // The leaderboard of a difficulty; empty for those without one ("newBeginner", "custom").
    static std::string_view LeaderboardId(std::string_view difficulty);

    // Hides the button when leaderboards are switched off remotely; otherwise signs in.
    void Start();
    // The platform's report of a sign-in attempt; a sign-out is not tracked.
    void OnAuthStatusChange(bool authenticated);
    // Asked of the platform at each win, so a sign-out since start-up stops submissions.
    bool IsPlayerAuthenticated() const { return services_.IsSignedIn(); }
    // `time` carries the score; the outcome is not followed up.
    void ReportLeaderboard(std::string_view leaderboardId, std::int64_t time);
    void DisplayDefaultLeaderboard();
    // "LeaderboardManager.DisplayDefaultLeaderboard".
    void RegisterActions(Actions& actions);

    bool IsAuthenticated = false;
    ui::Element leaderboardButton;  // "stats/button/leaderboard"

  private:
    GameServices& services_;
    const DVR& dvr_;
};

}  // namespace sapper
