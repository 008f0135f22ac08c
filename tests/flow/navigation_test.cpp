// Screen navigation: the home row and its tabs, the swipe, the badges, the toasts over a game,
// the way back from a daily game, the click shield and the platform's step back.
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

class NavigationTest : public testing::SceneTest {
  protected:
    void SetUp() override {
        // No video is ready, so neither the daily bonus nor the free-coins offer joins the screen.
        fake.publisher.videoAvailable = false;
        StartScene();
        Run(0.5);
        Sounds();
    }
    std::vector<std::string> Sounds() { return fake.audio.played.TakeSinceLast(); }
    std::vector<std::string> Screen() { return scene->Instance<Navigation>()->ShownPanels(); }
    bool Shows(const std::string& path) {
        const std::vector<std::string> shown = Screen();
        return std::find(shown.begin(), shown.end(), path) != shown.end();
    }
    float RowX() { return ui->homeRow.row.position().x; }
};

TEST_F(NavigationTest, ATabSlidesTheRowThereOnceAndTheCurrentTabDoesNothing) {
    Invoke("Tabs.HomeTab");
    Run(0.5);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(Screen(), (std::vector<std::string>{"home/panel", "home/page/home", "tabs"}));

    Invoke("Tabs.DailyTab");
    EXPECT_EQ(Sounds(), std::vector<std::string>{"MenuSwipeSFX"});
    Run(0.1);
    EXPECT_GT(RowX(), 0.0f);
    EXPECT_LT(RowX(), 1080.0f);
    Run(1.0);
    // The slide ends exactly on the page, the highlight under its tab.
    EXPECT_EQ(RowX(), 1080.0f);
    EXPECT_FALSE(ui->homeRow.IsSliding());
    EXPECT_EQ(ui->tabs.highlight.position().x, 0.0f);
    EXPECT_EQ(Screen(), (std::vector<std::string>{"home/panel", "home/page/calendar", "tabs"}));

    Invoke("Tabs.DailyTab");
    Run(0.5);
    EXPECT_TRUE(Sounds().empty());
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
    const Case cases[] = {
        {"Tabs.HomeTab", 0.3, 1080.0f},   {"Tabs.HomeTab", 0.15, 0.0f},
        {"Tabs.HomeTab", -0.3, -1080.0f}, {"Tabs.HomeTab", -0.15, 0.0f},
        {"Tabs.DailyTab", -0.3, 0.0f},    {"Tabs.DailyTab", 0.3, 1080.0f},
        {"Tabs.EventTab", 0.3, 0.0f},     {"Tabs.EventTab", -0.3, -1080.0f},
    };
    for (const Case& c : cases) {
        Invoke(c.startTab);
        Run(1.0);
        Invoke("Tabs.Swipe", std::to_string(c.fraction));
        Run(1.0);
        EXPECT_EQ(RowX(), c.rowX) << c.startTab << " swiped by " << c.fraction;
    }
}

TEST_F(NavigationTest, EnteringATabAcknowledgesOnlyTodaysDailyBadgeAndTheEventBadge) {
    const int today = fake.clock.Now().day;
    fake.prefs.SetInt("DailyNotify", today + 1);
    fake.prefs.SetInt("EventNotify", 1);
    ui->tabs.RefreshBadges();
    EXPECT_FALSE(ui->tabs.dailyBadge.active());
    EXPECT_TRUE(ui->tabs.eventsBadge.active());

    // Another day's number leaves the badge and the key as they are.
    Invoke("Tabs.DailyTab");
    EXPECT_EQ(fake.prefs.GetInt("DailyNotify"), today + 1);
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
    } ways[] = {
        {"GameUI.GoWinStandardToHome", HomePage::home, {"home/panel", "home/page/home", "tabs"}},
        {"GameUI.GoDialogToHome", HomePage::home, {"home/panel", "home/page/home", "tabs"}},
        {"GameUI.GoWinDailyToCalendar",
         HomePage::daily,
         {"home/panel", "home/page/calendar", "tabs"}},
        {"GameUI.GoWinMonthToAwards",
         HomePage::daily,
         {"home/panel", "home/page/calendar", "tabs", "toast/layer", "toast/awards"}},
        {"GameUI.GoWinEventToEvents", HomePage::events, {"home/panel", "home/page/events", "tabs"}},
    };
    for (const auto& w : ways) {
        Invoke("GameUI.NewDailyGame");
        Run(1.0);
        Invoke(w.way);
        Run(1.0);
        EXPECT_FALSE(ui->IsInGame()) << w.way;
        EXPECT_EQ(ui->tabs.current(), w.page) << w.way;
        EXPECT_EQ(Screen(), w.screen) << w.way;
        if (Shows("toast/awards")) Invoke("GameUI.GoAwardsToHome");
        Run(0.5);
    }
}

TEST_F(NavigationTest, ToastsOverAGameHoldItsClockUntilTheyClose) {
    Invoke("GameUI.TapToStart");
    Run(1.0);
    gm->IsFirstClick = false;
    for (const char* open : {"GameUI.GoGameToSettings", "GameUI.GoHomeToShop"}) {
        Invoke(open);
        EXPECT_TRUE(gm->IsPause) << open;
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
    Run(0.1);
    Invoke("GameUI.GoHomeToStats");
    Run(1.0);
    EXPECT_TRUE(Shows("toast/stats"));
    EXPECT_EQ(ui->tabs.current(), HomePage::home);
}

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
    Run(0.25);
    EXPECT_FALSE(ui->clickShield.active());
    Invoke("GameUI.ClickShield", "0.5");
    EXPECT_TRUE(ui->clickShield.active());
    // Input is shielded: back does nothing.
    Invoke("Tabs.DailyTab");
    Invoke("Navigation.Back");
    EXPECT_EQ(ui->tabs.current(), HomePage::daily);
}

}  // namespace
}  // namespace sapper
