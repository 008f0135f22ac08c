// The platform's leaderboards.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sapper {

class GameServices {
  public:
    // One score of a leaderboard and the local day it was set ("2026-12-24"; empty when unknown).
    struct Entry {
        std::int64_t score = 0;
        std::string date;
        bool operator==(const Entry&) const = default;
    };
    // Draws the view ShowLeaderboard asks for, given the leaderboard ("" for every one).
    using View = std::function<void(std::string_view leaderboard)>;

    virtual ~GameServices() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;
    virtual void SubmitScore(std::string_view leaderboard, std::int64_t score) = 0;
    virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
    // The best scores of a leaderboard, best first, for a view the game draws itself; a platform
    // that draws its own view gives none and never calls `view`.
    virtual std::vector<Entry> TopScores(std::string_view leaderboard) const = 0;
    virtual void SetView(View view) = 0;
};

}  // namespace sapper
