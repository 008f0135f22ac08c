// The dialog window in a whole scene: one kind at a time, the lose kind of each game type with
// the positions it switches, the shielded exit and the music after it, the win offers under the
// prize wheel, the kinds of the components below game flow (their delays, the bonus's areas and
// video offer), and the texts that follow the remote values and the language.
#include "flow/dialog_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/music_manager.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Each test starts from a launched application. The player drives it through named actions and
// taps, while focus collects what the music manager reports, so a test can check both what shows
// and what the music was told.
class DialogWindowTest : public ::testing::Test {
  protected:
    DialogWindowTest() {
        player.Launch();
        // The hook goes in after the launch, so focus holds no value sent while starting. Values
        // are kept in order, because the exit test compares the whole sequence.
        player.scene().Instance<MusicManager>()->onFocus = [this](bool f) { focus.push_back(f); };
    }
    // The first tap must come before the mine: it can move mines away from the tapped tile, so a
    // loss needs a board that has already had it. The empty default argument serves the daily
    // action, which takes none.
    void LoseGame(const char* newGame, const char* argument = "") {
        player.Invoke(newGame, argument);
        player.FirstTap();
        player.HitMine();
        player.WaitForLoseDialog();
    }
    bool Shows(const std::string& path) { return player.Element(path).active(); }
    DialogManager& dialogs() { return player.dialogs(); }

    ScenePlayer player;
    std::vector<bool> focus;
};

TEST_F(DialogWindowTest, EachGameTypeLosesIntoItsOwnKindWithTheFixedPositionsHidden) {
    struct Case {
        const char* newGame;
        const char* argument;
        const char* group;
        const char* home;
    };
    const Case cases[] = {
        {"GameUI.NewStandardGame", "easy", "loseStandard", "GameUI.LoseStandardHomeButton"},
        {"GameUI.NewDailyGame", "", "loseDaily", "GameUI.LoseDailyHomeButton"},
        {"GameUI.NewEventGame", "4", "loseEvent", "GameUI.LoseEventHomeButton"}};
    // Position 7 depends on the coins: it hides when they fall short of the revive price. With
    // 1000 coins it has to show in each case below.
    player.economy().SetCoins(1000);
    for (const Case& c : cases) {
        LoseGame(c.newGame, c.argument);
        // winStandard belongs to no case, so it must stay hidden in all three passes.
        for (const char* group : {"loseStandard", "loseDaily", "loseEvent", "winStandard"}) {
            EXPECT_EQ(Shows(std::string("dialog/") + group), group == std::string(c.group))
                << c.group << " " << group;
        }
        const std::string base = std::string("dialog/") + c.group + "/";
        // Four fixed positions are switched off for each game type: 5, 6, 8 and 13. The rest must
        // show, so a position hidden by mistake fails as well as one left on.
        for (int i = 0; i < static_cast<int>(DialogManager::kLosePositions); ++i) {
            const bool hidden = i == 5 || i == 6 || i == 8 || i == 13;
            EXPECT_EQ(Shows(base + std::to_string(i)), !hidden) << base << i;
        }
        EXPECT_EQ(player.Element("dialog/window/layout").size(),
                  (Vec2{DialogManager::withTitle, DialogManager::winStyle}));
        // The dialog counts as closed at once, although its window still has an exit to play. The
        // wait afterwards keeps that exit from running into the next case's game.
        player.Invoke(c.home);
        EXPECT_FALSE(dialogs().IsOpen()) << c.group;
        player.WaitForDialog();
    }
}

TEST_F(DialogWindowTest, AKindSetUpOverAnotherLeavesOnlyItsOwnGroupShowing) {
    LoseGame("GameUI.NewStandardGame", "easy");
    // The new-game kind is opened straight over the lose dialog, with no hide in between, so
    // setting up a kind has to clear the previous one by itself.
    player.Invoke("DialogManager.NewGame");
    EXPECT_TRUE(Shows("dialog/newGame"));
    EXPECT_FALSE(Shows("dialog/loseStandard"));
    for (int i = 0; i < static_cast<int>(DialogManager::kLosePositions); ++i) {
        EXPECT_FALSE(Shows("dialog/loseStandard/" + std::to_string(i))) << i;
    }
    // The lose kind's buttons are gone with it.
    player.WaitForDialog();
    // The press of a button belonging to the replaced kind must be ignored. Had it worked, the
    // player would have left the game and the new-game kind would no longer accept input.
    player.Invoke("GameUI.LoseStandardHomeButton");
    EXPECT_TRUE(player.ui().IsInGame());
    EXPECT_TRUE(dialogs().Accepts(dialogs().newGame));
}

TEST_F(DialogWindowTest, TheEventAndBonusKindsAppearOnTimeWithTheirOwnElements) {
    struct Case {
        const char* group;
        // A pointer to a member function lets one loop open kinds that have separate methods.
        void (DialogManager::*open)();
        // Seconds from opening until the window shows; 0.0 means it shows in the same step.
        double appearsAfter;
        bool video;
        bool areas;
        bool videoOffer;
    };
    const Case cases[] = {
        {"eventWelcome", &DialogManager::EventWelcome, DialogManager::kWelcomeDelay, true, false,
         false},
        {"eventPlayRestart", &DialogManager::EventPlayRestart, 0.0, true, false, false},
        {"dailyBonus", &DialogManager::DailyBonus, 0.0, true, true, true},
        {"dailyBonus", &DialogManager::DailyBonus, 0.0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + (c.video ? " with a video" : " without"));
        // The availability is set before the kind opens. It makes a difference only to the bonus,
        // whose two rows differ in nothing but the video and its offer.
        player.fake.publisher.videoAvailable = c.video;
        (dialogs().*c.open)();
        const std::string root = std::string("dialog/") + c.group;
        EXPECT_TRUE(Shows(root));
        // With a delay, the group is already active and the dialog already counts as open while
        // the window itself is still hidden.
        EXPECT_EQ(Shows("dialog/window"), c.appearsAfter == 0.0);
        EXPECT_TRUE(dialogs().IsOpen());
        // Input is accepted once the delay and the shield have both passed; the extra 0.05 carries
        // the run just beyond that moment.
        player.Run(c.appearsAfter + DialogManager::kShowShield + 0.05);
        EXPECT_TRUE(dialogs().Accepts());
        EXPECT_EQ(Shows("dialog/collectArea"), c.areas);
        EXPECT_EQ(Shows("dialog/bottomArea"), c.areas);
        if (c.areas) {
            // Element 6 of the bonus is its video offer, so it follows the availability while the
            // two areas show either way.
            EXPECT_EQ(dialogs().dailyBonus[6].active(), c.videoOffer);
        }
        EXPECT_EQ(player.Element("dialog/window/layout").size(),
                  (Vec2{DialogManager::withTitle, DialogManager::winStyle}));
        // The group goes away only when the exit has finished. Waiting for it gives the next case
        // a clean start, which matters for the two bonus rows that share one group.
        dialogs().Hide();
        player.Run(DialogManager::kExitDuration + 0.05);
        EXPECT_FALSE(Shows(root));
    }
}

TEST_F(DialogWindowTest, TheExitShieldsInputUntilTheWindowHasFadedAndGivesTheMusicBackToAGame) {
    player.Invoke("DialogManager.NewGame");
    player.Invoke("DialogManager.NewGameCancelButton");  // not open yet: stays
    EXPECT_TRUE(dialogs().IsOpen());
    player.WaitForDialog();
    // Dropping earlier values leaves only what the exit itself sends.
    focus.clear();
    player.Invoke("DialogManager.NewGameCancelButton");
    // Closing has two stages: IsOpen turns false at the press, while the window and the click
    // shield stay until the exit duration is over.
    EXPECT_FALSE(dialogs().IsOpen());
    EXPECT_TRUE(Shows("dialog/window"));
    EXPECT_TRUE(Shows("game/clickShield"));
    player.Run(DialogManager::kExitDuration / 2);
    // Halfway through the exit the window must already be partly transparent, which tells a fade
    // from a sudden disappearance.
    EXPECT_LT(player.Element("dialog/window/fade").alpha(), 1.0f);
    player.Run(DialogManager::kExitDuration / 2 + 0.05);
    EXPECT_FALSE(Shows("dialog/window"));
    EXPECT_FALSE(Shows("game/clickShield"));
    EXPECT_TRUE(focus.empty());  // home: the music stays out of the game

    // Over a game, the hint's refusal: the music leaves the game with it and comes back after.
    player.Invoke("GameUI.TapToStart");
    player.Run(0.5);
    // Whatever entering the game sent to the music is dropped, so the final comparison covers the
    // hint dialog alone.
    focus.clear();
    player.Invoke("Board.HintButton");
    player.WaitForDialog();
    // The earlier exit faded this same window, so opening it again has to restore full opacity.
    EXPECT_EQ(player.Element("dialog/window/fade").alpha(), 1.0f);
    player.Invoke("GameUI.GoContinueDialogToGame");
    // The false comes from the dialog opening over the game, the true from returning to it; a
    // repeated or missing call would fail too.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(DialogWindowTest, ThePrizeWheelTakesEveryWinOfferAway) {
    player.fake.publisher.videoAvailable = true;
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.FirstTap();
    player.ClearBoard();
    // The dialog waits for the board's celebration.
    player.Run(DialogManager::kEndOfAnimationAt + TileWinAnimation::kLength +
               DialogManager::kShowShield);
    // An assertion, because the checks that the offer disappears would prove nothing if it had
    // never shown.
    ASSERT_TRUE(Shows("dialog/win/rewardButton"));
    EXPECT_EQ(player.Element("dialog/winStandard/multiplier").text(), "x2 Coins");
    player.Invoke("DialogManager.ShowSpinWheel");
    EXPECT_FALSE(Shows("dialog/win/rewardButton"));
    EXPECT_FALSE(Shows("dialog/win/rewardSpacer"));
    EXPECT_TRUE(Shows("dialog/winStandard/6"));  // home and new game stay
}

TEST_F(DialogWindowTest, PriceAndMultiplierFollowTheRemoteValuesAndTheLanguage) {
    // Values that arrive after the start: the offer shows what the revive will charge.
    player.fake.publisher.SetRemote("I_PRICE_REVIVE", 400);
    // One coin short of the new price of 400, the edge at which position 7 must hide.
    player.economy().SetCoins(399);
    LoseGame("GameUI.NewStandardGame", "easy");
    EXPECT_EQ(player.Element("dialog/loseStandard/price").text(), "400");
    EXPECT_FALSE(Shows("dialog/loseStandard/7"));

    player.Invoke("LanguageManager.ChangeLanguage", "DE");
    // The lose kind is the one on screen here, so the language change also has to reach the texts
    // of kinds that are not showing.
    EXPECT_EQ(player.Element("dialog/winStandard/multiplier").text(), "x2 Münzen");
}

}  // namespace
}  // namespace sapper::testing
