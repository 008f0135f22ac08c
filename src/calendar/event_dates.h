// The dates of an event: its end as the configuration writes it, the start and end stamps the
// summary subtracts, and the "2d 7h" form both the countdown and the summary show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace sapper {

// "20261231T23:59:59Z", exactly: T and Z are plain letters and the time is local.
std::optional<DateTime> ParseEventEndDate(std::string_view text);

// Whole days, "d ", whole hours, "h"; "0d 0h" for no time or less.
std::string DaysHoursText(std::int64_t ms);

// A stored stamp in the fixed local form "2026-12-24T10:00:00", so any culture reads it back;
// a text that is not that form reads as absent.
std::string StampText(const DateTime& time);
std::optional<DateTime> ReadStamp(std::string_view text);

}  // namespace sapper
