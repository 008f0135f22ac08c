// The events page in a whole scene: what an announcement keeps or wipes, which level the ladder
// lets the player press, the end stamp, the countdown past the end, and no event at all.
#include "calendar/event_manager.h"

#include <gtest/gtest.h>

#include "board/progress_record.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Each test seeds the fake clock, preferences and remote configuration, starts a scene on them,
// then reads the outcome from stored keys, from `events()` and from the elements' text. An
// announcement takes effect at the next `StartScene`, so everything the start should see has to be
// in place before that call. Records written after the start are picked up by a later `Initialise`
// or another start. Levels count from 1 in `Record` and `CurrentLevel`, but from 0 in `Day`, in
// the button arguments and in element paths, so level 5 is button "4".
class EventPage : public SceneTest {
  protected:
    // Stamps and countdowns below are worked out from this time: a stamp made now reads
    // "2026-12-20T10:00:00", and an end at 12:30 the same day is two whole hours away.
    void SetUp() override { fake.clock.Set({.year = 2026, .month = 12, .day = 20, .hour = 10}); }
    void Announce(const std::string& endDate) {
        fake.remoteConfig.bools["EventStarted"] = true;
        fake.remoteConfig.strings["EndDate"] = endDate;
        fake.remoteConfig.strings["Event"] = "TripToIreland";
    }
    // The level's record at that completion.
    void Record(int level, int completion) {
        // Only the completion varies between records: 100 counts as cleared, anything lower leaves
        // the level still to be played.
        const ProgressRecord record{.gameType = "event",
                                    .boardHeight = 9,
                                    .boardWidth = 9,
                                    .mineCount = 10,
                                    .firstClickPending = false,
                                    .playTime = 5000,
                                    .completion = completion};
        fake.prefs.SetString(EventRecordKeys(level).progress, WriteProgressRecord(record));
    }
    // The same event as the last run announced.
    void AnnounceAgain(const std::string& endDate) {
        // With the stored end date equal to the announced one, the next start keeps the records a
        // test has already written. After a plain `Announce` with a different stored date, that
        // start would delete them.
        Announce(endDate);
        fake.prefs.SetString("endDateKey", endDate);
    }
    EventManager& events() { return ui->events; }
};

TEST_F(EventPage, TheSameEndDateKeepsProgressAndANewOneStartsTheEventClean) {
    // The first start stores this end date, which is why the records are written after it and not
    // before.
    Announce("20261231T23:59:59Z");
    StartScene();
    Record(1, 100);
    Record(2, 40);
    // These values differ from what a new event leaves (4 fails against 0, notify 0 against 1), so
    // keeping and wiping cannot be mistaken for each other.
    fake.prefs.SetString("EventEndDate", "2026-12-01T09:00:00");
    fake.prefs.SetInt("EventFails", 4);
    fake.prefs.SetInt("EventNotify", 0);
    fake.prefs.SetString(EventRecordKeys(2).board, "saved board");

    // The configuration is unchanged, so this start finds the date it stored last time and leaves
    // everything alone. Level 1 is at 100 and level 2 at 40, which makes 2 the current level.
    StartScene();
    EXPECT_TRUE(fake.prefs.HasKey(EventRecordKeys(2).progress));
    EXPECT_EQ(fake.prefs.GetInt("EventFails"), 4);
    EXPECT_EQ(fake.prefs.GetInt("EventNotify"), 0);
    EXPECT_EQ(events().CurrentLevel(), 2);

    // A different end date alone makes it a new event, even with the same theme.
    Announce("20270107T12:00:00Z");
    StartScene();
    EXPECT_FALSE(fake.prefs.HasKey(EventRecordKeys(1).progress));
    EXPECT_FALSE(fake.prefs.HasKey(EventRecordKeys(2).progress));
    // The wipe takes the progress keys and leaves the saved board. With its progress gone, level 2
    // no longer counts as started and the ladder is back at level 1.
    EXPECT_EQ(fake.prefs.GetString(EventRecordKeys(2).board), "saved board");
    EXPECT_FALSE(fake.prefs.HasKey("EventEndDate"));
    EXPECT_EQ(fake.prefs.GetInt("EventFails"), 0);
    EXPECT_EQ(fake.prefs.GetInt("EventNotify"), 1);
    EXPECT_EQ(fake.prefs.GetString("endDateKey"), "20270107T12:00:00Z");
    EXPECT_EQ(fake.prefs.GetString("EventStartDate"), "2026-12-20T10:00:00");
    EXPECT_EQ(events().CurrentLevel(), 1);
}

TEST_F(EventPage, OnlyTheLowestUnclearedLevelPlaysAndAStartedOneAsksFirst) {
    // The records are seeded before the only start, so the stored date has to match or they would
    // be gone by the time the ladder is laid out.
    AnnounceAgain("20261231T23:59:59Z");
    for (int level = 1; level <= 4; ++level) Record(level, 100);
    Record(5, 30);
    StartScene();
    EXPECT_EQ(events().CurrentLevel(), 5);
    EXPECT_EQ(events().Day(3).eventDayState, EventDayState::Complete);
    EXPECT_EQ(events().Day(4).eventDayState, EventDayState::Unlocked);
    EXPECT_EQ(events().Day(5).eventDayState, EventDayState::Locked);
    // The ring shows the completion as a fraction: 30 gives 0.3.
    EXPECT_FLOAT_EQ(player.Element("event/level/4/ring").fill(), 0.3f);
    EXPECT_TRUE(player.Element("event/level/4/current").active());

    // A locked level and a cleared one do nothing but name themselves on the game's panel.
    for (const char* index : {"5", "0"}) {
        // Index "5" is level 6, still locked, and "0" is level 1, already cleared. The order
        // matters for the label read after the loop, which keeps the last name written.
        Invoke("EventManager.ButtonPressed", index);
        Run(0.1);
        EXPECT_FALSE(ui->IsInGame()) << index;
        EXPECT_FALSE(player.Element("dialog/eventPlayRestart").active()) << index;
    }
    EXPECT_EQ(player.Element("game/topbar/timeEvent/level").text(), "1");

    // Level 5 has a record at 30, so the press asks whether to continue or restart and does not go
    // straight into the game.
    Invoke("EventManager.ButtonPressed", "4");
    EXPECT_TRUE(player.Element("dialog/eventPlayRestart").active());
    EXPECT_EQ(player.Element("dialog/eventPlayRestart/level").text(), "Level 5");
    // The window ignores presses until it has finished opening, so the cancel has to wait for it.
    player.WaitForDialog();
    Invoke("EventManager.CancelPlayRestart");
    // The small margin on top of the exit time makes sure the closing has ended before the window
    // is checked.
    Run(DialogManager::kExitDuration + 0.05);
    EXPECT_FALSE(ui->IsInGame());
    EXPECT_FALSE(player.Element("dialog/window").active());
    Invoke("EventManager.ButtonPressed", "4");
    // This press comes while the window is still opening and is ignored; the same press after the
    // wait starts the level.
    Invoke("EventManager.RestartButton");
    EXPECT_FALSE(ui->IsInGame()) << "not before the window takes touches";
    player.WaitForDialog();
    Invoke("EventManager.RestartButton");
    Run(DialogManager::kExitDuration + 0.05);
    EXPECT_TRUE(ui->IsInGame());
    EXPECT_EQ(ui->session.currentEventLevel, 5);
    EXPECT_FALSE(player.Element("dialog/eventPlayRestart").active());
}

TEST_F(EventPage, TheEndIsStampedOnlyByTheFirstClearOfTheLastLevel) {
    AnnounceAgain("20261231T23:59:59Z");
    for (int level = 1; level <= 14; ++level) Record(level, 100);
    // The stamp is a day older than the clock, so overwriting it would show.
    fake.prefs.SetString("EventEndDate", "2026-12-19T08:00:00");
    StartScene();
    ASSERT_EQ(events().CurrentLevel(), 15);
    // Level 15 is the current one and its win panel is what stamps the end. A stamp already there
    // is kept; once it is deleted, the same call writes the clock's time.
    events().SetupWinPanel();
    EXPECT_EQ(fake.prefs.GetString("EventEndDate"), "2026-12-19T08:00:00");
    fake.prefs.DeleteKey("EventEndDate");
    events().SetupWinPanel();
    EXPECT_EQ(fake.prefs.GetString("EventEndDate"), "2026-12-20T10:00:00");
}

TEST_F(EventPage, AMedalLaidOutTwiceBeforeItsPageShowsIsPaidOnce) {
    AnnounceAgain("20261231T23:59:59Z");
    for (int level = 1; level <= 4; ++level) Record(level, 100);
    StartScene();
    ASSERT_EQ(events().CurrentLevel(), 5);
    const int coins = player.economy().Coins();
    // The win panel is set up while level 5 is still current. Recording the 100 first would move
    // the ladder on to level 6.
    events().SetupWinPanel();
    Record(5, 100);
    // Both layouts fall within the medal delay, before anything is paid, so a payment queued by
    // each of them would show as double the coins and a medal count of 2.
    events().Initialise();
    events().Initialise();
    Run(EventManager::kMedalDelay + 0.1);
    // One bronze medal is worth 500 coins times the earnings multiplier; the balance was read
    // before the win, so the difference is the payment alone.
    EXPECT_EQ(player.economy().Coins() - coins, 500 * player.economy().earningsMultiplier);
    EXPECT_EQ(fake.prefs.GetInt("EventBronzeMedals"), 1);
    EXPECT_EQ(player.Element("event/medal/title").text(), "Bronze medal!");
}

TEST_F(EventPage, TheMedalPagesOfferOpensTheWheelOnlyWhileThePageShowsIt) {
    AnnounceAgain("20261231T23:59:59Z");
    for (int level = 1; level <= 4; ++level) Record(level, 100);
    fake.publisher.videoAvailable = true;
    StartScene();
    events().SetupWinPanel();
    Record(5, 100);
    events().Initialise();
    // The wait is longer than the payment alone needs, because here the medal page itself must be
    // showing.
    Run(EventManager::kMedalDelay + 0.6);
    ASSERT_TRUE(player.Element("page/medal").active());
    EXPECT_TRUE(player.Element("event/win/rewardButton").active());
    EXPECT_EQ(player.Element("event/win/multiplier").text(), "x2 Coins");
    // Once the page has been left and had a second to go, the same action that opens the wheel
    // further down does nothing.
    Invoke("GameUI.GoMedalToHome");
    Run(1.0);
    Invoke("DialogManager.ShowSpinWheel");
    EXPECT_FALSE(player.Element("spinWheel/panel").active()) << "the page has gone";

    // The silver level next, its offer taken while its page shows.
    for (int level = 6; level <= 9; ++level) Record(level, 100);
    // Laying out again reads the new records and moves the ladder to level 10, which has to be
    // current before its win panel is set up.
    events().Initialise();
    ASSERT_EQ(events().CurrentLevel(), 10);
    events().SetupWinPanel();
    Record(10, 100);
    events().Initialise();
    Run(EventManager::kMedalDelay + 0.6);
    ASSERT_TRUE(player.Element("event/win/rewardButton").active());
    Invoke("DialogManager.ShowSpinWheel");
    EXPECT_TRUE(player.Element("spinWheel/panel").active());
    // Taking the offer removes both the button and the spacer beside it from the page.
    EXPECT_FALSE(player.Element("event/win/rewardButton").active());
    EXPECT_FALSE(player.Element("event/win/rewardSpacer").active());
}

TEST_F(EventPage, AStampThatDoesNotReadShowsNoDurationRatherThanAWrongOne) {
    Announce("20261231T23:59:59Z");
    StartScene();
    // The day-first form does not read as a stamp, so there is no start to measure from and the
    // text stays empty.
    fake.prefs.SetString("EventStartDate", "20.12.2026 10:00:00");
    fake.prefs.SetString("EventEndDate", "2026-12-22T11:00:00");
    events().eventCompleteManager.Show(true);
    EXPECT_EQ(player.Element("event/complete/duration").text(), "");
    fake.prefs.SetString("EventStartDate", "2026-12-20T10:00:00");
    // The stamps are read at each `Show`, so no new start is needed. From the 20th at 10:00 to the
    // 22nd at 11:00 is 49 hours, hence "2d 1h".
    events().eventCompleteManager.Show(true);
    EXPECT_EQ(player.Element("event/complete/duration").text(), "2d 1h");
}

TEST_F(EventPage, PastTheEndTheCountdownsReadZeroAndTheLevelsStillPlay) {
    // The end is taken as local time despite its Z: from 10:00 to 12:30 is two and a half hours,
    // and only the whole ones are shown.
    Announce("20261220T12:30:00Z");
    StartScene();
    Run(0.1);
    EXPECT_EQ(player.Element("event/timeUntil").text(), "0d 2h");
    EXPECT_EQ(player.Element("home/event/countdown").text(), "0d 2h");
    // Midnight is eleven and a half hours past the end; the negative remainder reads as zero.
    fake.clock.Set({.year = 2026, .month = 12, .day = 21});
    Run(0.1);
    EXPECT_EQ(player.Element("event/timeUntil").text(), "0d 0h");
    EXPECT_EQ(player.Element("home/event/countdown").text(), "0d 0h");
    // Level 1 has no record, so it starts at once without the continue-or-restart question.
    Invoke("EventManager.ButtonPressed", "0");
    Run(0.1);
    EXPECT_TRUE(ui->IsInGame());
}

TEST_F(EventPage, WithoutAnEventTheDefaultPanelShowsAndNoWelcomeIsOffered) {
    StartScene();
    Run(0.1);
    EXPECT_TRUE(player.Element("event/default").active());
    EXPECT_FALSE(player.Element("event/header").active());
    // Without an event the countdown is empty, unlike the "0d 0h" of an event that has ended.
    EXPECT_EQ(player.Element("event/timeUntil").text(), "");
    Invoke("Tabs.EventTab");
    EXPECT_FALSE(player.Element("dialog/eventWelcome").active());
    // Opening the tab must not mark the welcome as seen when none was shown.
    EXPECT_FALSE(fake.prefs.HasKey("EventWelcomeSeen"));
    EXPECT_FALSE(fake.prefs.HasKey("endDateKey"));
}

TEST_F(EventPage, TheWinPanelsRaysTurnOppositeWaysWhileItShows) {
    Announce("20261231T23:59:59Z");
    StartScene();
    // With no records the current level is 1, which the congratulation text names; the medal
    // picture follows the announced theme.
    events().SetupWinPanel();
    ui->navigator.Go("trans_game_winevent");
    Run(2.0);
    // Twenty degrees in two seconds is ten degrees a second, one ray each way. The tolerance of
    // half a degree allows for about three frames.
    EXPECT_NEAR(player.Element("event/win/rays/0").rotation(), -20.0f, 0.5f);
    EXPECT_NEAR(player.Element("event/win/rays/1").rotation(), 20.0f, 0.5f);
    EXPECT_EQ(player.Element("event/win/congrats").text(), "Level 1 cleared!");
    EXPECT_EQ(player.Element("event/win/medal").sprite(), "event_icon_ireland");
}

}  // namespace
}  // namespace sapper::testing
