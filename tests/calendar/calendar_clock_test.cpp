// The calendar against a clock that moves as device clocks do: across midnight, back a day,
// forward and back a month, and through both daylight-saving changes of a time zone that has them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "calendar/calendar_fixture.h"
#include "kit/system_clock.h"

namespace sapper::testing {
namespace {

class CalendarClock : public CalendarTest {
  protected:
    // How often the marker went up since the test began: each raise stores a new day.
    void Layout() {
        const int before = fake.prefs.GetInt("DailyNotify");
        calendar->Initialise(fake.clock.Now());
        if (fake.prefs.GetInt("DailyNotify") != before) ++raises;
        OpenDailyTab();
    }
    int raises = 0;
};

TEST_F(CalendarClock, BackADayAndAroundMonths) {
    StartOn({2026, 12, 24, 23, 59, 59});
    Record(2026, 12, 25, 100);  // won while the clock read the 25th
    Layout();
    EXPECT_FALSE(Day(25).Playable());
    EXPECT_EQ(calendar->TrophyCount.text(), "1 / 31");

    // Forward a month and back again: the month last viewed is never one after today's.
    fake.clock.Set({2027, 1, 10, 12});
    calendar->LastViewedMonth();
    EXPECT_TRUE(calendar->buttonRight.active());
    calendar->NextMonth();
    EXPECT_EQ(calendar->lastMonth, (DateTime{2027, 1, 1}));
    fake.clock.Set({2026, 12, 23, 12});
    calendar->LastViewedMonth();
    EXPECT_EQ(calendar->lastMonth, (DateTime{2026, 12, 1}));
    EXPECT_FALSE(calendar->buttonRight.active());
    EXPECT_FALSE(Day(24).Playable());
    EXPECT_EQ(&Cell(Selected()), &Day(1));
}

// Walks real instants through Berlin's spring and autumn changes, the device's local clock read
// through the C library as on a phone, laying the calendar out every ten minutes.
TEST_F(CalendarClock, BothDaylightSavingChangesInBerlin) {
    const char* oldZone = std::getenv("TZ");
    const std::string saved = oldZone ? oldZone : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    using namespace std::chrono;
    auto local = [](sys_seconds instant) { return SystemClock::LocalMsAt(instant); };

    struct Night {
        sys_seconds from;  // 22:00 local the evening before
        int day;           // the day the clocks change
        int month;
    };
    const Night nights[] = {
        {sys_days{year{2026} / 3 / 28} + hours{21}, 29, 3},
        {sys_days{year{2026} / 10 / 24} + hours{20}, 25, 10},
    };
    for (const Night& night : nights) {
        SCOPED_TRACE(night.month);
        fake.prefs.Delete("DailyNotify");
        fake.clock.SetLocalMs(local(night.from));
        StartOn(fake.clock.Now());
        EXPECT_TRUE(calendar->dailyNotify.active());
        raises = 0;
        Layout();
        // Today's game is started before the change and continued after it.
        Invoke("GameUI.ContinueDailyGameFromHomePanel");
        Run(1.0);
        player.FirstTap();
        ui->GoGameToMenu();
        Run(1.0);
        const DateTime evening = fake.clock.Now();

        int lastDay = evening.day;
        for (int step = 1; step <= 6 * 30; ++step) {
            fake.clock.SetLocalMs(local(night.from + minutes{10 * step}));
            const DateTime now = fake.clock.Now();
            const bool nextDay = now.day != lastDay;
            Layout();
            // Days only move forward, one at a time, and a day is counted once.
            ASSERT_TRUE(!nextDay || now.day == lastDay + 1 || now.day == 1) << FormatIso(now);
            lastDay = now.day;
        }
        // The walk did cross a change: the wall clock's offset from real time moved an hour.
        auto offset = [&](sys_seconds at) {
            return local(at) - duration_cast<milliseconds>(at.time_since_epoch()).count();
        };
        const sys_seconds end = night.from + minutes{10 * 6 * 30};
        EXPECT_EQ(std::abs(offset(end) - offset(night.from)), 3'600'000);
        EXPECT_EQ(lastDay, night.day + 1);
        EXPECT_EQ(raises, 2);  // the day of the change and the next

        calendar->lastMonth = {evening.year, evening.month, 1};
        Play(evening.day);
        EXPECT_FALSE(gm->IsFirstClick);
        ui->GoGameToMenu();
        Run(1.0);
    }
    saved.empty() ? unsetenv("TZ") : setenv("TZ", saved.c_str(), 1);
    tzset();
}

}  // namespace
}  // namespace sapper::testing
