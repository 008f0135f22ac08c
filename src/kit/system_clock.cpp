// Local time through the C library's time-zone rules.
#include "kit/system_clock.h"

#include <ctime>

namespace sapper {

// Turns an instant into a count of local milliseconds by splitting it into local calendar fields
// and handing those to ToLocalMs; RealTime instead counts seconds on the steady clock, which a
// change of the wall clock does not move.
std::int64_t SystemClock::LocalMs() const {
    return LocalMsAt(std::chrono::system_clock::now());
}

std::int64_t SystemClock::LocalMsAt(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    // tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
    DateTime time{local.tm_year + 1900,
                  local.tm_mon + 1,
                  local.tm_mday,
                  local.tm_hour,
                  local.tm_min,
                  local.tm_sec,
                  static_cast<int>(ms.count())};
    return ToLocalMs(time);
}

double SystemClock::RealTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace sapper
