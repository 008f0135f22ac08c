// Every way a duration of play is written: the game clock ("01:02", "01:02:03"), the statistics
// screen ("42s", "1m 1s", "1h 0m 0s") and the leaderboards' figure.
#pragma once

#include <cstdint>
#include <string>

namespace sapper {

constexpr std::int32_t kMsPerHour = 3'600'000;

// Minutes and seconds, two digits each; the hours are left out.
std::string GetMinSecString(std::int32_t ms);
// Hours (modulo 24), minutes and seconds, two digits each.
std::string GetHourMinSecString(std::int32_t ms);
// The first below an hour, the second from an hour on.
std::string AutoTimeFormat(std::int32_t ms);

// Seconds alone up to 59,999 ms, hours (modulo 24) from 3,600,000 ms on, else minutes.
std::string PresentTime(std::int32_t ms);
std::string GetSecs(std::int32_t ms);
std::string GetMins(std::int32_t ms);
std::string GetHours(std::int32_t ms);

// Total minutes x 100 + seconds: 59 min 59 s gives 5959, 1 h 2 min 3 s gives 6203.
std::int64_t LeaderboardFormat(std::int32_t ms);

}  // namespace sapper
