// The device's clock: local wall-clock time and a monotonic timer.
#pragma once

#include <chrono>

#include "platform/clock.h"

namespace sapper {

class SystemClock : public Clock {
  public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}

    std::int64_t LocalMs() const override;
    // The local wall clock at an instant, by the C library's rules for the time zone set (TZ).
    static std::int64_t LocalMsAt(std::chrono::system_clock::time_point instant);
    double RealTime() const override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace sapper
