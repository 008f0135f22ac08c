// Every duration text, and the statistics screen's at each boundary of its three forms.
#include "stats/duration_format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sapper {
namespace {

// Part seconds are dropped, not rounded: 42500 ms gives "42s" and 59999 ms still gives "59s". Once
// a larger unit appears, the smaller ones stay even at zero, as in "1h 0m 0s".
TEST(PresentTime, SecondsMinutesOrHoursByLength) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "0s"},
        {999, "0s"},
        {42500, "42s"},
        {59999, "59s"},
        {60000, "1m 0s"},
        {61000, "1m 1s"},
        {3599999, "59m 59s"},
        {3600000, "1h 0m 0s"},
        {3723000, "1h 2m 3s"},
        {90061000, "1h 1m 1s"},  // 25 h 1 min 1 s: hours wrap at a day
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(PresentTime(ms), text) << ms;
}

// One row holds a duration in all five forms. The minute form drops whole hours, so 3'723'000 ms
// reads "02:03", while the automatic form switches to hours at exactly 3'600'000 ms.
TEST(DurationFormat, EveryFormatAtItsBoundaries) {
    struct Case {
        std::int32_t ms;
        const char *minSec, *hourMinSec, *autoFormat, *present;
        // Minutes times 100 plus seconds, with hours folded into the minutes and no wrap at a day:
        // 3'723'000 ms is 62 min 3 s, so 6203, and 25 h is 1500 min, so 150000.
        std::int64_t leaderboard;
    };
    const Case cases[] = {
        {0, "00:00", "00:00:00", "00:00", "0s", 0},
        {59'999, "00:59", "00:00:59", "00:59", "59s", 59},
        {60'000, "01:00", "00:01:00", "01:00", "1m 0s", 100},
        {3'599'999, "59:59", "00:59:59", "59:59", "59m 59s", 5959},
        {3'600'000, "00:00", "01:00:00", "01:00:00", "1h 0m 0s", 6000},
        {3'723'000, "02:03", "01:02:03", "01:02:03", "1h 2m 3s", 6203},
        {90'000'000, "00:00", "01:00:00", "01:00:00", "1h 0m 0s", 150000},  // 25 h
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetMinSecString(c.ms), c.minSec) << c.ms;
        EXPECT_EQ(GetHourMinSecString(c.ms), c.hourMinSec) << c.ms;
        EXPECT_EQ(AutoTimeFormat(c.ms), c.autoFormat) << c.ms;
        EXPECT_EQ(PresentTime(c.ms), c.present) << c.ms;
        EXPECT_EQ(LeaderboardFormat(c.ms), c.leaderboard) << c.ms;
    }
}

}  // namespace
}  // namespace sapper
