// Screen navigation: the home row and its tabs, the swipe, the badges, the toasts over a game,
// the way back from a daily game, the click shield and the platform's step back, the dimmed top
// buttons, the board refresh and the objects woken at load.
#include "flow/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "platform/preferences_store.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

// Starts the scene on the home page, lets it settle and then checks each navigation action by what
// is on screen afterwards. The three pages lie side by side in one row: the row rests at 0 for
// home, at 1080 for the calendar and at -1080 for the events. Actions start slides, fades and
// shields that finish as Run moves time on, so the length of each Run decides whether a test looks
// at the middle of a movement or at its end. An action invoked too early may be refused, which
// several tests rely on.
class NavigationTest : public testing::SceneTest {
  protected:
    void SetUp() override {
        // No video is ready, so neither the daily bonus nor the free-coins offer joins the screen.
        fake.publisher.videoAvailable = false;
        StartScene();
        Run(0.5);
        // Drops the sounds of the start, so that a test's first look finds only those it caused.
        Sounds();
    }
    // Each call returns the sounds since the one before, so an empty list means silence since the
    // last check and not since the start.
    std::vector<std::string> Sounds() { return fake.audio.played.TakeSinceLast(); }
    std::vector<std::string> Screen() { return scene->Instance<Navigation>()->ShownPanels(); }
    bool Shows(const std::string& path) {
        const std::vector<std::string> shown = Screen();
        return std::find(shown.begin(), shown.end(), path) != shown.end();
    }
    float RowX() { return ui->homeRow.row.position().x; }
    float Alpha(const char* path) { return scene->elements().Find(path)->alpha(); }
    // Keeps the registry's order, so that lists taken at two moments can be compared directly.
    std::vector<std::string> Inactive() {
        std::vector<std::string> paths;
        for (const std::string& path : scene->elements().Paths()) {
            if (!scene->elements().Find(path)->active()) paths.push_back(path);
        }
        return paths;
    }
};

TEST_F(NavigationTest, ATabSlidesTheRowThereOnceAndTheCurrentTabDoesNothing) {
    Invoke("Tabs.HomeTab");
    Run(0.5);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Screen(), (std::vector<std::string>{"home/panel", "home/page/home", "tabs"}));

    Invoke("Tabs.DailyTab");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MenuSwipeSFX"});
    Run(0.1);
    // A tenth of a second in, the row must be strictly between the two pages: it slides and does
    // not jump.
    EXPECT_GT(RowX(), 0.0f);
    EXPECT_LT(RowX(), 1080.0f);
    Run(1.0);
    // The slide ends exactly on the page, the highlight under its tab.
    EXPECT_EQ(RowX(), 1080.0f);
    EXPECT_FALSE(ui->homeRow.IsSliding());
    // The highlight moves against the row: at 0 for the daily tab while the row is at 1080, at 720
    // for the event tab while the row is at -1080.
    EXPECT_EQ(ui->tabs.highlight.position().x, 0.0f);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"home/panel", "home/page/calendar", "tabs"}));

    Invoke("Tabs.DailyTab");
    Run(0.5);
    EXPECT_TRUE(Sounds().empty());
    // From one end of the row to the other in a single slide, which also has to land within the
    // second.
    Invoke("Tabs.EventTab");
    Run(1.0);
    EXPECT_EQ(RowX(), -1080.0f);
    EXPECT_EQ(ui->tabs.highlight.position().x, 720.0f);
}

// Once a slide has landed nothing on the home screen changes, so the window draws nothing; only
// the rays behind the calendar's trophy keep turning while its page shows.
TEST_F(NavigationTest, AHomeScreenAtRestChangesNoElement) {
    for (const char* tab : {"Tabs.HomeTab", "Tabs.DailyTab", "Tabs.EventTab"}) {
        Invoke(tab);
        Run(2.0);
        // Forgets what the slide changed. The single frame of 1/60 s that follows is then the only
        // source of changes.
        scene->elements().TakeDirty();
        Run(1.0 / 60);
        std::vector<std::string> changed;
        for (const ui::Element* e : scene->elements().TakeDirty()) {
            if (e && !e->path().starts_with("calendar/godray")) changed.push_back(e->path());
        }
        EXPECT_TRUE(changed.empty()) << tab << ": " << ::testing::PrintToString(changed);
    }
}

TEST_F(NavigationTest, ASwipePastAFifthOfThePageMovesToItsNeighbourAndAShorterOneSpringsBack) {
    struct Case {
        const char* startTab;
        double fraction;  // of the screen width, positive to the right
        float rowX;
    };
    // With pages 1080 wide the threshold is 216: a drag of 0.3 is 324 and turns the page, one of
    // 0.15 is 162 and springs back. The calendar dragged right and the events dragged left have no
    // neighbour on that side, so even 0.3 returns them to their place.
    const Case cases[] = {
        {"Tabs.HomeTab", 0.3, 1080.0f},   {"Tabs.HomeTab", 0.15, 0.0f},
        {"Tabs.HomeTab", -0.3, -1080.0f}, {"Tabs.HomeTab", -0.15, 0.0f},
        {"Tabs.DailyTab", -0.3, 0.0f},    {"Tabs.DailyTab", 0.3, 1080.0f},
        {"Tabs.EventTab", 0.3, 0.0f},     {"Tabs.EventTab", -0.3, -1080.0f},
    };
    for (const Case& c : cases) {
        Invoke(c.startTab);
        // The row must be at rest on the starting page before the swipe, or the result would
        // depend on the case before.
        Run(1.0);
        Invoke("Tabs.Swipe", std::to_string(c.fraction));
        Run(1.0);
        EXPECT_EQ(RowX(), c.rowX) << c.startTab << " swiped by " << c.fraction;
    }
}

TEST_F(NavigationTest, EnteringATabAcknowledgesOnlyTodaysDailyBadgeAndTheEventBadge) {
    const int today = fake.clock.Now().day;
    // The stored number is a day of the month, and the badge shows only while it equals today. On
    // the 7th an 8 leaves it down, a 7 raises it, and entering the tab turns that 7 into -7, which
    // marks it as seen.
    fake.prefs.SetInt("DailyNotify", today + 1);
    fake.prefs.SetInt("EventNotify", 1);
    ui->tabs.RefreshBadges();
    EXPECT_FALSE(ui->tabs.dailyBadge.active());
    EXPECT_TRUE(ui->tabs.eventsBadge.active());

    // The tab takes down no other day's badge; the calendar, laid out as the tab is entered,
    // raises today's in its place.
    Invoke("Tabs.DailyTab");
    EXPECT_NE(fake.prefs.GetInt("DailyNotify"), -(today + 1));
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), today);
    // Besides clearing its own badge, this leaves the daily tab, so that the DailyTab below is a
    // real entry and not a tap on the current tab.
    Invoke("Tabs.EventTab");
    EXPECT_FALSE(ui->tabs.eventsBadge.active());
    EXPECT_EQ(fake.prefs.GetInt("EventNotify"), 0);

    fake.prefs.SetInt("DailyNotify", today);
    ui->tabs.RefreshBadges();
    EXPECT_TRUE(ui->tabs.dailyBadge.active());
    Invoke("Tabs.DailyTab");
    EXPECT_FALSE(ui->tabs.dailyBadge.active());
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), -today);
}

TEST_F(NavigationTest, LeavingADailyGameReturnsToTheCalendarPage) {
    // Started while the home page is current, so the calendar found on return follows from the
    // kind of game and not from the page it was left on.
    Invoke("GameUI.NewDailyGame");
    Run(1.0);
    EXPECT_TRUE(ui->IsInGame());
    EXPECT_EQ(Screen(), std::vector<std::string>{"game/panel"});
    Invoke("GameUI.GoGameToMenu");
    Run(1.0);
    EXPECT_FALSE(ui->IsInGame());
    EXPECT_EQ(ui->tabs.current(), HomePage::daily);
    EXPECT_EQ(RowX(), 1080.0f);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"home/panel", "home/page/calendar", "tabs"}));

    // A standard game leaves for the home page.
    Invoke("GameUI.TapToStart");
    Run(1.0);
    Invoke("GameUI.GoGameToMenu");
    Run(1.0);
    EXPECT_EQ(ui->tabs.current(), HomePage::home);
    EXPECT_EQ(RowX(), 0.0f);
}

TEST_F(NavigationTest, EachWayBackFromAResultLandsOnItsPage) {
    const struct {
        const char* way;
        HomePage page;
        std::vector<std::string> screen;
        // A dialog's button, taken only while that dialog takes touches.
        bool needsItsDialog = false;
    } ways[] = {
        {"GameUI.GoWinStandardToHome", HomePage::home, {"home/panel", "home/page/home", "tabs"}},
        {"GameUI.GoDialogToHome", HomePage::home, {"home/panel", "home/page/home", "tabs"}},
        {"GameUI.GoWinDailyToCalendar",
         HomePage::daily,
         {"home/panel", "home/page/calendar", "tabs"}},
        {"GameUI.GoWinMonthToAwards",
         HomePage::daily,
         {"home/panel", "home/page/calendar", "tabs", "toast/layer", "toast/awards"},
         true},
        {"GameUI.GoWinEventToEvents", HomePage::events, {"home/panel", "home/page/events", "tabs"}},
    };
    for (const auto& w : ways) {
        // Every way starts from a daily game, even those to the home or events page: the way taken
        // decides the page, not the type of the game.
        Invoke("GameUI.NewDailyGame");
        Run(1.0);
        DialogManager& dialogs = ui->dialogs();
        Invoke(w.way);
        if (w.needsItsDialog) {
            // The call above was refused, since a dialog's button works only on its open dialog.
            // The game is still on, ready for the next two tries.
            EXPECT_TRUE(ui->IsInGame()) << "without its dialog";
            dialogs.Open(dialogs.winDailyMonth);
            Invoke(w.way);
            EXPECT_TRUE(ui->IsInGame()) << "while its dialog pops open";
            // Just past the time in which an opening dialog takes no touches; the same button now
            // works.
            Run(DialogManager::kShowShield + 0.05);
            Invoke(w.way);
        }
        Run(1.0);
        EXPECT_FALSE(ui->IsInGame()) << w.way;
        EXPECT_EQ(ui->tabs.current(), w.page) << w.way;
        EXPECT_EQ(Screen(), w.screen) << w.way;
        // The awards toast would otherwise stay over the home screen and turn up in the next way's
        // list of panels.
        if (Shows("toast/awards")) Invoke("GameUI.GoAwardsToHome");
        Run(0.5);
    }
}

TEST_F(NavigationTest, ToastsOverAGameHoldItsClockUntilTheyClose) {
    Invoke("GameUI.TapToStart");
    Run(1.0);
    // Set directly, this makes the game count as begun without a tile being tapped.
    gm->IsFirstClick = false;
    for (const char* open : {"GameUI.GoGameToSettings", "GameUI.GoHomeToShop"}) {
        Invoke(open);
        // The pause holds from the moment of the action and does not wait for the toast to arrive;
        // closing it likewise releases the pause at once.
        EXPECT_TRUE(gm->IsPause) << open;
        // Back is ignored while the toast is sliding in, so it has to have arrived before it can
        // be closed.
        Run(0.5);
        Invoke("Navigation.Back");
        EXPECT_FALSE(gm->IsPause) << open;
        EXPECT_FALSE(gm->settingsActive) << open;
        Run(0.5);
        EXPECT_EQ(Screen(), std::vector<std::string>{"game/panel"}) << open;
    }
}

TEST_F(NavigationTest, AToastOpenedAgainWhileItLeavesStaysOpen) {
    Invoke("GameUI.GoHomeToStats");
    Run(0.5);
    Invoke("GameUI.GoStatsToHome");
    // Caught on its way out. The end of that first leave must not hide the toast that has been
    // opened again meanwhile, so the check comes long after both slides.
    Run(0.1);
    Invoke("GameUI.GoHomeToStats");
    Run(1.0);
    EXPECT_TRUE(Shows("toast/stats"));
    EXPECT_EQ(ui->tabs.current(), HomePage::home);
}

// One layer goes at a time: first the toast, then the game, then the events page. On the home page
// the last step back changes nothing.
TEST_F(NavigationTest, BackStepsOutOfWhatIsTopmostAndStopsAtTheHomePage) {
    Invoke("GameUI.TapToStart");
    Run(1.0);
    Invoke("GameUI.GoHomeToStats");
    Run(0.5);
    Invoke("Navigation.Back");
    Run(0.5);
    EXPECT_EQ(Screen(), std::vector<std::string>{"game/panel"});
    Invoke("Navigation.Back");
    Run(1.0);
    EXPECT_FALSE(ui->IsInGame());
    Invoke("Tabs.EventTab");
    Run(1.0);
    Invoke("Navigation.Back");
    Run(1.0);
    EXPECT_EQ(RowX(), 0.0f);
    Invoke("Navigation.Back");
    Run(1.0);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"home/panel", "home/page/home", "tabs"}));
}

TEST_F(NavigationTest, EachClickShieldCallLowersItOnItsOwnTime) {
    Run(1.0);
    ASSERT_FALSE(ui->clickShield.active());
    Invoke("GameUI.ClickShield", "0.5");
    Run(0.3);
    Invoke("GameUI.ClickShield", "0.5");
    // Now at 0.55 s. The first call lowers the shield at 0.5 s, although the second, made at 0.3
    // s, would have held it until 0.8 s: a later call does not extend an earlier one.
    Run(0.25);
    EXPECT_FALSE(ui->clickShield.active());
    Invoke("GameUI.ClickShield", "0.5");
    EXPECT_TRUE(ui->clickShield.active());
    // Input is shielded: back does nothing.
    Invoke("Tabs.DailyTab");
    Invoke("Navigation.Back");
    EXPECT_EQ(ui->tabs.current(), HomePage::daily);
}

// While a toast slides in a tap could land on what it is about to cover, or close it half-way.
TEST_F(NavigationTest, AToastSlidingInShieldsInputForItsSlide) {
    for (const char* open : {"GameUI.GoHomeToSettings", "GameUI.GoHomeToStats",
                             "GameUI.GoHomeToShop", "GameUI.GoHomeToAwards"}) {
        // Time for the previous toast to leave and its shield to drop, so that each round starts
        // from the same screen.
        Run(1.0);
        ASSERT_FALSE(ui->clickShield.active()) << open;
        const std::vector<std::string> before = Screen();
        Invoke(open);
        Run(0.2);
        EXPECT_TRUE(ui->clickShield.active()) << open;
        // Made at 0.2 s, under the shield, and to be ignored. The shield is still up at 0.35 s and
        // down by 0.45 s, and only then does the same step close the toast.
        Invoke("Navigation.Back");
        Run(0.15);
        EXPECT_TRUE(ui->clickShield.active()) << open;
        Run(0.1);
        EXPECT_FALSE(ui->clickShield.active()) << open;
        EXPECT_NE(Screen(), before) << open << " closed while it slid in";
        Invoke("Navigation.Back");
        Run(1.0);
        EXPECT_EQ(Screen(), before) << open;
    }
}

// The back, settings and smiley buttons dim under what covers the game, and come back with it.
TEST_F(NavigationTest, TheTopButtonsDimUnderTheNewGameScreenAndTheContinueDialog) {
    const struct {
        const char* open;
        const char* close;
    } covers[] = {
        {"GameUI.GoGameToNewGame", "GameUI.CancelGame"},
        {"Board.HintButton", "GameUI.GoContinueDialogToGame"},
    };
    const char* buttons[] = {"game/button/back", "game/button/settings", "game/topbar/smiley"};
    Invoke("GameUI.TapToStart");
    Run(1.0);
    // The hint button opens the continue dialog while the first tap is still to come, so no tile
    // may be tapped before or within the loop.
    ASSERT_TRUE(gm->IsFirstClick);
    for (const auto& c : covers) {
        Invoke(c.open);
        Run(0.5);
        for (const char* b : buttons) EXPECT_EQ(Alpha(b), 0.5f) << c.open << " " << b;
        Invoke(c.close);
        Run(0.5);
        for (const char* b : buttons) EXPECT_EQ(Alpha(b), 1.0f) << c.close << " " << b;
        EXPECT_EQ(Screen(), std::vector<std::string>{"game/panel"}) << c.close;
    }
}

TEST_F(NavigationTest, BoardRefreshFadesBoardAndBarTogetherAndTheBoardBackOverHome) {
    Invoke("GameUI.TapToStart");
    Run(1.0);
    Invoke("GameUI.BoardRefresh");
    Run(0.1);
    const float half = Alpha("game/board/frame");
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // Exactly equal in the middle of the fade: the board and the bar have to move in step, not
    // merely end alike.
    EXPECT_EQ(Alpha("game/bottomBar"), half);
    EXPECT_TRUE(ui->gamePanel.active());
    // Out: the bars hidden, home set up under the board.
    Run(0.2);
    EXPECT_EQ(Alpha("game/board/frame"), 0.0f);
    EXPECT_FALSE(ui->gamePanel.active());
    EXPECT_TRUE(ui->homePanel.active());
    // At 0.35 s the board is still held invisible while home stands ready beneath it. By 0.5 s it
    // is fading in, and by 1 s it is whole.
    Run(0.05);
    EXPECT_EQ(Alpha("game/board/frame"), 0.0f);
    Run(0.15);
    EXPECT_GT(Alpha("game/board/frame"), 0.0f);
    Run(0.5);
    EXPECT_EQ(Alpha("game/board/frame"), 1.0f);
    // The next game shows its bar whole.
    EXPECT_EQ(Alpha("game/bottomBar"), 1.0f);
    EXPECT_FALSE(fake.log.Contains("no element"));
}

TEST_F(NavigationTest, StartObjectLoadWakesEveryInactiveElementForAMoment) {
    Run(1.0);
    const std::vector<std::string> inactive = Inactive();
    // With nothing inactive to begin with, the checks below would pass without showing anything.
    ASSERT_FALSE(inactive.empty());
    Invoke("GameUI.StartObjectLoad");
    EXPECT_TRUE(Inactive().empty());
    Run(0.15);
    // The same list as before: what was woken is asleep again, and nothing that was active has
    // been put to sleep with it.
    EXPECT_EQ(Inactive(), inactive);
}

}  // namespace
}  // namespace sapper
