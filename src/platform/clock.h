// Wall-clock dates and monotonic time, as the game reads them; FakeClock moves only when told.
#pragma once

#include <cstdint>
#include <string>

namespace sapper {

// A local calendar date and wall-clock time; no time zones anywhere in the game.
struct DateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    bool operator==(const DateTime&) const = default;
};

// Local wall-clock milliseconds since 1970-01-01T00:00:00 local time.
std::int64_t ToLocalMs(const DateTime& time);
DateTime FromLocalMs(std::int64_t localMs);
int DaysInMonth(int year, int month);
// 0 for Sunday to 6 for Saturday.
int DayOfWeek(int year, int month, int day);
// "2026-12-23T10:00:00".
std::string FormatIso(const DateTime& time);
// Exactly that form, a four-digit year from 0001 and two digits in every other field; false
// for anything else or a date that does not exist.
bool ParseIso(const std::string& text, DateTime& out);
// Whether a wall-clock time lies in the years 0001 to 9999 that dates are read and written with.
bool WithinClockYears(double localMs);

class Clock {
  public:
    virtual ~Clock() = default;
    // The device's local wall clock: dates and day changes, may jump either way.
    virtual std::int64_t LocalMs() const = 0;
    // Seconds since the application started; never goes back. Durations use this.
    virtual double RealTime() const = 0;

    DateTime Now() const { return FromLocalMs(LocalMs()); }
};

class FakeClock : public Clock {
  public:
    explicit FakeClock(std::int64_t localMs = 0) : localMs_(localMs) {}

    std::int64_t LocalMs() const override { return localMs_; }
    double RealTime() const override { return realTime_; }

    // Time passing: both clocks move.
    void Advance(double seconds);
    // The device clock set to another time: only the wall clock moves.
    void SetLocalMs(std::int64_t localMs) { localMs_ = localMs; }
    void Set(const DateTime& time) { localMs_ = ToLocalMs(time); }

  private:
    std::int64_t localMs_;
    double realTime_ = 0.0;
    double carriedMs_ = 0.0;
};

}  // namespace sapper
