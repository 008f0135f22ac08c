// Reading dates and times: only the exact four-digit-year form of real dates, and the span of
// years the clock may reach.
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

// Checks the text form of dates and the limits of the clock. Rejected texts include ones of the
// right length, such as "-999" or "+202" where four digits belong, and dates the calendar lacks,
// such as 29 February 2025.
TEST(ClockTest, ParseIsoTakesOnlyTheExactFormOfARealDate) {
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"2026-03-01T01:02:03", true},  {"0001-01-01T00:00:00", true},
        {"9999-12-31T23:59:59", true},  {"2024-02-29T12:00:00", true},
        {"0000-01-01T00:00:00", false}, {"-999-01-01T00:00:00", false},
        {"+202-01-01T00:00:00", false}, {"2026- 3- 1T 1: 2: 3", false},
        {"2026-3-1T1:2:3", false},      {"2026-03-01T01:02:03Z", false},
        {"2026-03-01 01:02:03", false}, {"2025-02-29T00:00:00", false},
        {"2026-13-01T00:00:00", false}, {"2026-12-23T24:00:00", false},
        {"2026-12-23T10:60:00", false}, {"2026-12-23T10:00:60", false},
        {"10000-01-01T00:00:0", false}, {"", false},
    };
    for (const auto& c : cases) {
        DateTime time;
        EXPECT_EQ(ParseIso(c.text, time), c.read) << c.text;
        if (c.read) {
            // Writing the time back must give the same text, which proves that each field was read
            // into its place.
            EXPECT_EQ(FormatIso(time), c.text);
        }
    }
}

TEST(ClockTest, ClockYearsRunFromTheFirstMomentOf0001ToTheLastOf9999) {
    const double first = static_cast<double>(ToLocalMs({1, 1, 1}));
    // The last moment includes its 999 milliseconds, so adding 1 below already leaves year 9999.
    const double last = static_cast<double>(ToLocalMs({9999, 12, 31, 23, 59, 59, 999}));
    EXPECT_TRUE(WithinClockYears(first));
    EXPECT_TRUE(WithinClockYears(last));
    EXPECT_FALSE(WithinClockYears(first - 1));
    EXPECT_FALSE(WithinClockYears(last + 1));
}

}  // namespace
}  // namespace sapper
