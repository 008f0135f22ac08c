// The daily calendar's page, today's tile on home and the awards page in the window: the month's
// cells painted from their records, a day pressed and played, both award tabs.
#include "board/progress_record.h"
#include "calendar/calendar_manager.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class CalendarShellTest : public ShellTest {
  protected:
    // Days before today: won, then half played, then won again, so each look is on show.
    void WriteMonth() {
        const DateTime today = app_->scene().clock().Now();
        for (int day = 1; day < today.day; ++day) {
            const int percent = day % 3 == 1 ? 100 : (day % 3 == 2 ? 45 : 0);
            if (day % 5 == 0) continue;
            app_->scene().prefs().SetString(
                DailyRecordKeys(today.year, today.month, day).progress,
                "daily_9_9_10_0_1000_0_" + std::to_string(percent) + "_0_0");
        }
        if (today.day > 1) {
            app_->scene().prefs().SetString(
                DailyRecordKeys(today.year, today.month, today.day - 1).progress,
                "daily_9_9_10_0_1000_0_70_0_0");
        }
    }
    CalendarManager& Calendar() { return *app_->scene().Instance<CalendarManager>(); }
};

TEST_F(CalendarShellTest, TheMonthShowsEachDaysStateAndPlaysTheChosenDay) {
    WriteMonth();
    Game().SetupDailyButtonMainMenu();
    Frames(30);
    ASSERT_TRUE(Shows("home/daily"));
    Screenshot(QStringLiteral("home_daily_tile"));
    Tap("tabs/daily");
    Frames(60);
    ASSERT_TRUE(Shows("home/page/calendar"));
    Screenshot(QStringLiteral("calendar"));
    Screenshot(QStringLiteral("calendar_tall"), 2400);

    // The whole grid and the play button fit the phone's width and stay on the canvas.
    QQuickItem* grid = Item("calendar/grid");
    ASSERT_NE(grid, nullptr);
    const QRectF box = grid->mapRectToScene(grid->boundingRect());
    EXPECT_LE(box.right(), app_->window()->width());
    EXPECT_TRUE(Shows("calendar/play"));

    Tap("calendar/left");
    Frames(5);
    EXPECT_EQ(Calendar().lastMonth.month,
              app_->scene().clock().Now().month == 1 ? 12 : app_->scene().clock().Now().month - 1);
    Screenshot(QStringLiteral("calendar_past_month"));
    Tap("calendar/right");
    Frames(5);
    // Today, which has no record yet: a new board.
    const DateTime today = app_->scene().clock().Now();
    const int first = CalendarManager::GetDayOfTheWeek(DayOfWeek(today.year, today.month, 1));
    Tap(("calendar/day/" + std::to_string(first + today.day - 1)).c_str());
    Tap("calendar/play");
    Frames(60);
    EXPECT_EQ(Game().gameType, "daily");
    EXPECT_FALSE(Shows("home/page/calendar"));
    ExpectNoWarnings();
}

TEST_F(CalendarShellTest, TheAwardsPageShowsTrophiesAndMedals) {
    const DateTime today = app_->scene().clock().Now();
    const DateTime last = {today.month == 1 ? today.year - 1 : today.year,
                           today.month == 1 ? 12 : today.month - 1, 1};
    for (int day = 1; day <= DaysInMonth(last.year, last.month); ++day) {
        app_->scene().prefs().SetString(DailyRecordKeys(last.year, last.month, day).progress,
                                        "daily_9_9_10_0_1000_0_100_0_0");
    }
    app_->scene().prefs().SetInt("EventGoldMedals", 1);
    app_->scene().prefs().SetInt("EventBronzeMedals", 3);
    Frames(30);
    Tap("home/button/awards");
    ASSERT_TRUE(Shows("toast/awards"));
    Frames(30);
    Screenshot(QStringLiteral("awards_trophies"));
    Screenshot(QStringLiteral("awards_trophies_tall"), 2400);
    Tap("AwardManager.EventAwards");
    ASSERT_TRUE(Shows("awards/medals"));
    EXPECT_EQ(TextIn("awards/medals/bronze"), QStringLiteral("3"));
    Screenshot(QStringLiteral("awards_medals"));
    Tap("AwardManager.DailyAwards");
    EXPECT_TRUE(Shows("awards/collection"));
    Tap("awards/close");
    Frames(60);
    EXPECT_FALSE(Shows("toast/awards"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
