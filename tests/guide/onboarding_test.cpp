// The onboarding overlay over a new player's first games, one control a finished-games count, and
// the replay offer to a player who lost the first three new-player boards.
#include "guide/onboarding_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "flow/navigation.h"
#include "guide/rate_prompt.h"
#include "guide/rewatch_tutorial.h"
#include "guide/tutorial_alt.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Plays a new player's first games in a whole scene and checks which control the onboarding
// overlay points at, what it blocks meanwhile, and when the tutorial is offered again. The count
// of finished games chooses the control, so tests advance by losing games or store a count before
// the scene starts. What has been shown is remembered for one run only, and a new launch clears
// it. The onboarding pointer belongs to one scene and must be looked up again once another is
// built.
class OnboardingTest : public SceneTest {
  protected:
    OnboardingTest() {
        // Today's bonus is handled, so its dialog stays away.
        fake.prefs.SetInt("dayCompleted", 0);
        // Must follow the preference, which the scene reads at start, and precede the lookup,
        // which needs a scene.
        StartScene();
        onboarding = scene->Instance<OnBoardingPart2>();
    }
    bool Shows(std::string_view path) { return player.Element(path).active(); }
    // The running game lost, and a new one from the lose dialog: a fresh board on the game screen.
    void LoseAndPlayAgain() {
        // Each call finishes one game and so raises gamesPlayed by one, which is what moves the
        // tests from one control to the next.
        player.FirstTap();
        player.HitMine();
        player.WaitForLoseDialog();
        Invoke("GameUI.LoseStandardNewGameButton");
        player.WaitForDialog();
    }
    // The first boards of a new player, as the tutorial sets them up, on the game screen.
    void NewPlayerBoard() {
        Invoke("GameUI.NewStandardGame", "easy");
        Run(1);
        // The standard game above only brings up the game screen; these two calls then replace its
        // board with a new-player one.
        ui->NewBeginnerGame();
        ui->Restart();
        // The very first board raises the rating prompt, which has to be out of the way before
        // play.
        Invoke("RatePrompt.NoButton");
        Run(0.5);
    }

    OnBoardingPart2* onboarding = nullptr;
};

TEST_F(OnboardingTest, EachOfTheFirstSixGamesPointsAtItsControlOnce) {
    struct Expected {
        int text;
        std::vector<int> arrows;
        std::vector<std::string> lifted;   // their layers above the backdrop
        std::vector<std::string> blocked;  // their buttons take no taps
    };
    // The row is the number of finished games and the first value the text shown. They part at the
    // fifth row: after 4 games text 5 appears, since text 4 and the skip layer belong to none of
    // these games.
    const std::vector<Expected> byGamesPlayed = {
        {0, {}, {}, {}},
        {1, {0}, {"flagMode"}, {"game/topbar/flagOff", "game/topbar/flagOn"}},
        {2, {1, 2}, {"bullseye", "hint"}, {"game/button/bullseye", "game/button/hint"}},
        {3, {3}, {"smiley"}, {"game/topbar/smiley"}},
        {5, {5}, {"help"}, {"game/button/info"}},
        {6, {6}, {"back"}, {"game/button/back"}},
    };
    Invoke("GameUI.NewStandardGame", "easy");
    EXPECT_FALSE(Shows("onboarding/overlay")) << "built on the home screen";
    Run(1);
    // The board built on the home screen showed nothing, so a fresh one is needed now that the
    // game screen is up.
    Invoke("GameUI.SmileyRestart");
    for (int played = 0; played < 6; ++played) {
        SCOPED_TRACE(played);
        const Expected& e = byGamesPlayed[static_cast<std::size_t>(played)];
        ASSERT_EQ(ui->session.gamesPlayed, played);
        ASSERT_TRUE(Shows("onboarding/overlay"));
        EXPECT_EQ(Shows("onboarding/bg"), played > 0) << "the first game's tiles stay in view";
        EXPECT_EQ(onboarding->pointer.active(), played == 0);
        // Goes through the whole range, so a text or arrow left over from an earlier game fails as
        // well as a missing one.
        for (int i = 0; i < OnBoardingPart2::kGames; ++i) {
            const auto index = static_cast<std::size_t>(i);
            EXPECT_EQ(onboarding->game[index].active(), i == e.text) << i;
            EXPECT_EQ(onboarding->arrow[index].active(), std::ranges::count(e.arrows, i) == 1) << i;
        }
        for (const char* name :
             {"flagMode", "bullseye", "hint", "smiley", "skip", "help", "back"}) {
            EXPECT_EQ(Shows(std::string("onboarding/layer/") + name),
                      std::ranges::count(e.lifted, name) == 1)
                << name;
        }
        for (const std::string& button : e.blocked) {
            EXPECT_FALSE(player.Element(button).interactable()) << button;
        }
        EXPECT_TRUE(ui->board.Covered()) << "the overlay takes the board's taps";
        if (played == 0) {
            EXPECT_TRUE(scene->Instance<RatePrompt>()->ratePanel.Showing())
                << "the very first board";
            Invoke("RatePrompt.NoButton");
            Run(0.5);
        }

        Invoke("OnBoardingPart2.FirstClick");
        EXPECT_FALSE(Shows("onboarding/overlay"));
        EXPECT_FALSE(onboarding->pointer.active());
        for (const std::string& button : e.blocked) {
            EXPECT_TRUE(player.Element(button).interactable()) << button;
        }
        // The tile the overlay points at. Later overlays only close on a tap, so it must still be
        // unvisited for them.
        const Tile& pointed = ui->board.TileAt(onboarding->tileRow, onboarding->tileCol);
        EXPECT_EQ(pointed.isVisited, played == 0) << "only the first game's tap goes through";
        // Each once a run: the same board again shows nothing.
        Invoke("GameUI.SmileyRestart");
        EXPECT_FALSE(Shows("onboarding/overlay"));
        // Losing is what raises the count. The restart above leaves it as it was, so it tests the
        // once-a-run flag alone.
        LoseAndPlayAgain();
    }
    EXPECT_EQ(ui->session.gamesPlayed, 6);
    EXPECT_FALSE(Shows("onboarding/overlay"));

    // The flags are the run's: the next run points at the current count's control again.
    fake.prefs.SetInt("GamesPlayed", 4);
    player.Launch();
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.Run(1);
    player.Invoke("GameUI.SmileyRestart");
    EXPECT_TRUE(player.Element("onboarding/game/5").active());
}

TEST_F(OnboardingTest, TheFirstBoardUnderTheTutorialPointsAtTheFirstTapAndAsksForARating) {
    ASSERT_FALSE(ui->IsInGame());
    ui->NewBeginnerGame();
    ui->Restart();
    EXPECT_FALSE(Shows("onboarding/overlay")) << "the home board";
    // The same two calls as before, with only the tutorial now active, so the tutorial is what
    // makes the board count as the first one.
    scene->Instance<Navigation>()->tutorial.SetActive(true);
    ui->NewBeginnerGame();
    ui->Restart();
    EXPECT_TRUE(Shows("onboarding/game/0"));
    EXPECT_TRUE(scene->Instance<RatePrompt>()->ratePanel.Showing());
}

TEST_F(OnboardingTest, LeavingTheGameTakesTheOverlayDownAndAnotherBoardShowsItsOwn) {
    fake.prefs.SetInt("GamesPlayed", 1);
    // A second scene is built so that it reads the stored count, which is why the pointer is
    // looked up again below.
    Build();
    scene->Start();
    onboarding = scene->Instance<OnBoardingPart2>();
    Invoke("GameUI.NewStandardGame", "easy");
    Run(1);
    // The method names count from one and the elements from zero: Game2 shows onboarding/game/1.
    Invoke("OnBoardingPart2.Game2");
    ASSERT_TRUE(Shows("onboarding/overlay"));
    Invoke("OnBoardingPart2.Game3");
    EXPECT_FALSE(Shows("onboarding/game/1")) << "one overlay at a time";
    EXPECT_FALSE(Shows("onboarding/layer/flagMode"));
    // Game2 had blocked the flag button. Replacing its overlay must release it, or it would stay
    // dead with nothing on screen to explain why.
    EXPECT_TRUE(player.Element("game/topbar/flagOff").interactable());
    EXPECT_TRUE(Shows("onboarding/game/2"));
    Invoke("Navigation.Back");
    Run(1);
    ASSERT_FALSE(ui->IsInGame());
    EXPECT_FALSE(Shows("onboarding/overlay"));
    // Game3 blocks the hint button, so leaving the game has to undo that as well as hide the
    // overlay.
    EXPECT_TRUE(player.Element("game/button/hint").interactable());
}

TEST_F(OnboardingTest, ThreeStraightNewPlayerLossesOfferTheTutorialOnceARun) {
    const TutorialAlt* tutorial = scene->Instance<TutorialAlt>();
    NewPlayerBoard();
    LoseAndPlayAgain();
    LoseAndPlayAgain();
    // An overlay holds the offer back, so it is removed first; otherwise the missing panel would
    // not show that two losses are too few.
    Invoke("OnBoardingPart2.Hide");
    EXPECT_FALSE(Shows("panel/rewatchTutorial")) << "two losses";
    LoseAndPlayAgain();
    ASSERT_EQ(player.stats().newBeginnerCurrentLoseStreak, 3);
    ASSERT_TRUE(Shows("onboarding/game/3"));
    EXPECT_FALSE(Shows("panel/rewatchTutorial")) << "offered once the overlay goes";
    Invoke("OnBoardingPart2.FirstClick");
    ASSERT_TRUE(Shows("panel/rewatchTutorial"));
    EXPECT_TRUE(ui->board.Covered());

    Invoke("RewatchTutorial.YesPlease");
    Invoke("RewatchTutorial.NoThanks");  // the leaving panel takes no second answer
    // Stops 0.05 seconds short of the panel's exit, and the next run ends 0.05 past it, so the
    // tutorial's start is pinned to the moment the panel is gone.
    Run(RewatchTutorial::kTransOut - 0.05);
    EXPECT_FALSE(tutorial->fromSettings) << "the tutorial waits for the panel to leave";
    Run(0.1);
    EXPECT_TRUE(tutorial->fromSettings) << "replayed, to start no game at its end";
    EXPECT_FALSE(Shows("panel/rewatchTutorial"));
    EXPECT_EQ(ui->session.gameWonLost, 0) << "the game under it is untouched";

    // Once a run, however the streak reads later.
    player.stats().newBeginnerCurrentLoseStreak = 3;
    ui->CheckShowRewatchTutorial();
    EXPECT_FALSE(Shows("panel/rewatchTutorial"));

    // A new run offers it again, unless a new-player board was won.
    for (const bool won : {false, true}) {
        // The streak is not set again after the launch, so the offer in the first pass also shows
        // that it was stored. The second pass differs only in its one won board.
        player.Launch();
        player.stats().newBeginnerGamesWon = won ? 1 : 0;
        player.ui().CheckShowRewatchTutorial();
        EXPECT_EQ(player.Element("panel/rewatchTutorial").active(), !won) << won;
        // Only a panel that opened can be declined; the run below gives it time to leave.
        if (!won) player.Invoke("RewatchTutorial.NoThanks");
        player.Run(0.5);
        EXPECT_FALSE(player.Element("panel/rewatchTutorial").active());
    }
}

}  // namespace
}  // namespace sapper::testing
