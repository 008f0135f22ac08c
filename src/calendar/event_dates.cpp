// Reading and writing the event's dates.
#include "calendar/event_dates.h"

#include <cctype>

namespace sapper {

namespace {

// The digits at [at, at + count) as a number, or -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        // The cast matters because isdigit is undefined for a negative char.
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> ParseEventEndDate(std::string_view text) {
    // yyyyMMddTHH:mm:ssZ
    if (text.size() != 18 || text[8] != 'T' || text[11] != ':' || text[14] != ':' ||
        text[17] != 'Z') {
        return std::nullopt;
    }
    DateTime d;
    // The length check above keeps these offsets inside the text. A field with a non-digit becomes
    // -1 and fails its range test below, where the month is tested before DaysInMonth uses it.
    d.year = Digits(text, 0, 4);
    d.month = Digits(text, 4, 2);
    d.day = Digits(text, 6, 2);
    d.hour = Digits(text, 9, 2);
    d.minute = Digits(text, 12, 2);
    d.second = Digits(text, 15, 2);
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > DaysInMonth(d.year, d.month) || d.hour < 0 || d.hour > 23 || d.minute < 0 ||
        d.minute > 59 || d.second < 0 || d.second > 59) {
        return std::nullopt;
    }
    return d;
}

std::string DaysHoursText(std::int64_t ms) {
    if (ms <= 0) return "0d 0h";
    constexpr std::int64_t kHour = 3'600'000;
    // Division drops the unfinished hour: 200,000,000 ms is 55 whole hours, giving "2d 7h".
    const std::int64_t hours = ms / kHour;
    return std::to_string(hours / 24) + "d " + std::to_string(hours % 24) + "h";
}

std::string StampText(const DateTime& time) {
    return FormatIso(time);
}

std::optional<DateTime> ReadStamp(std::string_view text) {
    DateTime out;
    // A failed parse may have touched out, so it is dropped rather than returned.
    if (!ParseIso(std::string(text), out)) return std::nullopt;
    return out;
}

}  // namespace sapper
