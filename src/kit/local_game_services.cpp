// Local leaderboards in the store.
#include "kit/local_game_services.h"

#include <charconv>

#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {

std::string LocalGameServices::Key(std::string_view leaderboard) {
    return "LocalLeaderboard_" + std::string(leaderboard);
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboard) const {
    if (!prefs_.HasKey(Key(leaderboard))) return std::nullopt;
    // Kept as text: the store's integers are 32-bit and scores are 64-bit.
    const std::string text = prefs_.GetString(Key(leaderboard));
    std::int64_t score = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (error != std::errc() || end != text.data() + text.size()) {
        log_.Warn("local leaderboard " + std::string(leaderboard) + ": unreadable score \"" + text +
                  "\"; replaced by the next one");
        return std::nullopt;
    }
    return score;
}

void LocalGameServices::SubmitScore(std::string_view leaderboard, std::int64_t score) {
    if (!signedIn_) return;
    const auto best = BestScore(leaderboard);
    if (best && *best <= score) return;
    prefs_.SetString(Key(leaderboard), std::to_string(score));
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboard) {
    // The in-game panel reads BestScore; a headless run only says what was asked.
    if (leaderboard.empty()) {
        log_.Info("leaderboard view: every leaderboard");
        return;
    }
    const auto best = BestScore(leaderboard);
    log_.Info("leaderboard view: " + std::string(leaderboard) + " " +
              (best ? std::to_string(*best) : std::string("no score")));
}

}  // namespace sapper
