// The event's dates: the configuration's exact end-date form, the stored stamps and the
// days-and-hours text.
#include "calendar/event_dates.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

TEST(EventEndDate, ReadsOnlyTheExactFormAsALocalTime) {
    const auto date = ParseEventEndDate("20261231T23:59:59Z");
    ASSERT_TRUE(date);
    EXPECT_EQ(
        *date,
        (DateTime{.year = 2026, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59}));
    for (const char* text :
         {"2026-12-31T23:59:59Z", "20261231T23:59:59", "20261231t23:59:59Z", "20261231T24:00:00Z",
          "20261231T23:60:00Z", "20260230T10:00:00Z", "20261301T10:00:00Z", "20261231T23:59:5Z",
          "+0261231T23:59:59Z", "20261231T23:59:59Z ", "00001231T23:59:59Z", ""}) {
        EXPECT_FALSE(ParseEventEndDate(text)) << text;
    }
}

TEST(EventDates, DaysAndHoursAreWholeAndNeverNegative) {
    constexpr std::int64_t kHour = 3'600'000;
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0d 0h"},
        {-5 * kHour, "0d 0h"},
        {kHour - 1, "0d 0h"},
        {2 * 24 * kHour + 7 * kHour + 59 * 60'000, "2d 7h"},
        {400 * 24 * kHour, "400d 0h"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(DaysHoursText(ms), text) << ms;
}

TEST(EventDates, StampsReadBackInAnyCultureAndOtherFormsReadAsAbsent) {
    const DateTime t{.year = 2026, .month = 12, .day = 24, .hour = 10};
    EXPECT_EQ(StampText(t), "2026-12-24T10:00:00");
    EXPECT_EQ(ReadStamp(StampText(t)), t);
    // What a device culture's general form writes is not read as a date at all.
    for (const char* text : {"24.12.2026 10:00:00", "12/24/2026 10:00:00 AM", "", "garbage"}) {
        EXPECT_FALSE(ReadStamp(text)) << text;
    }
}

}  // namespace
}  // namespace sapper
