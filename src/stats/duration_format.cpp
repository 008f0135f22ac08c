// The statistics screen's duration text.
#include "stats/duration_format.h"

namespace sapper {

std::string PresentTime(std::int32_t ms) {
    if (ms <= 59'999) return GetSecs(ms);
    if (ms <= 3'599'999) return GetMins(ms);
    return GetHours(ms);
}

std::string GetSecs(std::int32_t ms) {
    return std::to_string(ms / 1000 % 60) + "s";
}

std::string GetMins(std::int32_t ms) {
    return std::to_string(ms / 60'000 % 60) + "m " + GetSecs(ms);
}

std::string GetHours(std::int32_t ms) {
    return std::to_string(ms / 3'600'000 % 24) + "h " + GetMins(ms);
}

}  // namespace sapper
