// The duration texts of the game clock and the statistics screen, and the leaderboards' figure.
#include "stats/duration_format.h"

#include <cstdio>

namespace sapper {

namespace {

constexpr std::int32_t kMsPerMinute = 60'000;

struct TimeParts {
    int hours, minutes, seconds;
};

TimeParts Split(std::int32_t ms) {
    return {ms / kMsPerHour % 24, ms / kMsPerMinute - ms / kMsPerHour * 60,
            ms / 1000 - ms / kMsPerMinute * 60};
}

template <typename... Args>
std::string Format(const char* pattern, Args... args) {
    char text[48];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

}  // namespace

std::string GetMinSecString(std::int32_t ms) {
    const TimeParts p = Split(ms);
    return Format("%02d:%02d", p.minutes, p.seconds);
}

std::string GetHourMinSecString(std::int32_t ms) {
    const TimeParts p = Split(ms);
    return Format("%02d:%02d:%02d", p.hours, p.minutes, p.seconds);
}

std::string AutoTimeFormat(std::int32_t ms) {
    return ms < kMsPerHour ? GetMinSecString(ms) : GetHourMinSecString(ms);
}

std::string PresentTime(std::int32_t ms) {
    if (ms <= 59'999) return GetSecs(ms);
    if (ms <= 3'599'999) return GetMins(ms);
    return GetHours(ms);
}

std::string GetSecs(std::int32_t ms) {
    return std::to_string(ms / 1000 % 60) + "s";
}

std::string GetMins(std::int32_t ms) {
    return std::to_string(ms / kMsPerMinute % 60) + "m " + GetSecs(ms);
}

std::string GetHours(std::int32_t ms) {
    return std::to_string(ms / kMsPerHour % 24) + "h " + GetMins(ms);
}

std::int64_t LeaderboardFormat(std::int32_t ms) {
    // Whole minutes, hours included, so a game over an hour never ranks as a short one.
    return static_cast<std::int64_t>(ms / kMsPerMinute) * 100 + Split(ms).seconds;
}

}  // namespace sapper
