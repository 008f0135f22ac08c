// Leaderboards kept in the preferences store for the one local player: the best (lowest) score
// of each leaderboard under "LocalLeaderboard_" + its identifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/game_services.h"

namespace sapper {

class Log;
class PreferencesStore;

class LocalGameServices : public GameServices {
  public:
    LocalGameServices(PreferencesStore& prefs, const Log& log) : prefs_(prefs), log_(log) {}

    // Signing in always succeeds: the player is the one using this device.
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn() override { signedIn_ = true; }
    // Keeps the score when it beats the stored one; ignored while signed out, as a platform would.
    void SubmitScore(std::string_view leaderboard, std::int64_t score) override;
    void ShowLeaderboard(std::string_view leaderboard) override;

    std::optional<std::int64_t> BestScore(std::string_view leaderboard) const;

  private:
    static std::string Key(std::string_view leaderboard);

    PreferencesStore& prefs_;
    const Log& log_;
    bool signedIn_ = false;
};

}  // namespace sapper
