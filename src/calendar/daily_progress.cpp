// Reading the days' completion from their progress records.
#include "calendar/daily_progress.h"

#include "board/progress_record.h"
#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {

// Answers whether days and whole months are won by reading the saved records afresh on each call;
// only the keys already warned about are remembered. Month checks walk the days and stop at the
// first one not won. The store and the log are held by reference and must outlive this object.
DailyProgress::DailyProgress(const PreferencesStore& prefs, const Log& log)
    : prefs_(prefs), log_(log) {}

std::string DailyProgress::DailyKey(const DateTime& date) {
    return DailyRecordKeys(date.year, date.month, date.day).progress;
}

std::optional<int> DailyProgress::Percent(const std::string& key) const {
    const std::optional<PrefValue> value = prefs_.Find(key);
    if (!value) return std::nullopt;
    const std::string* text = std::get_if<std::string>(&*value);
    std::optional<int> percent = text ? ReadCompletion(*text) : std::nullopt;
    // insert gives true only for a new key, so a bad record warns once however often it is read. A
    // value that is not text ends up here too.
    if (!percent && reported_.insert(key).second) {
        log_.Warn("daily record under \"" + key +
                  "\" cannot be read; the day counts as not started");
    }
    return percent;
}

bool DailyProgress::Complete(const DateTime& date) const {
    const std::optional<int> percent = Percent(DailyKey(date));
    return percent && *percent >= 100;
}

// Days start at 1, so a skipDay of 0 leaves none out.
bool DailyProgress::AllWon(int year, int month, int skipDay) const {
    const int days = DaysInMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        if (day != skipDay && !Complete({.year = year, .month = month, .day = day})) return false;
    }
    return true;
}

bool DailyProgress::MonthCompleteBesides(const DateTime& date) const {
    return AllWon(date.year, date.month, date.day);
}

bool DailyProgress::MonthComplete(int year, int month) const {
    return AllWon(year, month, 0);
}

}  // namespace sapper
