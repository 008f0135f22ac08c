// Calendar arithmetic on local milliseconds, through the standard library's civil calendar.
#include "platform/clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace sapper {

namespace {

using namespace std::chrono;

// Converts between calendar fields and a signed count of milliseconds from 1970-01-01 00:00 local
// time, and reads and writes that time as text. The count knows no time zone and gives each day
// the same length, so a daylight-saving change shows up as a jump in it. ToLocalMs does not check
// its fields; ParseIso does so before it hands any out.
constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds down where plain division rounds towards zero: -1 divided by kMsPerDay gives day -1, not
// day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

std::int64_t ToLocalMs(const DateTime& time) {
    const year_month_day date{year{time.year}, month{static_cast<unsigned>(time.month)},
                              day{static_cast<unsigned>(time.day)}};
    const std::int64_t days = sys_days{date}.time_since_epoch().count();
    return days * kMsPerDay + ((time.hour * 60LL + time.minute) * 60LL + time.second) * 1000LL +
           time.millisecond;
}

DateTime FromLocalMs(std::int64_t localMs) {
    const std::int64_t days = FloorDiv(localMs, kMsPerDay);
    // Because the day was rounded down, the rest is never negative. A localMs of -1 is day -1 with
    // 86,399,999 left, which the steps below read as 1969-12-31 23:59:59.999.
    std::int64_t rest = localMs - days * kMsPerDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    DateTime out;
    out.year = static_cast<int>(date.year());
    out.month = static_cast<int>(static_cast<unsigned>(date.month()));
    out.day = static_cast<int>(static_cast<unsigned>(date.day()));
    out.millisecond = static_cast<int>(rest % 1000);
    rest /= 1000;
    out.second = static_cast<int>(rest % 60);
    rest /= 60;
    out.minute = static_cast<int>(rest % 60);
    out.hour = static_cast<int>(rest / 60);
    return out;
}

int DaysInMonth(int y, int m) {
    const year_month_day_last last{year{y} / month{static_cast<unsigned>(m)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DayOfWeek(int y, int m, int d) {
    const weekday w{
        sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}}};
    // Counts from 0 for Sunday to 6 for Saturday.
    return static_cast<int>(w.c_encoding());
}

std::string FormatIso(const DateTime& t) {
    char buffer[32];
    // Milliseconds are dropped, so a time written here and parsed again comes back at the whole
    // second.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return buffer;
}

bool ParseIso(const std::string& text, DateTime& out) {
    // Digits in every place of the shape: no sign, no space, no shorter field.
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    if (text.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 0 in the shape accepts any digit; every other character must match itself.
        if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return false;
    }
    auto field = [&text](std::size_t at, std::size_t width) {
        int value = 0;
        for (std::size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const DateTime t{field(0, 4),  field(5, 2),  field(8, 2),
                     field(11, 2), field(14, 2), field(17, 2)};
    // The month is tested before DaysInMonth uses it. 2023-02-29 fails here, since that month has
    // 28 days, and out stays untouched on every failure.
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 || t.second > 59) {
        return false;
    }
    out = t;
    return true;
}

bool WithinClockYears(double localMs) {
    const double earliest = static_cast<double>(ToLocalMs({1, 1, 1}));
    const double latest = static_cast<double>(ToLocalMs({9999, 12, 31, 23, 59, 59, 999}));
    // NaN fails both comparisons and is refused. Both bounds are small enough for a double to hold
    // them exactly.
    return localMs >= earliest && localMs <= latest;
}

void FakeClock::Advance(double seconds) {
    if (seconds <= 0) return;
    realTime_ += seconds;
    carriedMs_ += seconds * 1000.0;
    // Only whole milliseconds move localMs_; the fraction waits for the next call. Three steps of
    // 0.0004 s carry 0.4, then 0.8, then reach 1.2, which adds 1 ms and keeps 0.2, so short frames
    // still add up.
    const double whole = std::floor(carriedMs_);
    localMs_ += static_cast<std::int64_t>(whole);
    carriedMs_ -= whole;
}

}  // namespace sapper
