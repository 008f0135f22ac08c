// Month steps and month keys.
#include "calendar/month_dates.h"

#include <array>
#include <tuple>

namespace sapper {

// Does calendar arithmetic in whole months, with results set to day 1, so no step can land on a
// day the month lacks.
DateTime FirstOfMonth(const DateTime& date) {
    return {.year = date.year, .month = date.month, .day = 1};
}

DateTime AddMonths(const DateTime& date, int months) {
    // Counts months from zero so years carry over: November 2024 plus 3 is 24301, giving 2025 and
    // month 2.
    const int index = date.year * 12 + (date.month - 1) + months;
    return {.year = index / 12, .month = index % 12 + 1, .day = 1};
}

// Ignores the time of day.
int CompareDays(const DateTime& a, const DateTime& b) {
    const auto ka = std::tie(a.year, a.month, a.day);
    const auto kb = std::tie(b.year, b.month, b.day);
    return ka < kb ? -1 : (kb < ka ? 1 : 0);
}

std::string MonthKey(int month) {
    static constexpr std::array<const char*, 12> kNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Guards the array index below.
    if (month < 1 || month > 12) return "";
    return std::string("COMMON_") + kNames[static_cast<std::size_t>(month - 1)];
}

}  // namespace sapper
