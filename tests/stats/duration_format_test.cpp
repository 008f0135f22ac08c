// The statistics screen's duration text at each boundary of its three forms.
#include "stats/duration_format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace sapper {
namespace {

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

}  // namespace
}  // namespace sapper
