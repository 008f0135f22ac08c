// Leaderboards kept in the preferences store for the one local player: the ten best (lowest)
// scores of each leaderboard with the day each was set, under "LocalLeaderboard_" + its
// identifier, and the game's own view of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_services.h"

namespace sapper {

class Clock;
class Log;
class PreferencesStore;

class LocalGameServices : public GameServices {
  public:
    static constexpr std::size_t kKept = 10;

    LocalGameServices(PreferencesStore& prefs, const Log& log, const Clock& clock)
        : prefs_(prefs), log_(log), clock_(clock) {}

    // Signing in always succeeds: the player is the one using this device.
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn() override { signedIn_ = true; }
    // Keeps the score, dated today, when it is among the ten best; ignored while signed out, as a
    // platform would. An equal score ranks below the one set before it.
    void SubmitScore(std::string_view leaderboard, std::int64_t score) override;
    // Hands the request to the game's view, or only logs it without one.
    void ShowLeaderboard(std::string_view leaderboard) override;
    std::vector<Entry> TopScores(std::string_view leaderboard) const override;
    void SetView(View view) override { view_ = std::move(view); }

    std::optional<std::int64_t> BestScore(std::string_view leaderboard) const;

  private:
    static std::string Key(std::string_view leaderboard);

    PreferencesStore& prefs_;
    const Log& log_;
    const Clock& clock_;
    View view_;
    bool signedIn_ = false;
};

}  // namespace sapper
