// The daily win dialogs in the window: a day won back to its calendar cell, and the win that
// completes the month on to its trophy on the awards page.
#include "board/progress_record.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class DailyWinShellTest : public ShellTest {
  protected:
    void Won(const DateTime& today, int day) {
        app_->scene().prefs().SetString(DailyRecordKeys(today.year, today.month, day).progress,
                                        "daily_9_9_10_0_1000_0_100_0_0");
    }
    void WinToday() {
        Frames(10);
        ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.ContinueDailyGameFromHomePanel")));
        Frames(60);
        ClearBoardInCore();
        Frames(150);
        ASSERT_TRUE(Shows("dialog/window"));
    }
};

TEST_F(DailyWinShellTest, TheDayAndTheMonthWonOpenTheirDialogsAndContinueOnward) {
    const DateTime today = app_->scene().clock().Now();
    // Every day won but today and one other, won between today's two wins.
    const int gap = today.day == 1 ? 2 : 1;
    for (int day = 1; day <= DaysInMonth(today.year, today.month); ++day) {
        if (day != today.day && day != gap) Won(today, day);
    }
    WinToday();
    EXPECT_FALSE(Shows("dialog/winDailyMonth/trophy"));
    EXPECT_EQ(TextIn("dialog/winDaily/continue"), QStringLiteral("Continue"));
    ScreenshotBothHeights(QStringLiteral("win_daily"));
    Tap("dialog/winDaily/continue");
    Frames(60);
    EXPECT_FALSE(Shows("dialog/window"));
    EXPECT_TRUE(Shows("calendar/grid"));
    Screenshot(QStringLiteral("calendar_won_day"));

    Won(today, gap);
    app_->scene().prefs().DeleteKey(DailyRecordKeys(today.year, today.month, today.day).progress);
    WinToday();
    EXPECT_TRUE(Shows("dialog/winDailyMonth/trophy"));
    EXPECT_FALSE(TextIn("dialog/winDailyMonth/label").contains(QStringLiteral("{X}")));
    ScreenshotBothHeights(QStringLiteral("win_daily_month"));
    Tap("dialog/winDailyMonth/continue");
    Frames(90);
    EXPECT_FALSE(Shows("dialog/window"));
    EXPECT_TRUE(Shows("awards/collection"));
    Screenshot(QStringLiteral("awards_won_month"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
