// Leaderboard sign-in, identifiers and submission.
#include "stats/leaderboard_manager.h"

#include <array>
#include <utility>

#include "platform/actions.h"
#include "services/dvr.h"

namespace sapper {

// Stands between the game and the platform's leaderboards. Start consults the remote switch before
// it signs in, while submission and display pass straight to the services without looking at
// IsAuthenticated, so callers decide when a score may be sent.
LeaderboardManager::LeaderboardManager(GameServices& services, const DVR& dvr,
                                       ui::ElementRegistry& elements)
    : leaderboardButton(elements, "stats/button/leaderboard"), services_(services), dvr_(dvr) {}

// The returned views point into string literals, so they stay valid for the whole run.
std::string_view LeaderboardManager::LeaderboardId(std::string_view difficulty) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kIds = {{
        {"easy", "brindlemark.easy"},
        {"medium", "brindlemark.medium"},
        {"hard", "brindlemark.hard"},
        {"expert", "brindlemark.expert"},
    }};
    for (const auto& [name, id] : kIds) {
        if (name == difficulty) return id;
    }
    return {};
}

void LeaderboardManager::Start() {
    if (!dvr_.LEADERBOARD_PRESENT()) {
        leaderboardButton.SetActive(false);
        return;
    }
    // A second Start after a successful sign-in does not ask the platform again.
    if (IsAuthenticated) return;
    services_.SignIn();
    OnAuthStatusChange(services_.IsSignedIn());
}

void LeaderboardManager::OnAuthStatusChange(bool authenticated) {
    // A failed report leaves the flag as it was, so once true it stays true here.
    if (authenticated) IsAuthenticated = true;
}

void LeaderboardManager::ReportLeaderboard(std::string_view leaderboardId, std::int64_t time) {
    services_.SubmitScore(leaderboardId, time);
}

void LeaderboardManager::DisplayDefaultLeaderboard() {
    // An empty identifier asks for the view of every leaderboard.
    services_.ShowLeaderboard("");
}

// The action captures this object, which must still exist whenever the action runs.
void LeaderboardManager::RegisterActions(Actions& actions) {
    actions.Register("LeaderboardManager.DisplayDefaultLeaderboard",
                     std::function<void()>([this] { DisplayDefaultLeaderboard(); }));
}

}  // namespace sapper
