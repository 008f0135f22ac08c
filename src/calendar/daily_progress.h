// How far each daily challenge got, as the calendar, the home tile and the trophies read it from
// the days' progress records; a record that cannot be read counts as not started.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace sapper {

class Log;
class PreferencesStore;

class DailyProgress {
  public:
    DailyProgress(const PreferencesStore& prefs, const Log& log);

    // "DailyProgressParams_2026_12_18" for 18 December 2026.
    static std::string DailyKey(const DateTime& date);

    // The completion percentage under the key; nothing without a readable record. A record that
    // cannot be read is logged the first time it is met.
    std::optional<int> Percent(const std::string& key) const;
    bool Complete(const DateTime& date) const;
    // Every day of the date's month is won, the date's own day aside (its win is not saved yet).
    bool MonthCompleteBesides(const DateTime& date) const;
    // Every day of the month is won.
    bool MonthComplete(int year, int month) const;

  private:
    bool AllWon(int year, int month, int skipDay) const;

    const PreferencesStore& prefs_;
    const Log& log_;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace sapper
