// Daily challenges played as a player would: a month completed out of order, a lost day played
// again from a fresh board, the daily marker over two days, and leaving in flag mode.
#include <gtest/gtest.h>

#include <string>

#include "board/progress_record.h"
#include "calendar/award_manager.h"
#include "calendar/calendar_fixture.h"
#include "calendar/collection_manager.h"

namespace sapper::testing {
namespace {

class DailyScenario : public CalendarTest {
  protected:
    void WinAndLeave() {
        player.FirstTap();
        player.ClearBoard();
        ASSERT_EQ(ui->session.gameWonLost, 1);
        Run(3.0);
        ui->GoDialogToHome();
        Run(1.0);
    }
    std::string Completion(int year, int month, int day) {
        const auto percent =
            ReadCompletion(fake.prefs.GetString(DailyRecordKeys(year, month, day).progress));
        return percent ? std::to_string(*percent) : "none";
    }
};

TEST_F(DailyScenario, AMonthCompletedOutOfOrder) {
    // November 2026 has 30 days; all but three are won already, one of those three half played.
    for (int day = 1; day <= 30; ++day) {
        if (day != 2 && day != 15 && day != 30) Record(2026, 11, day, 100);
    }
    StartOn({2026, 11, 30, 18});
    const int coins = player.economy().Coins();

    // Today first, from the home tile, while the 15th is unplayed: an ordinary daily win.
    Invoke("GameUI.ContinueDailyGameFromHomePanel");
    Run(1.0);
    WinAndLeave();
    EXPECT_EQ(Completion(2026, 11, 30), "100");
    EXPECT_FALSE(player.Element("home/daily/play").active());
    EXPECT_EQ(player.economy().Coins(), coins + 200);
    // Today won: the home tile starts no game, the calendar shows this month.
    calendar->PreviousMonth();
    Invoke("GameUI.ContinueDailyGameFromHomePanel");
    Run(1.0);
    EXPECT_FALSE(ui->IsInGame());
    EXPECT_EQ(calendar->lastMonth, (DateTime{2026, 11, 1}));

    // The 15th started and left, then the 2nd won: still one day short.
    calendar->LastViewedMonth();
    Play(15);
    player.FirstTap();
    ui->GoGameToMenu();
    Run(1.0);
    EXPECT_NE(Completion(2026, 11, 15), "100");
    Play(2);
    WinAndLeave();
    EXPECT_EQ(calendar->TrophyCount.text(), "29 / 30");
    EXPECT_EQ(player.economy().Coins(), coins + 400);
    player.Events();

    // The 15th continued and won completes the month: the month's coins, its trophy coloured.
    calendar->LastViewedMonth();
    Play(15);
    EXPECT_FALSE(gm->IsFirstClick);  // the saved game, not a new board
    player.ClearBoard();
    EXPECT_EQ(player.economy().Coins(), coins + 400 + 2000);
    const auto names = player.EventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "DailyGame:MonthComplete:2026:11"),
              names.end());
    Run(3.0);
    ui->GoDialogToHome();
    auto* awards = scene->Instance<AwardManager>();
    awards->Show(true);
    const MonthManager& november = *scene->Instance<CollectionManager>()->Rows()[0]->tiles[0];
    EXPECT_EQ(november.monthText.text(), "COMMON_NOV");
    EXPECT_TRUE(november.trophyGold.active());
    EXPECT_EQ(calendar->TrophyCount.text(), "30 / 30");
    EXPECT_EQ(Selected(), -1);
}

TEST_F(DailyScenario, ALostDayIsPlayedAgainFromAFreshBoard) {
    StartOn({2026, 12, 24, 9});
    Play(20);
    const int width = ui->board.boardWidth, height = ui->board.boardHeight;
    player.FirstTap();
    player.HitMine();
    player.WaitForLoseDialog();
    Invoke("GameUI.LoseDailyHomeButton");
    Run(1.0);
    EXPECT_EQ(Completion(2026, 12, 20), "none");
    EXPECT_FALSE(fake.prefs.HasKey(DailyRecordKeys(2026, 12, 20).board));
    EXPECT_EQ(Day(20).buttonImage.fill(), 0.0f);
    EXPECT_TRUE(Day(20).Playable());

    calendar->LastViewedMonth();
    Play(20);
    EXPECT_TRUE(gm->IsFirstClick);
    EXPECT_EQ(ui->board.boardWidth, width);
    EXPECT_EQ(ui->board.boardHeight, height);
    for (const Tile* tile : ui->board.tiles) EXPECT_FALSE(tile->isVisited);
}

// The tab's panels are set as the tab is entered: a day played at once is not taken back to a
// standard game behind the player's back, and what is played is saved as the day's.
TEST_F(DailyScenario, ADayPlayedAsTheTabOpensStaysTheDays) {
    StartOn({2026, 12, 24, 9});
    Invoke("Tabs.HomeTab");
    Run(0.5);
    Invoke("Tabs.DailyTab");
    Play(20);
    EXPECT_EQ(ui->gameType, "daily");
    player.FirstTap();
    ui->GoGameToMenu();
    Run(1.0);
    EXPECT_NE(Completion(2026, 12, 20), "none");
}

TEST_F(DailyScenario, TheMarkerAcrossTwoDays) {
    StartOn({2026, 12, 24, 23, 58});
    EXPECT_TRUE(calendar->dailyNotify.active());
    OpenDailyTab();
    Play(24);
    player.FirstTap();
    // Midnight passes during the game; coming back lays the calendar out on the new day.
    Run(150);
    ui->GoGameToMenu();
    Run(1.0);
    ui->GoDialogToHome();
    EXPECT_TRUE(calendar->dailyNotify.active());
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), 25);
    OpenDailyTab();
    for (int i = 0; i < 3; ++i) {
        ui->GoDialogToHome();
        player.Quit();
        StartOn(fake.clock.Now());
        EXPECT_FALSE(calendar->dailyNotify.active());
    }
    // Yesterday's game goes on where it stopped, now a past day.
    calendar->LastViewedMonth();
    Play(24);
    EXPECT_FALSE(gm->IsFirstClick);
}

TEST_F(DailyScenario, LeavingInFlagModeDoesNotFinishTheDayOrTheLevel) {
    StartOn({2026, 12, 24, 9});
    Play(24);
    player.FirstTap();
    Invoke("GameUI.FlagModeOn");
    ui->GoGameToMenu();
    Run(1.0);
    const std::string percent = Completion(2026, 12, 24);
    EXPECT_LT(std::stoi(percent), 100);
    calendar->LastViewedMonth();
    EXPECT_FALSE(Day(24).Complete());
    EXPECT_EQ(calendar->TrophyCount.text(), "0 / 31");

    Invoke("GameUI.NewEventGame", "1");
    Run(1.0);
    player.FirstTap();
    Invoke("GameUI.FlagModeOn");
    ui->GoGameToMenu();
    Run(1.0);
    const auto level = ReadCompletion(fake.prefs.GetString(EventRecordKeys(1).progress));
    ASSERT_TRUE(level);
    EXPECT_LT(*level, 100);
}

}  // namespace
}  // namespace sapper::testing
