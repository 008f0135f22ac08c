// Calendar arithmetic on the first days of months, and the month names' localisation keys.
#pragma once

#include <string>

#include "platform/clock.h"

namespace sapper {

// Midnight on the first of the date's month.
DateTime FirstOfMonth(const DateTime& date);
// The first of the month `months` after (or, negative, before) the date's month.
DateTime AddMonths(const DateTime& date, int months);
// Negative, zero or positive as a's day is before, the same as or after b's; times are ignored.
int CompareDays(const DateTime& a, const DateTime& b);
// "COMMON_" and the month's English name's first three letters in capitals: "COMMON_DEC".
std::string MonthKey(int month);

}  // namespace sapper
