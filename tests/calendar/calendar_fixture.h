// A started scene on a chosen day with daily records written straight into the store, and the
// calendar's page and cells at hand.
#pragma once

#include <string>

#include "board/progress_record.h"
#include "calendar/calendar_manager.h"
#include "support/scene_player.h"

namespace sapper::testing {

class CalendarTest : public SceneTest {
  protected:
    void StartOn(const DateTime& now) {
        fake.clock.Set(now);
        StartScene();
        calendar = scene->Instance<CalendarManager>();
    }
    // A daily record with this completion, as the save writes it.
    void Record(int year, int month, int day, int percent) {
        fake.prefs.SetString(DailyRecordKeys(year, month, day).progress,
                             "daily_9_9_10_0_1000_0_" + std::to_string(percent) + "_0_0");
    }
    void WinMonth(int year, int month) {
        for (int day = 1; day <= DaysInMonth(year, month); ++day) Record(year, month, day, 100);
    }
    const DayButtonManager& Cell(int index) const { return calendar->Cell(index); }
    // The cell index of a day of the month on show, and its cell.
    int IndexOf(int day) const {
        const DateTime& first = calendar->lastMonth;
        return CalendarManager::GetDayOfTheWeek(DayOfWeek(first.year, first.month, 1)) + day - 1;
    }
    const DayButtonManager& Day(int day) const { return Cell(IndexOf(day)); }
    // Presses the cell of the day in the month on show and plays it.
    void Play(int day) {
        Invoke("CalendarManager.ButtonPressed", std::to_string(IndexOf(day)));
        Invoke("CalendarManager.PlayCurrent");
        Run(1.0);
        ASSERT_TRUE(ui->IsInGame());
        ASSERT_EQ(ui->session.currentDailyDate.day, day);
    }
    // The daily tab entered from home, which takes today's marker down.
    void OpenDailyTab() {
        Invoke("Tabs.HomeTab");
        Run(0.5);
        Invoke("Tabs.DailyTab");
        Run(0.5);
    }
    int Selected() const { return calendar->playButton.active() ? calendar->currentButton : -1; }

    CalendarManager* calendar = nullptr;
};

}  // namespace sapper::testing
