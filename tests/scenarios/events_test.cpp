// Whole events: one played from its welcome to gold with a level lost on the way, and the next
// event, which starts clean.
#include <gtest/gtest.h>

#include <algorithm>

#include "calendar/event_manager.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Plays event levels through the actions the screens would send, against a fake store, clock and
// remote configuration. Announce sets up the event that the next Launch picks up, LaterBy moves
// the clock, and WinCurrentLevel takes a level from its button past the panels that follow a win.
// One player and its store last through a test, so a second Launch meets what the first left
// behind. Buttons and Day count levels from 0, while CurrentLevel and the sent event names count
// from 1.
constexpr std::int64_t kHourMs = 3'600'000;

class EventScenario : public ::testing::Test {
  protected:
    // Call it before Launch, which is where a changed event takes effect. The theme reappears in
    // capitals in the sent names, WildWest as EVENT_WILDWEST.
    void Announce(const std::string& endDate, const std::string& theme) {
        fake.remoteConfig.bools["EventStarted"] = true;
        fake.remoteConfig.strings["EndDate"] = endDate;
        fake.remoteConfig.strings["Event"] = theme;
    }
    EventManager& events() { return player.ui().events; }
    // Moves the fake clock without running a frame, so hours can pass between levels without being
    // played.
    void LaterBy(std::int64_t ms) { fake.clock.SetLocalMs(fake.clock.LocalMs() + ms); }

    // Presses the current level and plays its board to a win, then leaves the win panel and,
    // after a medal level, the medal page.
    void WinCurrentLevel() {
        // Read before the win, because winning moves the event on to the next level and the medal
        // check below needs the one just played.
        const int index = events().currentButton;
        player.Invoke("EventManager.ButtonPressed", std::to_string(index));
        ASSERT_EQ(player.ui().mode().Kind(), GameKind::event);
        player.FirstTap();
        player.ClearBoard();
        player.WaitForEventWinPanel();
        ASSERT_TRUE(player.Element("page/eventWin").active()) << "level " << index + 1;
        player.Invoke("GameUI.WinEventContinueButton");
        player.Run(0.4);
        // A level whose ladder entry is not NA brings up the medal page after kMedalDelay; leaving
        // it here lets the next call start the same way after either kind of level.
        if (EventManager::kLadder[static_cast<std::size_t>(index)] != EventMedalKind::NA) {
            player.Run(EventManager::kMedalDelay);
            ASSERT_TRUE(player.Element("page/medal").active()) << "level " << index + 1;
            player.Invoke("GameUI.GoMedalToHome");
            player.Run(0.4);
        }
    }
    // Reading the names also empties the list, so a call counts what was sent since the previous
    // one, not since the launch.
    int Count(const std::string& name) {
        const auto names = player.EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    ScenePlayer player;
    // Declared after player because it binds to a member of it.
    FakePlatform& fake = player.fake;
};

TEST_F(EventScenario, FromWelcomeToGoldWithOneLostLevelAndThenANewEventStartsClean) {
    fake.clock.Set({.year = 2026, .month = 12, .day = 20, .hour = 10});
    Announce("20261231T23:59:59Z", "WildWest");
    player.Launch();
    player.Run(1.0 / 60);
    EXPECT_EQ(fake.prefs.GetInt("EventNotify"), 1);
    EXPECT_TRUE(player.Element("tabs/events/badge").active());
    EXPECT_FALSE(player.Element("event/default").active());
    // From 10:00 on the 20th to 23:59:59 on the 31st is 11 days and just under 14 hours; the part
    // hour is dropped.
    EXPECT_EQ(player.Element("home/event/countdown").text(), "11d 13h");

    player.Invoke("Tabs.EventTab");
    player.Run(0.5);
    EXPECT_TRUE(player.Element("dialog/eventWelcome").active());
    EXPECT_EQ(fake.prefs.GetInt("EventNotify"), 0);
    EXPECT_FALSE(player.Element("tabs/events/badge").active());
    player.Invoke("EventManager.HideWelcome");
    const int coinsBefore = player.economy().Coins();

    for (int level = 1; level <= 15; ++level) {
        LaterBy(2 * kHourMs);
        ASSERT_EQ(events().CurrentLevel(), level);
        if (level == 3) {
            // Lost once, then played again from a new board of the same level.
            player.Invoke("EventManager.ButtonPressed", "2");
            player.FirstTap();
            player.HitMine();
            player.WaitForLoseDialog();
            player.Invoke("GameUI.LoseEventNewGameButton");
            EXPECT_EQ(fake.prefs.GetInt("EventFails"), 1);
            player.FirstTap();
            player.ClearBoard();
            player.WaitForEventWinPanel();
            ASSERT_TRUE(player.Element("page/eventWin").active());
            player.Invoke("GameUI.WinEventContinueButton");
            player.Run(0.4);
            // Level 3 is already won at this point, so falling through to WinCurrentLevel would
            // play level 4 in its turn.
            continue;
        }
        WinCurrentLevel();
        // A failed ASSERT in the helper returns from the helper alone, so the loop has to stop the
        // test itself.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(Count("EventGame:Lost:EVENT_WILDWEST:3"), 1);
    EXPECT_EQ(player.economy().Coins() - coinsBefore,
              (500 + 1000 + 2000) * player.economy().earningsMultiplier);
    // A finished event leaves one medal in the store: the gold is not joined by a bronze or a
    // silver.
    EXPECT_EQ(fake.prefs.GetInt("EventBronzeMedals"), 0);
    EXPECT_EQ(fake.prefs.GetInt("EventSilverMedals"), 0);
    EXPECT_EQ(fake.prefs.GetInt("EventGoldMedals"), 1);

    // The completion dialog waits kCompleteDelay, so it is checked as closed first and then looked
    // for a tenth of a second past the delay.
    EXPECT_FALSE(player.Element("panel/eventDialog").active());
    player.Run(EventManager::kCompleteDelay + 0.1);
    EXPECT_TRUE(player.Element("panel/eventDialog").active());
    EXPECT_TRUE(player.Element("event/complete").active());
    EXPECT_EQ(Count("EventGame:Complete:EVENT_WILDWEST"), 1);
    // Thirty hours of levels from the first layout, plus the minutes of play.
    EXPECT_EQ(player.Element("event/complete/duration").text(), "1d 6h");
    EXPECT_EQ(player.Element("event/complete/fails").text(), "1");
    EXPECT_EQ(player.Element("event/complete/title").text(), "Wild West complete!");
    player.Invoke("EventManager.HideComplete");
    player.Run(0.4);
    EXPECT_FALSE(player.Element("panel/eventDialog").active());

    // The next event: another end date, another theme.
    LaterBy(30 * 24 * kHourMs);
    Announce("20270131T23:59:59Z", "SpringTime");
    player.Launch();
    // The new announcement clears the fails and the stored end date and raises the notice again,
    // while the gold medal below outlives its event.
    EXPECT_EQ(fake.prefs.GetInt("EventFails"), 0);
    EXPECT_FALSE(fake.prefs.HasKey("EventEndDate"));
    EXPECT_EQ(fake.prefs.GetInt("EventNotify"), 1);
    EXPECT_EQ(events().CurrentLevel(), 1);
    EXPECT_EQ(events().Day(1).eventDayState, EventDayState::Locked);
    EXPECT_EQ(fake.prefs.GetInt("EventGoldMedals"), 1);
    EXPECT_EQ(player.Element("event/header/name").text(), "Springtime");
    for (int level = 1; level <= 15; ++level) {
        LaterBy(kHourMs);
        WinCurrentLevel();
        if (HasFatalFailure()) return;
    }
    player.Run(EventManager::kCompleteDelay + 0.1);
    EXPECT_EQ(player.Element("event/complete/fails").text(), "0");
    // Fifteen steps of one hour, counted from the new event's own start and not from the first
    // one's.
    EXPECT_EQ(player.Element("event/complete/duration").text(), "0d 15h");
    EXPECT_EQ(fake.prefs.GetInt("EventGoldMedals"), 2);
}

TEST_F(EventScenario, ALossLookedAtOnTheBoardBeforeItIsLeftCountsOneFail) {
    Announce("20261231T23:59:59Z", "WildWest");
    player.Launch();
    player.Invoke("EventManager.ButtonPressed", "0");
    player.FirstTap();
    player.HitMine();
    player.WaitForLoseDialog();
    // Going to the board and back shows the lose dialog a second time, which must not add a second
    // fail or a second Lost event.
    player.Invoke("GameUI.GoLoseToViewBoard");
    player.Invoke("GameUI.GoViewBoardToContinue");
    player.WaitForDialog();
    player.Invoke("GameUI.LoseEventHomeButton");
    EXPECT_EQ(fake.prefs.GetInt("EventFails"), 1);
    EXPECT_EQ(Count("EventGame:Lost:EVENT_WILDWEST:1"), 1);
    // The lost level is open again, with no record.
    EXPECT_FALSE(fake.prefs.HasKey("EventProgressParams_1"));
    EXPECT_EQ(events().CurrentLevel(), 1);
    EXPECT_EQ(events().Day(0).eventDayState, EventDayState::Unlocked);
}

}  // namespace
}  // namespace sapper::testing
