// The life of a game on the game-flow controller: the lose dialog's timing and revive offer,
// settling a loss once by every way out, the counters, restoring daily and event games, saving
// and focus, and the home board's prompts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "board/progress_record.h"
#include "flow/home_board.h"
#include "kit/strings_table.h"
#include "kit/table_localisation.h"
#include "platform/log.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Drives a whole game through ScenePlayer: a test invokes named actions, moves simulated time on
// with Run and reads the outcome from element paths, stored preferences and sent events. Lose
// carries most of them to the lose dialog, where a loss still waits to be settled; the buttons
// that leave the dialog then settle it. Session, statistics and preferences live on across the
// losses within one test, so counters there build up from loop to loop. A test that writes
// preferences for the start of the game launches again afterwards. The home board's prompt is
// tested apart, on a HomeBoard built without a player.
class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { player.Launch(); }
    // An easy game lost after `seconds` of play, the dialog taking touches.
    void Lose(double seconds = 0, std::string_view difficulty = "easy") {
        player.Invoke("GameUI.NewStandardGame", std::string(difficulty));
        // Before a first game is settled a new board is still the first: its rating prompt is
        // answered.
        if (Shows("dialog/rate")) player.Invoke("RatePrompt.NoButton");
        player.FirstTap();
        // Time runs between the first tap and the mine, so `seconds` becomes the length of the
        // game. Time spent waiting for the dialog afterwards is not part of it.
        player.Run(seconds);
        player.HitMine();
        // The dialog's buttons do nothing until it has opened, so without this wait the action a
        // test invokes next would be lost.
        player.WaitForLoseDialog();
    }
    // Reading the names uses them up: each call sees just the events sent since the one before.
    // Tests therefore call EventNames and drop the result before the step they measure, and a
    // second Count straight after the first finds nothing.
    int Count(std::string_view event) {
        const auto names = player.EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
    bool Shows(std::string_view path) { return player.Element(path).active(); }
    bool DialogOpen() { return player.dialogs().IsOpen(); }

    ScenePlayer player;
};

// Measured from the loss, the window is still hidden at 0.9 s and shown at 1.05 s, and the click
// shield is gone by 1.3 s.
TEST_F(LifecycleTest, LoseDialogAppearsASecondAfterTheLossAndTakesNoTapMeanwhile) {
    player.Invoke("GameUI.NewStandardGame", "easy");
    // A revive costs 250, so with 1000 coins the refusal below comes from the timing and not from
    // the price.
    player.economy().SetCoins(1000);
    player.FirstTap();
    player.Run(4);
    player.HitMine();
    // A `gameWonLost` of 2 marks a lost game; it goes back to 0 once the loss is settled or
    // revived.
    EXPECT_EQ(player.ui().session.gameWonLost, 2);
    EXPECT_EQ(player.ui().topBar.smiley.sprite(), "smiley_sad");
    EXPECT_TRUE(Shows("game/clickShield"));
    player.Run(0.9);
    EXPECT_FALSE(Shows("dialog/window"));
    for (const char* button : {"GameUI.LoseStandardNewGameButton", "GameUI.LoseStandardHomeButton",
                               "GameUI.GoLoseToViewBoard", "GameEconomy.UseCoinsRevive"}) {
        player.Invoke(button);
    }
    // Still lost, no coins spent and no game counted: none of the four buttons got through to
    // settle or revive the game.
    EXPECT_EQ(player.ui().session.gameWonLost, 2);
    EXPECT_EQ(player.economy().Coins(), 1000);
    EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), 0);

    player.Run(0.15);
    EXPECT_TRUE(Shows("dialog/window"));
    EXPECT_TRUE(Shows("dialog/loseStandard"));
    EXPECT_FALSE(Shows("dialog/loseDaily"));
    // The clock stops at the mine. The 1.05 s waited since then would otherwise have made it five
    // seconds.
    EXPECT_EQ(player.Element("dialog/lose/time").text(), "00:04");
    player.Run(0.25);
    EXPECT_FALSE(Shows("game/clickShield"));
}

TEST_F(LifecycleTest, ReviveIsOfferedFromItsPriceAndContinuesTheClockFromTheLoss) {
    struct Case {
        int coins;
        bool offered;
    };
    // One coin on either side of the price of 250. The first case leaves its game lost on the
    // dialog, and the second round's Lose starts a new game from there.
    for (const Case c : {Case{249, false}, Case{250, true}}) {
        player.economy().SetCoins(c.coins);
        Lose(5);
        EXPECT_EQ(Shows("dialog/loseStandard/7"), c.offered) << c.coins;
        EXPECT_EQ(Shows("dialog/loseStandard/9"), c.offered) << c.coins;
        EXPECT_EQ(player.Element("dialog/loseStandard/price").text(), "250");
        player.Run(30);  // on the dialog: not play
        player.Invoke("GameEconomy.UseCoinsRevive");
        player.Invoke("GameEconomy.UseCoinsRevive");  // a second tap finds the dialog gone
        EXPECT_EQ(player.economy().Coins(), c.offered ? 0 : c.coins) << c.coins;
        EXPECT_EQ(player.ui().session.gameWonLost, c.offered ? 0 : 2) << c.coins;
        if (!c.offered) continue;
        EXPECT_FALSE(player.gm().IsGameOver);
        EXPECT_FALSE(DialogOpen());
        const Tile& mine = player.ui().board.TileAt(player.ui().EndTileRow, player.ui().EndTileCol);
        // The tile that ended the game is covered again, where a loss that is viewed shows 'R' on
        // it.
        EXPECT_EQ(mine.Face(), '#');
        player.Run(1);
        // 5 s before the loss and 1 s after the revive give 6,000 ms. Had the dialog counted as
        // play, the clock would be near 36,000.
        EXPECT_NEAR(player.ui().playTime, 6'000, 100);
    }
}

// Each list is one way out of the dialog. Repeated buttons stand for double taps, and the last two
// ways pass through the viewed board first; all of them must end with the loss counted once.
TEST_F(LifecycleTest, LossIsSettledOnceWhicheverWayTheDialogIsLeft) {
    const std::vector<std::vector<const char*>> ways = {
        {"GameUI.LoseStandardNewGameButton", "GameUI.LoseStandardNewGameButton"},
        {"GameUI.LoseStandardHomeButton", "GameUI.LoseStandardHomeButton"},
        {"GameUI.GoLoseToViewBoard", "GameUI.GoLoseToViewBoard", "GameUI.GoViewBoardToContinue",
         "GameUI.LoseStandardNewGameButton"},
        {"GameUI.GoLoseToViewBoard", "GameUI.GoViewBoardToContinue",
         "GameUI.LoseStandardHomeButton"},
    };
    int games = 0;
    for (const auto& way : ways) {
        Lose(2.6);
        // Drops the events of starting and losing the game, so that the count below covers the way
        // out alone.
        player.EventNames();
        for (const char* action : way) {
            player.Invoke(action);
            // A dialog that is opening or closing takes no touches, so each action has to wait for
            // the one before to finish.
            player.WaitForDialog();
        }
        ++games;
        EXPECT_EQ(player.stats().easyGamesPlayed, games) << way.front();
        // No game is won in between, so the losing streak grows in step with the games played.
        EXPECT_EQ(player.stats().easyCurrentLoseStreak, games) << way.front();
        EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), games) << way.front();
        // Each game adds whole seconds, its fraction dropped before the sum: four games of 2.6 s
        // store 8, not the 10 that adding first would give.
        EXPECT_EQ(player.fake.prefs.GetInt("TotalPlayTime"), games * 2) << way.front();
        EXPECT_EQ(Count("StandardGame:Lost:easy"), 1) << way.front();
        // Home leaves no saved game; a new game is saved fresh as the dialog closes onto it.
        const auto saved =
            ReadProgressRecord(player.fake.prefs.GetString("StandardProgressParams"));
        EXPECT_TRUE(!saved || saved->firstClickPending) << way.front();
        EXPECT_FALSE(DialogOpen());
        EXPECT_EQ(player.ui().session.gameWonLost, 0);
    }
}

TEST_F(LifecycleTest, ViewedBoardShowsEveryMineAndCanNoLongerBeRevived) {
    // Twice the price of a revive, so that only having viewed the board can be what refuses it.
    player.economy().SetCoins(500);
    Lose();
    player.Invoke("GameUI.GoLoseToViewBoard");
    const GameUI& ui = player.ui();
    EXPECT_EQ(ui.board.TileAt(ui.EndTileRow, ui.EndTileCol).Face(), 'R');
    for (const Tile* mine : ui.board.tileMines) {
        // Compared by address: the mine that was hit is also among `tileMines`, but it keeps its
        // own 'R' face.
        if (mine != &ui.board.TileAt(ui.EndTileRow, ui.EndTileCol)) {
            EXPECT_EQ(mine->Face(), '*');
        }
    }
    EXPECT_FALSE(ui.topBar.smiley.interactable());
    // The revive by reward must be refused just like the one paid with coins at the end of this
    // test.
    player.Invoke("GameUI.SecondChanceReward");
    EXPECT_TRUE(player.gm().IsGameOver);
    player.Invoke("GameUI.GoViewBoardToContinue");
    player.WaitForDialog();
    EXPECT_TRUE(Shows("dialog/window"));
    // 7 and 9 are the elements that the revive test sees shown when a revive can be paid for. Here
    // they stay hidden although the coins would suffice.
    for (int hidden : {5, 6, 7, 8, 9, 13})
        EXPECT_FALSE(Shows("dialog/loseStandard/" + std::to_string(hidden))) << hidden;
    for (int shown : {10, 11})
        EXPECT_TRUE(Shows("dialog/loseStandard/" + std::to_string(shown))) << shown;
    player.Invoke("GameEconomy.UseCoinsRevive");
    EXPECT_EQ(player.economy().Coins(), 500);
}

TEST_F(LifecycleTest, EachKindOfLossRecordsWhatItOwns) {
    // Custom: its own event and no statistics.
    player.Invoke("GameUI.WidthSlider", "10");
    player.Invoke("GameUI.HeightSlider", "8");
    player.Invoke("GameUI.MinesSlider", "12");
    Lose(0, "custom");
    player.EventNames();
    player.Invoke("GameUI.LoseStandardHomeButton");
    // The whole list is compared, so a second event would fail too. The numbers follow the
    // sliders: width 10, height 8, 12 mines.
    EXPECT_EQ(player.EventNames(), std::vector<std::string>{"CustomGame:Lost:10:8:12"});
    EXPECT_EQ(player.stats().easyGamesPlayed + player.stats().newBeginnerGamesPlayed, 0);

    // A new player's first designed board.
    Lose(0, "newBeginner");
    player.EventNames();
    player.Invoke("GameUI.LoseStandardNewGameButton");
    EXPECT_EQ(Count("DesignedBeginnerGame:Lost:1"), 1);

    // Events: the lost event and one more fail each time, once also when the board was viewed
    // before the dialog was left.
    player.ui().session.EventString = "EVENT_HALLOWEEN";
    // `EventFails` adds up over repeated losses of the same level and is not reset by starting it
    // again.
    for (int fails = 1; fails <= 3; ++fails) {
        player.Invoke("GameUI.NewEventGame", "12");
        player.FirstTap();
        player.HitMine();
        player.WaitForLoseDialog();
        EXPECT_TRUE(Shows("dialog/loseEvent"));
        player.EventNames();
        if (fails == 3) player.Invoke("GameUI.GoLoseToViewBoard");
        // Invoked in every round, though only the third has a board being viewed. In the first two
        // it must neither settle the loss nor get in the way of the button after it.
        player.Invoke("GameUI.GoViewBoardToContinue");
        player.WaitForDialog();
        player.Invoke("GameUI.LoseStandardNewGameButton");
        EXPECT_EQ(Count("EventGame:Lost:EVENT_HALLOWEEN:12"), 1);
        EXPECT_EQ(player.fake.prefs.GetInt("EventFails"), fails);
    }
    // One custom game, one designed board and three event games: every kind counts here, even the
    // custom game that leaves the statistics alone.
    EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), 5);
}

// One more on top of 2,147,483,647 does not fit a signed 32-bit integer, so the counters have to
// stop there instead of wrapping to a negative number.
TEST_F(LifecycleTest, CountersStoredAtTheLimitStayThere) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    for (const char* key : {"GamesPlayed", "TotalPlayTime", "EventFails"})
        player.fake.prefs.SetInt(key, kMax);
    player.Launch();
    // The standard loss adds to the games and, with its 2 s, to the play time; the event loss
    // after it adds to the games and the fails. Each of the three counters is thus pushed at its
    // limit.
    Lose(2.6);
    player.Invoke("GameUI.LoseStandardHomeButton");
    player.Invoke("GameUI.NewEventGame", "3");
    player.FirstTap();
    player.HitMine();
    player.WaitForLoseDialog();
    player.Invoke("GameUI.LoseStandardHomeButton");
    for (const char* key : {"GamesPlayed", "TotalPlayTime", "EventFails"})
        EXPECT_EQ(player.fake.prefs.GetInt(key), kMax) << key;
}

TEST_F(LifecycleTest, LostDailyGameLeftForHomeLeavesTheDayToPlayAgain) {
    ASSERT_TRUE(ParseIso("2025-03-07T09:00:00", player.ui().session.currentDailyDate));
    player.Invoke("GameUI.NewDailyGame");
    player.FirstTap();
    // Leaving a started daily game saves it under a key made from its date, with month and day
    // unpadded: 2025_3_7.
    player.Invoke("GameUI.GoGameToMenu");
    ASSERT_TRUE(player.fake.prefs.HasKey("DailyProgressParams_2025_3_7"));
    // An hour later than the date set above, yet the same saved game is found: the key holds the
    // day and not the time.
    player.Invoke("GameUI.ContinueDailyGame", "2025-03-07T10:00:00");
    EXPECT_EQ(player.ui().gameType, "daily");
    player.HitMine();
    player.WaitForLoseDialog();
    EXPECT_TRUE(Shows("dialog/loseDaily"));
    player.EventNames();
    player.Invoke("GameUI.LoseStandardHomeButton");
    EXPECT_EQ(player.EventNames(), std::vector<std::string>{"DailyGame:Lost:2025:3:7"});
    // Both the progress and the board have to go. A record left behind would let the lost game be
    // continued.
    EXPECT_FALSE(player.fake.prefs.HasKey("DailyProgressParams_2025_3_7"));
    EXPECT_FALSE(player.fake.prefs.HasKey("BoardStateDaily_2025_3_7"));
    EXPECT_EQ(player.ui().gameType, "standard");
    EXPECT_TRUE(Shows("home/panel"));
}

TEST_F(LifecycleTest, ContinuedDailyAndEventGamesKeepTheirTimeAndWonOnesStayShut) {
    struct Case {
        std::string newGame, newArg, continueAction, continueArg, progressKey, continuedEvent;
    };
    const Case cases[] = {
        {"GameUI.NewDailyGame", "", "GameUI.ContinueDailyGame", "2025-03-07T00:00:00",
         "DailyProgressParams_2025_3_7", "DailyGame:Continued:2025:3:7"},
        {"GameUI.NewEventGame", "4", "GameUI.ContinueEventGame", "4", "EventProgressParams_4",
         "EventGame:Continued::4"},
    };
    // The daily bonus stays away: its dialog would cover the next game's board.
    player.fake.prefs.SetInt("dayCompleted", 0);
    for (const Case& c : cases) {
        ASSERT_TRUE(ParseIso("2025-03-07T00:00:00", player.ui().session.currentDailyDate));
        player.Invoke(c.newGame, c.newArg);
        player.FirstTap();
        player.Run(7);
        // Taken before leaving, to show that continuing brings back this very board and not a
        // newly laid one.
        const std::string board = player.ui().GetStringFromCurrentBoard();
        player.Invoke("GameUI.GoGameToMenu");
        const auto saved = ReadProgressRecord(player.fake.prefs.GetString(c.progressKey));
        ASSERT_TRUE(saved) << c.progressKey;
        // An hour on the home screen must not count: the clock goes on from the saved time, about
        // 7 s, and not from 3,607.
        player.Run(3600);
        player.EventNames();
        player.Invoke(c.continueAction, c.continueArg);
        EXPECT_EQ(player.EventNames(), std::vector<std::string>{c.continuedEvent});
        EXPECT_EQ(player.ui().GetStringFromCurrentBoard(), board) << c.progressKey;
        player.Run(2);
        EXPECT_FALSE(Shows("home/panel")) << c.progressKey;
        EXPECT_NEAR(player.ui().playTime, saved->playTime + 2'000, 100) << c.progressKey;

        // A won day or level is not reopened.
        player.Invoke("GameUI.GoGameToMenu");
        // The game's own record with only its completion raised to 100, so that nothing else can
        // be the reason for refusing to continue it.
        ProgressRecord won = *saved;
        won.completion = 100;
        player.fake.prefs.SetString(c.progressKey, WriteProgressRecord(won));
        player.Invoke(c.continueAction, c.continueArg);
        player.Run(0.5);
        EXPECT_TRUE(Shows("home/panel")) << c.progressKey;
    }
}

TEST_F(LifecycleTest, FocusLossPausesWithoutSavingAndQuitSavesOnlyAGameOnScreen) {
    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    // The record is removed once play has begun, so that one found later could only come from
    // losing focus.
    player.fake.prefs.DeleteKey("StandardProgressParams");
    player.Run(3);
    player.ui().OnApplicationFocus(false);
    player.Run(20);
    EXPECT_FALSE(player.fake.prefs.HasKey("StandardProgressParams"));
    player.ui().OnApplicationFocus(true);
    player.Run(1);
    // 3 s before and 1 s after make 4,000 ms; the 20 s without focus are left out.
    EXPECT_NEAR(player.ui().playTime, 4'000, 100);

    player.Invoke("GameUI.GoGameToMenu");
    // Going to the menu saves the game. That record is removed so that one written by quitting
    // would show.
    player.fake.prefs.DeleteKey("StandardProgressParams");
    player.Quit();  // from the home screen: nothing to save
    EXPECT_FALSE(player.fake.prefs.HasKey("StandardProgressParams"));
}

TEST_F(LifecycleTest, QuitDuringTheLoseDialogDropsTheGameWithoutCountingIt) {
    Lose();
    player.Quit();
    EXPECT_FALSE(player.fake.prefs.HasKey("StandardProgressParams"));
    // The new launch reads everything from storage, so the zeros show that the loss was never
    // stored. The home board offers a new game because there is none to continue.
    player.Launch();
    EXPECT_EQ(player.stats().easyGamesPlayed, 0);
    EXPECT_EQ(player.fake.prefs.GetInt("GamesPlayed"), 0);
    EXPECT_TRUE(Shows("home/board/tapToStart"));
}

TEST_F(LifecycleTest, RestartSendsTheSettingsAndTheTenthGameItsMilestone) {
    player.fake.prefs.SetString("SelectedTheme", "Night");
    player.fake.prefs.SetString("Language", "DE");
    player.fake.prefs.SetInt("questionmark", 1);
    player.fake.prefs.SetInt("batterySaver", 1);
    player.fake.prefs.SetInt("GamesPlayed", 10);
    player.Launch();
    // Events sent by the launch are dropped, so the settings below are those sent by the restart.
    player.fake.publisher.TakeEvents();
    player.Invoke("GameUI.SmileyRestart");
    std::vector<std::string> settings;
    for (const auto& e : player.fake.publisher.TakeEvents()) {
        if (e.name.starts_with("Settings:")) settings.push_back(e.name);
    }
    // The stored flags point in opposite directions: 1 means off for the question mark but on for
    // the battery saver. Sound is not stored by this test and is reported as on.
    EXPECT_EQ(settings, (std::vector<std::string>{"Settings:Theme:Night", "Settings:Language:DE",
                                                  "Settings:QuestionMark:Off", "Settings:Sound:On",
                                                  "Settings:BatterySaver:On"}));
    player.FirstTap();
    player.HitMine();
    // The dialog has not been left, so this loss is not counted yet and the milestone rests on the
    // stored 10.
    EXPECT_EQ(Count("Level_achieved_10"), 1);
}

TEST(HomeBoardPrompt, ContinuePromptNamesTheSavedDifficultyAndTime) {
    struct Case {
        const char* record;
        const char* key;
        const char* text;
        const char* time;
    };
    // Times are stored in milliseconds: 65,000 is 65 s and reads 01:05, while 3,900,000 is 65
    // minutes and gains an hours part, 01:05:00.
    const Case cases[] = {
        {"standard_12_10_20_0_65000_0_0_1_2_custom", "COMMON_CUSTOM", "Custom", "01:05"},
        {"standard_9_9_10_0_3900000_0_0_1_2_hard", "COMMON_HARD", "Hard", "01:05:00"},
        {"standard_5_8_6_0_0_0_0_1_2_newBeginner", "COMMON_BEGINNER", "Beginner", "00:00"},
        // The older form names only four difficulties; others leave the label as it was.
        {"medium_16_16_40_0_1000_0_0_1_2", "COMMON_MEDIUM", "Medium", "00:01"},
        {"newBeginner_5_8_6_0_1000_0_0_1_2", "COMMON_MEDIUM", "Medium", "00:01"},
    };
    ui::ElementRegistry registry;
    MemoryLog log;
    const TableLocalisation localisation(StringsTable(), "en", log);
    HomeBoard home(registry, localisation);
    // One board serves all the cases and their order matters: the last expects "Medium" only
    // because the case before it left that label. Moved or run alone it would fail.
    for (const Case& c : cases) {
        const auto record = ReadProgressRecord(c.record);
        ASSERT_TRUE(record) << c.record;
        home.ShowContinue(*record);
        EXPECT_EQ(home.difficultyKey, c.key) << c.record;
        EXPECT_EQ(home.tapToContinueDifficulty.text(), c.text) << c.record;
        EXPECT_EQ(home.tapToContinueTime.text(), c.time) << c.record;
        EXPECT_TRUE(home.tapToContinue.active());
        EXPECT_FALSE(home.tapToStart.active());
    }
    home.ShowStart();
    EXPECT_FALSE(home.tapToContinue.active());
    EXPECT_TRUE(home.tapToStart.active());
}

TEST_F(LifecycleTest, HomeBoardWaitsFreshOrContinuedAndATapEntersIt) {
    EXPECT_TRUE(Shows("home/board/tapToStart"));
    EXPECT_EQ(player.ui().board.boardWidth, 9);  // the stored difficulty, "easy" at first
    player.Invoke("GameUI.NewStandardGame", "medium");
    player.FirstTap();
    player.Run(5);
    player.Invoke("GameUI.GoGameToMenu");
    EXPECT_TRUE(Shows("home/panel"));
    EXPECT_FALSE(Shows("game/panel"));
    EXPECT_TRUE(Shows("home/board/tapToContinue"));
    EXPECT_EQ(player.Element("home/board/difficulty").text(), "Medium");
    EXPECT_EQ(player.Element("home/board/time").text(), "00:05");
    player.Invoke("GameUI.TapToStart");
    player.Run(0.5);
    EXPECT_FALSE(Shows("home/panel"));
    EXPECT_TRUE(Shows("game/panel"));
    // 16 columns belong to the saved medium game; a fresh board of the stored "easy" would have 9.
    EXPECT_EQ(player.ui().board.boardWidth, 16);
    // The continued game remembers that its first tap was made, so the next tap is an ordinary
    // one.
    EXPECT_FALSE(player.gm().IsFirstClick);
}

}  // namespace
}  // namespace sapper::testing
