// The platform's leaderboards.
#pragma once

#include <cstdint>
#include <string_view>

namespace sapper {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn() = 0;
    virtual void SubmitScore(std::string_view leaderboard, std::int64_t score) = 0;
    virtual void ShowLeaderboard(std::string_view leaderboard) = 0;
};

}  // namespace sapper
