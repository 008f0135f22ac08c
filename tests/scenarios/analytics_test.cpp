// Whole games' analytics, in order, as the kit receives them: every design and attribution event
// from start-up to the end of the game, the settings snapshot of each board restart included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/tap_to_multiply.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

using Event = FakePublisherKit::SentEvent;

// Builds an expected design event. The value is compared too, so leaving it at 0 claims that the
// event carries none.
Event D(std::string name, float value = 0.0f) {
    return {Event::Kind::Design, std::move(name), value};
}
Event A(std::string name) {
    return {Event::Kind::Attribution, std::move(name), 0.0f};
}

// What every board restart reports of the settings in use, on a fresh installation.
std::vector<Event> Settings() {
    // The order is part of the expectation, because events are compared as vectors. A new setting
    // in the snapshot has to be added at its place here.
    return {D("Settings:Theme:Classic"), D("Settings:Language:EN"), D("Settings:QuestionMark:On"),
            D("Settings:Sound:On"), D("Settings:BatterySaver:Off")};
}

// Strings the parts together in the order given, so that a snapshot can stand between lists of
// single events. The parts are copied, since the elements of an initializer list are const.
std::vector<Event> Join(std::initializer_list<std::vector<Event>> parts) {
    std::vector<Event> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Writes one event per line for failure messages, D for design and A for attribution, followed by
// name and value.
std::string Dump(const std::vector<Event>& events) {
    std::string out;
    for (const Event& e : events) {
        out += (e.kind == Event::Kind::Design ? "D " : "A ") + e.name + " " +
               std::to_string(e.value) + "\n";
    }
    return out;
}

// Gives each scenario its own player and a fixed starting state, set before the test launches the
// game, so a test can still change the fakes in its body before Launch.
class AnalyticsScenario : public ::testing::Test {
  protected:
    AnalyticsScenario() {
        // The date reaches the event names of daily games and lies a week before the end date used
        // in the event scenario, so changing it affects both.
        player.fake.clock.Set({.year = 2026, .month = 12, .day = 24, .hour = 10});
        // Videos are off unless a scenario turns them on.
        player.fake.publisher.videoAvailable = false;
    }
    // Hands over the events gathered so far and starts afresh. Calling it without using the result
    // drops what start-up or preparation sent.
    std::vector<Event> Take() { return player.fake.publisher.TakeEvents(); }

    ScenePlayer player;
};

TEST_F(AnalyticsScenario, StandardWin) {
    player.Launch();
    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    player.Run(30);
    player.ClearBoard();
    // Read before the win dialog starts another game. The division by 1000 comes before the cast
    // to float, and the result must equal the sent value exactly.
    const float seconds = static_cast<float>(player.ui().playTime / 1000);
    player.Run(3);
    player.Invoke("InfoOverlayManager.WinStandardNewGameButton");
    const auto events = Take();
    // The win is reported twice, as a design event with the seconds played and as an attribution
    // event without them.
    EXPECT_EQ(events, Join({Settings(),
                            {D("StandardGame:Started:easy"), D("StandardGame:Won:easy", seconds),
                             A("StandardGame:Won:easy"), D("StandardGame:AverageTimeBeaten:easy")},
                            // A new game from the win dialog restarts the board unannounced.
                            Settings()}))
        << Dump(events);
}

// The hints cost 150 and 1500, so the four purchases bring the spending to 150, 1650, 3150 and
// 3300. The step from 1650 to 3150 passes both 2000 and 3000, yet only the 3k milestone is sent.
TEST_F(AnalyticsScenario, PurchasesAndTheCoinsSpentMilestone) {
    player.fake.prefs.SetInt("coins", 5000);
    player.Launch();
    Take();
    player.Invoke("GameEconomy.PurchaseHint1");   // 150 spent
    player.Invoke("GameEconomy.PurchaseHint5");   // 1650: the first thousand
    player.Invoke("GameEconomy.PurchaseHint5");   // 3150
    player.Invoke("GameEconomy.PurchaseHint1");   // 3300: that window's milestone was sent
    // After 3300 of the 5000 coins 1700 are left. The refusal must send no event and leave the
    // lifetime spend alone.
    player.Invoke("GameEconomy.PurchaseHint50");  // refused: too few coins
    const auto events = Take();
    // The wallet checks the spend before the shop reports the purchase.
    EXPECT_EQ(events, (std::vector<Event>{D("SoftCurrencyPurchase:Hints1"), D("Coins:Spent1k"),
                                          D("SoftCurrencyPurchase:Hints5"), D("Coins:Spent3k"),
                                          D("SoftCurrencyPurchase:Hints5"),
                                          D("SoftCurrencyPurchase:Hints1")}))
        << Dump(events);
    EXPECT_EQ(player.fake.prefs.GetInt("lifetimeSpend"), 3300);
}

TEST_F(AnalyticsScenario, DailyWin) {
    player.Launch();
    // Drops the start-up snapshot, so the one expected below comes from setting up the daily
    // board.
    Take();
    player.Invoke("GameUI.ContinueDailyGameFromHomePanel");
    player.FirstTap();
    player.Run(40);
    player.ClearBoard();
    const float seconds = static_cast<float>(player.ui().playTime / 1000);
    player.Run(3);
    const auto events = Take();
    // The day is part of the daily events' names. No average-time event follows, unlike after the
    // standard win.
    EXPECT_EQ(events,
              Join({Settings(),
                    {D("DailyGame:Started:2026:12:24"), D("DailyGame:Won:2026:12:24", seconds),
                     A("DailyGame:Won:2026:12:24")}}))
        << Dump(events);
}

TEST_F(AnalyticsScenario, SettingsChangeShowsInTheNextRestartsSnapshot) {
    player.Launch();
    player.Invoke("GameUI.TapToStart");
    Take();
    // Changing the language sends nothing by itself: the first event expected is the restart's
    // snapshot, already with DE.
    player.Invoke("LanguageManager.ChangeLanguage", "DE");
    player.Invoke("GameUI.SmileyRestart");
    const auto events = Take();
    EXPECT_EQ(events,
              (std::vector<Event>{D("Settings:Theme:Classic"), D("Settings:Language:DE"),
                                  D("Settings:QuestionMark:On"), D("Settings:Sound:On"),
                                  D("Settings:BatterySaver:Off"), D("StandardGame:Started:easy")}))
        << Dump(events);
}

// Follows one video watched to its end and one cut short. The fake publisher delivers each stage
// only when told, so the order of the Deliver calls decides the order of the events.
TEST_F(AnalyticsScenario, WheelVideoWatchedAfterAWin) {
    player.fake.publisher.videoAvailable = true;
    player.Launch();
    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    player.ClearBoard();
    player.Run(3);
    Take();
    player.Invoke("SpinToWin.Show");
    player.Run(0.5);
    player.Invoke("SpinToWin.Spin");
    // Gives the wheel time to come to rest before the prize is collected.
    player.Run(15);
    player.Invoke("SpinToWin.Collect");
    player.fake.publisher.DeliverStarted();
    player.fake.publisher.DeliverWatched();
    player.Run(1);
    // A second video, the bar's, cut short: the second closed video of the installation.
    player.Invoke("TapToMultiplyManager.Show");
    player.Run(1.1);
    player.Invoke("TapToMultiplyManager.MultiplyButton");
    player.Run(0.5);
    player.fake.publisher.DeliverStarted();
    // Closed without having been watched: no Taken event may follow. The RV_watched_2 pair comes
    // all the same, since it counts closed videos.
    player.fake.publisher.DeliverClosed();
    player.Run(1);
    const auto events = Take();
    // Shortens the expected names: step("Taken") becomes Rewarded:Taken:standard:SpinToMultiply.
    const auto step = [](const char* name) {
        return D(std::string("Rewarded:") + name + ":standard:SpinToMultiply");
    };
    const auto bar = [](const char* name) {
        return D(std::string("Rewarded:") + name + ":standard:TapToMultiply");
    };
    EXPECT_EQ(events, (std::vector<Event>{step("Triggered"), step("Opened"), step("FirstWatched"),
                                          step("FirstWatchedSession"), step("Taken"),
                                          step("Closed"), bar("Triggered"), bar("Opened"),
                                          bar("Closed"), A("RV_watched_2"), D("RV_watched_2")}))
        << Dump(events);
    // The bar must close even though its video was cut short.
    EXPECT_FALSE(player.scene().Instance<TapToMultiplyManager>()->IsOpen());
}

TEST_F(AnalyticsScenario, EventLevelLostThenWon) {
    // The event's settings must be in place before Launch, so that the game starts with the event
    // running.
    player.fake.remoteConfig.bools["EventStarted"] = true;
    player.fake.remoteConfig.strings["EndDate"] = "20261231T23:59:59Z";
    player.fake.remoteConfig.strings["Event"] = "WildWest";
    player.Launch();
    player.Invoke("Tabs.EventTab");
    player.Run(0.5);
    player.Invoke("EventManager.HideWelcome");
    Take();
    // Buttons count from 0 and levels from 1, so button 0 starts the level reported as
    // EVENT_WILDWEST:1.
    player.Invoke("EventManager.ButtonPressed", "0");
    player.FirstTap();
    player.HitMine();
    player.WaitForLoseDialog();
    player.Invoke("GameUI.LoseEventNewGameButton");
    player.FirstTap();
    player.Run(20);
    player.ClearBoard();
    // This is the time of the second attempt, the one that is won; the lost game's event carries
    // no time.
    const float seconds = static_cast<float>(player.ui().playTime / 1000);
    player.WaitForEventWinPanel();
    player.Invoke("GameUI.WinEventContinueButton");
    player.Run(0.5);
    const auto events = Take();
    EXPECT_EQ(events, Join({Settings(),
                            {D("EventGame:Started:EVENT_WILDWEST:1")},
                            // The lose dialog's new game restarts the level unannounced.
                            {D("EventGame:Lost:EVENT_WILDWEST:1")},
                            Settings(),
                            // No attribution for an event win; back on the events page the home
                            // board is set up again.
                            {D("EventGame:Won:EVENT_WILDWEST:1", seconds)},
                            Settings()}))
        << Dump(events);
}

}  // namespace
}  // namespace sapper::testing
