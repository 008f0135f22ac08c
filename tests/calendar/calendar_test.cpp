// The calendar page: laying out months, painting day cells from their records, the selection and
// the play button, playing a day, and the daily marker.
#include <gtest/gtest.h>

#include "calendar/calendar_fixture.h"

namespace sapper::testing {
namespace {

class CalendarPage : public CalendarTest {};

TEST_F(CalendarPage, LaysOutMonthsMondayFirstBetweenJanuary2019AndNow) {
    struct Case {
        DateTime month;
        int firstCell, lastCell;
        const char* title;
        bool left, right;
    };
    const Case cases[] = {
        // 1 August 2021 is a Sunday: 31 days over cells 6 to 36.
        {{2021, 8, 1}, 6, 36, "COMMON_AUG", true, true},
        // 1 December 2025 is a Monday.
        {{2025, 12, 1}, 0, 30, "COMMON_DEC", true, true},
        {{2019, 1, 1}, 1, 31, "COMMON_JAN", false, true},
        {{2024, 2, 1}, 3, 31, "COMMON_FEB", true, true},
        {{2026, 12, 1}, 1, 31, "COMMON_DEC", true, false},
    };
    StartOn({2026, 12, 24, 10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        calendar->Initialise(c.month);
        for (int i = 0; i < CalendarManager::kCells; ++i) {
            EXPECT_EQ(Cell(i).background.active(), i >= c.firstCell && i <= c.lastCell) << i;
        }
        EXPECT_EQ(Cell(c.firstCell).buttonText.text(), "1");
        EXPECT_EQ(calendar->monthText.text(), c.title);
        EXPECT_EQ(calendar->buttonLeft.active(), c.left);
        EXPECT_EQ(calendar->buttonRight.active(), c.right);
    }
    // The arrows' operations stop where the arrows do.
    calendar->Initialise({2026, 12, 1});
    calendar->NextMonth();
    EXPECT_EQ(calendar->lastMonth, (DateTime{2026, 12, 1}));
    calendar->Initialise({2019, 1, 1});
    calendar->PreviousMonth();
    EXPECT_EQ(calendar->lastMonth, (DateTime{2019, 1, 1}));
}

TEST_F(CalendarPage, PaintsEachDayFromItsRecord) {
    Record(2026, 12, 3, 100);
    Record(2026, 12, 5, 40);
    Record(2026, 12, 6, 0);
    Record(2026, 12, 24, 0);
    // Unreadable records: too few fields, and a percentage that is no number.
    fake.prefs.SetString(DailyRecordKeys(2026, 12, 7).progress, "daily_9_9");
    fake.prefs.SetString(DailyRecordKeys(2026, 12, 8).progress, "daily_9_9_10_0_1_0_x_0_0");
    StartOn({2026, 12, 24, 10});
    calendar->Initialise(fake.clock.Now());

    struct Case {
        int day;
        const char* ring;
        float fill;
        bool number, backdrop, playable;
        Color ink;
    };
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    const Case cases[] = {
        {1, "dayInProgress", 0.0f, true, false, true, black},  // not started
        {3, "dayComplete", 1.0f, false, false, false, black},  // won
        {5, "dayInProgress", 0.4f, true, true, true, black},   // started
        {6, "dayInProgress", 0.0f, true, false, true, black},  // started at 0 %: no backdrop
        {7, "dayInProgress", 0.0f, true, false, true, black},  // unreadable: not started
        {8, "dayInProgress", 0.0f, true, false, true, black},
        {24, "dayCurrent", 1.0f, true, true, true, white},      // today, started at 0 %
        {25, "dayInProgress", 0.0f, true, false, false, grey},  // the future
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const DayButtonManager& cell = Day(c.day);
        EXPECT_EQ(cell.buttonImage.sprite(), c.ring);
        EXPECT_FLOAT_EQ(cell.buttonImage.fill(), c.fill);
        EXPECT_EQ(cell.buttonText.active(), c.number);
        EXPECT_EQ(cell.backgroundImage.active(), c.backdrop);
        EXPECT_EQ(cell.Playable(), c.playable);
        EXPECT_EQ(cell.buttonText.color(), c.ink);
    }
    EXPECT_EQ(calendar->TrophyCount.text(), "1 / 31");
    // Each unreadable record is logged once, however often the month is laid out.
    calendar->Initialise(fake.clock.Now());
    int logged = 0;
    for (const std::string& line : fake.log.lines)
        logged += line.find("cannot be read") != std::string::npos;
    EXPECT_EQ(logged, 2);
}

TEST_F(CalendarPage, SelectsTodayOrTheEarliestDayLeftToPlay) {
    StartOn({2026, 12, 24, 10});
    calendar->Initialise(fake.clock.Now());
    ASSERT_GE(Selected(), 0);
    EXPECT_EQ(&Cell(Selected()), &Day(24));

    // Today won: the earliest earlier day not won.
    Record(2026, 12, 24, 100);
    Record(2026, 12, 1, 100);
    calendar->Initialise(fake.clock.Now());
    EXPECT_EQ(&Cell(Selected()), &Day(2));

    // Every day up to today won: nothing to select, no play button.
    for (int day = 1; day <= 24; ++day) Record(2026, 12, day, 100);
    EXPECT_EQ(calendar->Initialise(fake.clock.Now()), -1);
    EXPECT_EQ(Selected(), -1);
    calendar->PlayCurrent();
    Run(1.0);
    EXPECT_FALSE(ui->IsInGame());

    // A past month selects its earliest day not won, not today's number.
    Record(2026, 11, 1, 100);
    calendar->PreviousMonth();
    EXPECT_EQ(&Cell(Selected()), &Day(2));
    EXPECT_EQ(Day(24).buttonImage.sprite(), "dayInProgress");
}

TEST_F(CalendarPage, PressingADaySelectsItOnlyWhenItCanBePlayed) {
    Record(2026, 12, 10, 100);
    StartOn({2026, 12, 24, 10});
    calendar->Initialise(fake.clock.Now());
    const int today = Selected();
    Invoke("CalendarManager.ButtonPressed", std::to_string(today + 1));   // tomorrow
    Invoke("CalendarManager.ButtonPressed", std::to_string(today - 14));  // the 10th, won
    Invoke("CalendarManager.ButtonPressed", "41");                        // a hidden cell
    EXPECT_EQ(Selected(), today);

    Invoke("CalendarManager.ButtonPressed", std::to_string(today - 4));  // the 20th
    EXPECT_EQ(&Cell(Selected()), &Day(20));
    EXPECT_EQ(Day(20).buttonImage.sprite(), "dayCurrent");
    EXPECT_EQ(Day(24).buttonImage.sprite(), "dayInProgress");
    EXPECT_EQ(Day(24).buttonText.color(), (Color{0, 0, 0, 1}));

    Invoke("CalendarManager.PlayCurrent");
    Run(1.0);
    EXPECT_TRUE(ui->IsInGame());
    EXPECT_EQ(ui->gameType, "daily");
    EXPECT_EQ(ui->session.currentDailyDate.day, 20);
    EXPECT_EQ(calendar->timePanelDate.text(), "20/12");
}

TEST_F(CalendarPage, RaisesTheMarkerOnceADayUntilTheDailyTabIsOpened) {
    StartOn({2026, 12, 5, 9});
    EXPECT_TRUE(calendar->dailyNotify.active());
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), 5);

    OpenDailyTab();
    EXPECT_FALSE(calendar->dailyNotify.active());
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), -5);
    calendar->Initialise(fake.clock.Now());
    EXPECT_FALSE(calendar->dailyNotify.active());

    // A new run the same day keeps it down; the next day raises it.
    StartOn({2026, 12, 5, 22});
    EXPECT_FALSE(calendar->dailyNotify.active());
    fake.clock.Set({2026, 12, 6, 0, 0, 1});
    calendar->Initialise(fake.clock.Now());
    EXPECT_TRUE(calendar->dailyNotify.active());
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), 6);

    // Keyed by the day of the month alone: the 6th of a later month finds it acknowledged.
    OpenDailyTab();
    fake.clock.Set({2027, 1, 6, 8});
    calendar->Initialise(fake.clock.Now());
    EXPECT_FALSE(calendar->dailyNotify.active());
}

TEST_F(CalendarPage, TheWonDaysStarStartsOnItsCellAndGoesWhenTheMonthIsLaidOutAgain) {
    StartOn({.year = 2026, .month = 12, .day = 24, .hour = 10});
    // The grid's layer over the page, and the 24th's cell in the window.
    fake.layout.SetRect("fx/calendar", {20, 350, 980, 768});
    const int index = IndexOf(24);
    fake.layout.SetRect("calendar/day/" + std::to_string(index), {580, 478, 140, 128});
    calendar->WinDayAnimation({.year = 2026, .month = 12, .day = 24});
    Run(0.1);
    EXPECT_TRUE(Day(24).HasWonEffect());
    EXPECT_EQ(calendar->winDailyPrefab.star.position(), (Vec2{630, 192}));
    Run(Starcoin::kFireAt);
    EXPECT_EQ(calendar->effects.Showing(), 1 + Starcoin::kParticles);
    EXPECT_EQ(fake.audio.played.Count("CalendarTick"), 1);
    // Another month's date shows nothing; a new layout takes the star and its sparkles away.
    calendar->WinDayAnimation({.year = 2026, .month = 11, .day = 24});
    calendar->Initialise(fake.clock.Now());
    EXPECT_FALSE(Day(24).HasWonEffect());
    EXPECT_EQ(calendar->effects.Showing(), 0);
}

}  // namespace
}  // namespace sapper::testing
