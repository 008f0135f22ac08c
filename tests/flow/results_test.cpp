// Win processing in a whole scene: the order of what a win settles for each game type, the
// average-time and leaderboard rules, the month check, the win summary, the standard win
// dialog's appearance and buttons, and the daily win dialogs' ways back to the calendar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/progress_record.h"
#include "calendar/calendar_manager.h"
#include "calendar/month_dates.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

using Event = FakePublisherKit::SentEvent;

// Each test gets its own fixture and so its own freshly launched scene. A test that plays several
// games does so in one scene, where statistics, coins and sent events add up.
class ResultsTest : public ::testing::Test {
  protected:
    ResultsTest() {
        // Set before Launch, so start-up already sees that no video can be watched. Tests about
        // the multiplier offer switch it on themselves.
        player.fake.publisher.videoAvailable = false;
        player.Launch();
    }
    // The seconds run between the first tap and the clearing of the board, so they make up nearly
    // all of the play time the win records.
    void WinStandard(const char* difficulty, double seconds = 3) {
        player.Invoke("GameUI.NewStandardGame", difficulty);
        player.FirstTap();
        player.Run(seconds);
        player.ClearBoard();
        // A failed ASSERT here returns from this helper alone. The calling test carries on, and
        // its later expectations then fail too.
        ASSERT_EQ(ui().session.gameWonLost, 1);
    }
    // The dialog appears when the window's animation ends, and takes touches a moment later.
    void WaitForWinDialog() {
        // The dialog waits for the board's celebration: a second, and each row a fixed step later.
        player.Run(DialogManager::kEndOfAnimationAt + TileWinAnimation::kLength +
                   DialogManager::kShowShield + 0.05);
    }
    // Reading also moves the mark, so a second call returns just what was played after the first.
    // The order of calls in a test therefore matters.
    std::vector<std::string> Sounds() { return player.fake.audio.played.TakeSinceLast(); }
    // Matches on the name alone and ignores the event's kind and value. Events are looked at
    // without being taken, so one sent earlier in the same test counts as well.
    bool Sent(const std::string& name) {
        for (const Event& e : player.fake.publisher.events()) {
            if (e.name == name) return true;
        }
        return false;
    }
    GameUI& ui() { return player.ui(); }

    ScenePlayer player;
};

TEST_F(ResultsTest, AverageTimeIsBeatenOnlyBelowItsWholeSeconds) {
    struct Case {
        const char* difficulty;
        std::int32_t playTime;
        bool sent;
    };
    // Play times are milliseconds, compared as whole seconds: 51'900 gives 51, which beats an easy
    // average of 52, while 52'000 gives 52, which does not. Custom and beginner report nothing
    // even at one second.
    const Case cases[] = {{"easy", 51'900, true},        {"easy", 52'000, false},
                          {"newBeginner", 19'999, true}, {"newBeginner", 20'000, false},
                          {"expert", 371'999, true},     {"custom", 1'000, false},
                          {"beginner", 1'000, false}};
    for (const Case& c : cases) {
        // Drops what the launch or the previous row sent, so the count below belongs to this row.
        player.fake.publisher.TakeEvents();
        // The time is set by hand because the check reads just playTime and the difficulty; no
        // game has to be played.
        ui().playTime = c.playTime;
        ui().CheckAverageTimeBeaten(c.difficulty);
        const auto events = player.fake.publisher.TakeEvents();
        EXPECT_EQ(events.size(), c.sent ? 1u : 0u) << c.difficulty << " " << c.playTime;
        if (c.sent) {
            EXPECT_EQ(events[0].name,
                      std::string("StandardGame:AverageTimeBeaten:") + c.difficulty);
        }
    }
}

TEST_F(ResultsTest, OnlyStandardClassicDifficultiesReachALeaderboard) {
    // A reference, so the comparison at the end sees the submissions made after this line.
    auto& scores = player.fake.gameServices.scores;
    ui().SubmitTimeToLeaderboard("standard", "medium", 5959);
    for (const char* difficulty : {"newBeginner", "beginner", "custom"}) {
        ui().SubmitTimeToLeaderboard("standard", difficulty, 100);
    }
    // The game type is checked as well: a daily game is left out even under a difficulty name that
    // standard games use.
    ui().SubmitTimeToLeaderboard("daily", "easy", 100);
    // Comparing the whole list proves both that the other four calls left no score and that 5959
    // arrived unchanged under the medium leaderboard.
    EXPECT_EQ(scores, (std::vector<FakeGameServices::Score>{{"brindlemark.medium", 5959}}));
}

TEST_F(ResultsTest, StandardWinCountsRecordsSubmitsPaysAndDeletesTheSavedGame) {
    // Taken before the win because the test checks the gain and not a total; the purse need not
    // start empty.
    const int coinsBefore = player.economy().Coins();
    player.fake.publisher.TakeEvents();
    WinStandard("medium", 62);
    EXPECT_EQ(ui().session.gamesPlayed, 1);
    // The total is kept in whole seconds while playTime is in milliseconds, so 62'050 would add
    // 62. This is the first game, so the total equals its time alone.
    EXPECT_EQ(player.fake.prefs.GetInt("TotalPlayTime"), ui().playTime / 1000);
    EXPECT_EQ(player.stats().mediumGamesWon, 1);
    // No medium game was won before, so there is no earlier time to beat and the first win counts
    // as a record.
    EXPECT_TRUE(ui().session.NewBestTime);
    EXPECT_EQ(player.economy().Coins(), coinsBefore + 200);
    // The dialog's texts are filled in when the game is won. Nothing here waits for the window to
    // appear.
    EXPECT_EQ(player.Element("dialog/win/coins").text(), "+200");
    ASSERT_EQ(player.fake.gameServices.scores.size(), 1u);
    EXPECT_EQ(player.fake.gameServices.scores[0].leaderboard, "brindlemark.medium");
    // The expected score comes from the same formatter, so this checks that the win's own time is
    // submitted, not how the format looks.
    EXPECT_EQ(player.fake.gameServices.scores[0].score, GameUI::LeaderboardFormat(ui().playTime));
    const auto events = player.fake.publisher.TakeEvents();
    // The event carries the time as its value, in whole seconds. The search below compares kind,
    // name and value together, unlike Sent.
    const Event won{Event::Kind::Design, "StandardGame:Won:medium",
                    static_cast<float>(ui().playTime / 1000)};
    EXPECT_NE(std::find(events.begin(), events.end(), won), events.end());
    EXPECT_TRUE(ui().board.IsFinished());
}

TEST_F(ResultsTest, SignedOutOrDebugWinIsRecordedAndPaidWithoutSubmission) {
    player.fake.gameServices.signedIn = false;
    WinStandard("easy");
    EXPECT_EQ(player.stats().easyGamesWon, 1);
    player.fake.gameServices.signedIn = true;
    // Signed in again first, so that debug mode is the one thing left that can hold back the
    // second score.
    player.gm().debug = true;
    WinStandard("easy");
    EXPECT_EQ(player.stats().easyGamesWon, 2);
    // Checked after both wins, so it covers the signed-out one and the debug one together.
    EXPECT_TRUE(player.fake.gameServices.scores.empty());
}

TEST_F(ResultsTest, CustomWinTouchesNoStatisticsAndShowsNoBestTime) {
    player.Invoke("GameUI.WidthSlider", "12");
    player.Invoke("GameUI.HeightSlider", "9");
    player.Invoke("GameUI.MinesSlider", "20");
    // The width, height and mines set above come back in that order in the event's name, 12:9:20.
    WinStandard("custom", 1);
    EXPECT_TRUE(Sent("CustomGame:Won:12:9:20"));
    EXPECT_FALSE(ui().session.NewBestTime);
    EXPECT_TRUE(player.fake.gameServices.scores.empty());
    EXPECT_FALSE(player.Element("game/winSummary/bestTimeRow").active());
    EXPECT_FALSE(player.Element("dialog/win/stats/bestTime").active());
    EXPECT_FALSE(player.Element("dialog/win/stats/difficulty").active());
    // The best time rows are hidden, yet the caption and colour still hold their plain values, so
    // no record highlight stays behind on them.
    EXPECT_EQ(player.Element("dialog/win/bestTimeCaption").text(), "STATS_BESTTIME2");
    EXPECT_EQ(player.Element("dialog/win/bestTime").color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(player.Element("dialog/win/coins").text(), "+0");
}

TEST_F(ResultsTest, SummaryMarksANewBestTimeAndNotASlowerOne) {
    WinStandard("easy", 10);
    // Kept as text from the first win, so that the slower win below can be checked against the
    // time that must survive it.
    const std::string best = GameUI::AutoTimeFormat(player.stats().easyBestTime);
    EXPECT_EQ(player.Element("dialog/win/difficulty").text(), "COMMON_EASY");
    EXPECT_EQ(player.Element("dialog/win/time").text(), GameUI::AutoTimeFormat(ui().playTime));
    EXPECT_EQ(player.Element("game/winSummary/bestTime").text(), best);
    // The dialog and the summary over the board show the same record separately, so both captions
    // are checked.
    for (const char* path : {"dialog/win/bestTimeCaption", "game/winSummary/bestTimeCaption"}) {
        EXPECT_EQ(player.Element(path).text(), "STATS_BESTTIME3") << path;
        // The highlight's channels are 254, 230 and 121 divided by 255. They are compared exactly,
        // so a rounded constant in the code would fail here.
        EXPECT_EQ(player.Element(path).color(), (Color{0.99607843f, 0.9019608f, 0.4745098f, 1}));
    }
    // Twice as slow as the first win, so the stored best time must stay and the highlighted
    // caption and colour must go back to plain.
    WinStandard("easy", 20);
    EXPECT_FALSE(ui().session.NewBestTime);
    EXPECT_EQ(player.Element("dialog/win/bestTime").text(), best);
    EXPECT_EQ(player.Element("dialog/win/bestTimeCaption").text(), "STATS_BESTTIME2");
    EXPECT_EQ(player.Element("game/winSummary/bestTime").color(), (Color{1, 1, 1, 1}));
}

TEST_F(ResultsTest, DialogAppearsAfterTheJingleAndItsButtonsLeaveIt) {
    WinStandard("easy");
    // The content and the confetti are already switched on at the win, while the window that holds
    // the buttons is still hidden.
    EXPECT_FALSE(player.Element("dialog/window").active());
    EXPECT_TRUE(player.Element("dialog/winStandard").active());
    EXPECT_TRUE(player.Element("dialog/confetti").active());
    player.Invoke("InfoOverlayManager.WinStandardNewGameButton");  // not yet shown: ignored
    // Still the won state: had the early press been taken, a new game would have begun and set
    // this back to 0.
    EXPECT_EQ(ui().session.gameWonLost, 1);
    EXPECT_EQ(Sounds().back(), "RecordSFX");  // the first win is a best time
    WaitForWinDialog();
    // The previous call took everything up to the record sound, so the fanfare must be the one
    // sound played while the dialog came up.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Fanfare2"});
    EXPECT_TRUE(player.Element("dialog/window").active());
    // No video to watch, and the prize wheel leads to the multiplier: no offer.
    EXPECT_FALSE(player.Element("dialog/win/rewardButton").active());
    // The rays turn opposite ways at about 10 a second. Their starting angles are taken first, as
    // they have been turning for an unknown time, and the tolerance of 0.5 covers frame steps.
    const float rays[] = {player.Element("dialog/ray/0").rotation(),
                          player.Element("dialog/ray/1").rotation()};
    player.Run(1);
    EXPECT_NEAR(player.Element("dialog/ray/0").rotation() - rays[0], 10.0f, 0.5f);
    EXPECT_NEAR(player.Element("dialog/ray/1").rotation() - rays[1], -10.0f, 0.5f);

    player.Invoke("InfoOverlayManager.WinStandardNewGameButton");
    // The dialog counts as closed at once, but its window and confetti are still going away, which
    // is why the test waits before looking at them.
    EXPECT_FALSE(player.dialogs().IsOpen());
    player.WaitForDialog();
    EXPECT_FALSE(player.Element("dialog/window").active());
    EXPECT_FALSE(player.Element("dialog/confetti").active());
    EXPECT_EQ(ui().session.gameWonLost, 0);
    EXPECT_TRUE(ui().IsInGame());

    player.economy().ResetCoinMultiplierButtons();
    // The wheel setting is as it was for the first win, so the video is what makes the offer
    // appear this time.
    player.fake.publisher.videoAvailable = true;
    player.Run(0.5);  // the new board's covers grow in
    player.ClearBoard();
    // Written in the test body, this ASSERT ends the whole test, unlike the one in WinStandard.
    ASSERT_EQ(ui().session.gameWonLost, 1);
    WaitForWinDialog();
    ASSERT_TRUE(player.Element("dialog/window").active());
    EXPECT_TRUE(player.Element("dialog/win/rewardButton").active());
    EXPECT_TRUE(Sent("Rewarded:Suggested:standard:CoinMultiplier"));
    // The second way out: home closes the dialog and leaves the game, where the new game button
    // stayed in it.
    player.Invoke("InfoOverlayManager.WinStandardHomeButton");
    EXPECT_FALSE(player.dialogs().IsOpen());
    EXPECT_FALSE(ui().IsInGame());
}

TEST_F(ResultsTest, StandardWinOffersTheMultiplierWithAVideoOrWhenTheWheelIsNotTheWay) {
    struct Case {
        bool video;
        bool wheelToMultiply;
        bool offered;
    };
    // The offer is made when there is a video or when the wheel is not the way to the multiplier.
    // With neither, the button and its spacer are both hidden.
    const Case cases[] = {{false, true, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        player.fake.publisher.videoAvailable = c.video;
        // Changed while the scene is running, so the setting has to be read anew for each win and
        // not kept from the launch.
        player.fake.publisher.SetRemote("B_SPINNINGWHEEL_TO_MULTIPLY", c.wheelToMultiply);
        WinStandard("easy");
        WaitForWinDialog();
        for (const char* path : {"dialog/win/rewardButton", "dialog/win/rewardSpacer"}) {
            EXPECT_EQ(player.Element(path).active(), c.offered) << c.video << c.wheelToMultiply;
        }
        player.Invoke("InfoOverlayManager.WinStandardHomeButton");
        // Lets the dialog finish closing, so the next row's win starts from the home page with
        // nothing left open.
        player.WaitForDialog();
    }
}

TEST_F(ResultsTest, DailyWinPaysTheDayUntilTheMonthIsComplete) {
    // November 2025 has 30 days; every day but the 30th is won, except the 12th at first.
    for (int day = 1; day < 30; ++day) {
        // The 12th gets a record with completion 0, a day begun but not won. Further down the
        // record is removed altogether. Neither may count towards the month.
        ProgressRecord won{.gameType = "daily",
                           .boardHeight = 9,
                           .boardWidth = 9,
                           .mineCount = 10,
                           .completion = day == 12 ? 0 : 100};
        player.fake.prefs.SetString(DailyRecordKeys(2025, 11, day).progress,
                                    WriteProgressRecord(won));
    }
    ui().session.currentDailyDate = {.year = 2025, .month = 11, .day = 30};
    EXPECT_FALSE(ui().CheckDailyMonthComplete());
    player.fake.prefs.DeleteKey(DailyRecordKeys(2025, 11, 12).progress);
    EXPECT_FALSE(ui().CheckDailyMonthComplete());

    // Read once before both wins, so the sums below are totals over the two.
    const int coins = player.economy().Coins();
    ui().NewDailyGame();
    player.FirstTap();
    player.ClearBoard();
    EXPECT_TRUE(Sent("DailyGame:Won:2025:11:30"));
    EXPECT_FALSE(Sent("DailyGame:MonthComplete:2025:11"));
    // The 12th is still missing, so winning the 30th pays the day's 200 and does not report the
    // month.
    EXPECT_EQ(player.economy().Coins(), coins + 200);

    player.fake.prefs.SetString(DailyRecordKeys(2025, 11, 12).progress,
                                WriteProgressRecord({.gameType = "daily",
                                                     .boardHeight = 9,
                                                     .boardWidth = 9,
                                                     .mineCount = 10,
                                                     .completion = 100}));
    // The same day is played a second time, now with the 12th won, so this win is the one that
    // completes the month.
    ui().session.currentDailyDate = {.year = 2025, .month = 11, .day = 30};
    ui().NewDailyGame();
    player.FirstTap();
    player.ClearBoard();
    EXPECT_TRUE(Sent("DailyGame:MonthComplete:2025:11"));
    // The completing win pays 2000 in place of the day's 200 and not on top of it: the two wins
    // together bring 2200, not 2400.
    EXPECT_EQ(player.economy().Coins(), coins + 200 + 2000);
    EXPECT_TRUE(player.economy().dailyMonthComplete);
}

TEST_F(ResultsTest, DailyWinsOpenTheirDialogAndContinueToTheCalendarOrTheMonthsTrophy) {
    player.fake.clock.Set({.year = 2025, .month = 11, .day = 20, .hour = 12});
    // Later steps take the date from the scene's clock, so the records, the calendar cell and the
    // trophy all refer to the same day.
    const DateTime today = player.scene().clock().Now();
    // Writes a finished record straight into the preferences, which marks a day as won without
    // playing it.
    const auto won = [&](int day) {
        player.fake.prefs.SetString(DailyRecordKeys(today.year, today.month, day).progress,
                                    WriteProgressRecord({.gameType = "daily",
                                                         .boardHeight = 9,
                                                         .boardWidth = 9,
                                                         .mineCount = 10,
                                                         .completion = 100}));
    };
    // Every day of this month won but today and the first, won between today's two wins.
    for (int day = 2; day <= DaysInMonth(today.year, today.month); ++day) {
        // With today on the 20th this wins the 2nd to the 19th and the 21st to the 30th, 28 days
        // of 30.
        if (day != today.day) won(day);
    }
    // Goes in through the home panel as a player would and returns once the dialog takes touches.
    const auto winToday = [&] {
        player.Invoke("GameUI.ContinueDailyGameFromHomePanel");
        player.FirstTap();
        player.ClearBoard();
        WaitForWinDialog();
    };
    const CalendarManager& calendar = *player.scene().Instance<CalendarManager>();
    // Collects the day numbers printed on the cells that show the won effect. A cell's index is
    // its place in the grid, not its date, so the text is read. The local list hides the lambda of
    // the same name.
    const auto effects = [&] {
        std::vector<std::string> won;
        for (int i = 0; i < CalendarManager::kCells; ++i) {
            const std::string cell = "calendar/day/" + std::to_string(i);
            if (calendar.Cell(i).HasWonEffect()) {
                won.push_back(player.Element(cell + "/text").text());
            }
        }
        return won;
    };

    winToday();
    // The 1st is not won yet, so this is the plain daily dialog and not the one for a whole month.
    EXPECT_TRUE(player.Element("dialog/winDaily").active());
    EXPECT_FALSE(player.Element("dialog/winDailyMonth").active());
    EXPECT_TRUE(player.Element("dialog/confetti").active());
    // The continue button waits for the dialog to take touches, then leaves for the calendar.
    player.Invoke("InfoOverlayManager.WinStandardHomeButton");
    // The standard dialog's home button has no effect on a daily win; the continue button is the
    // way out.
    EXPECT_TRUE(ui().IsInGame());
    player.Invoke("InfoOverlayManager.WinDailyContinueButton");
    player.Run(1.0);
    EXPECT_FALSE(ui().IsInGame());
    EXPECT_FALSE(ui().dialogs().IsOpen());
    EXPECT_EQ(ui().tabs.current(), HomePage::daily);
    // The other won days are on the calendar too, but the effect marks just the day won a moment
    // ago.
    EXPECT_EQ(effects(), std::vector<std::string>{std::to_string(today.day)});
    EXPECT_FALSE(player.Element("toast/awards").active());

    // With the first won as well, today's second win completes the month.
    player.fake.prefs.DeleteKey(DailyRecordKeys(today.year, today.month, today.day).progress);
    // Today's record was removed so the day can be won afresh. With the 1st now won, today is the
    // last day missing.
    won(1);
    winToday();
    EXPECT_TRUE(player.Element("dialog/winDailyMonth").active());
    EXPECT_FALSE(player.Element("dialog/winDaily").active());
    // The month's dialog takes the place of the daily one and comes without confetti.
    EXPECT_FALSE(player.Element("dialog/confetti").active());
    const std::string label = player.Element("dialog/winDailyMonth/label").text();
    // The label is made from a text with a placeholder, which must have been filled in.
    EXPECT_EQ(label.find("{X}"), std::string::npos) << label;
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(player.Element("dialog/winDailyMonth/trophy").sprite(), "trophy");
    player.Invoke("InfoOverlayManager.WinDailyContinueButton");
    // The daily continue button does not leave the month's dialog; the action for the awards page
    // does.
    EXPECT_TRUE(ui().IsInGame());
    player.Invoke("GameUI.GoWinMonthToAwards");
    // Kept short on purpose: the page must be open by now while the trophy's fade is still under
    // way, so its alpha is below 1.
    player.Run(0.2);
    EXPECT_TRUE(player.Element("toast/awards").active());
    EXPECT_TRUE(player.Element("awards/collection").active());
    // The month's trophy, on the newest row, fades in from nothing.
    EXPECT_EQ(player.Element("awards/collection/row/0/tile/0/month").text(), MonthKey(today.month));
    EXPECT_LT(player.Element("awards/collection/row/0/tile/0/gold").alpha(), 1.0f);
}

TEST_F(ResultsTest, EventWinIsReportedWithItsLevelAndPaysNothingHere) {
    // Set before the game starts, as the win's event name joins this string and the level:
    // EVENT_SPRING and 3.
    ui().session.EventString = "EVENT_SPRING";
    const int coins = player.economy().Coins();
    player.Invoke("GameUI.NewEventGame", "3");
    player.FirstTap();
    player.ClearBoard();
    EXPECT_TRUE(Sent("EventGame:Won:EVENT_SPRING:3"));
    EXPECT_EQ(player.economy().Coins(), coins);
    // An event win must not be counted among the standard wins either.
    EXPECT_EQ(player.stats().easyGamesWon, 0);
}

}  // namespace
}  // namespace sapper::testing
