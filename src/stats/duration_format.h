// How a duration of play reads on the statistics screen: "42s", "1m 1s", "1h 0m 0s".
#pragma once

#include <cstdint>
#include <string>

namespace sapper {

// Seconds alone up to 59,999 ms, hours (modulo 24) from 3,600,000 ms on, else minutes.
std::string PresentTime(std::int32_t ms);
std::string GetSecs(std::int32_t ms);
std::string GetMins(std::int32_t ms);
std::string GetHours(std::int32_t ms);

}  // namespace sapper
