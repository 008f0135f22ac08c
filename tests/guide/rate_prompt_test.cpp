// The rating prompt in a whole scene: when it is due, what each answer stores and asks for, the
// win dialog that follows a prompt opened at a win, and the prompt on the very first board.
#include "guide/rate_prompt.h"

#include <gtest/gtest.h>

#include "support/scene_player.h"

namespace sapper::testing {
namespace {

class RatePromptTest : public SceneTest {
  protected:
    RatePromptTest() {
        fake.publisher.videoAvailable = false;
        StartScene();
        prompt = scene->Instance<RatePrompt>();
    }
    // A won easy game, with the total play time set to `total` seconds just before it is counted.
    void WinWithTotal(std::int32_t total) {
        Invoke("GameUI.NewStandardGame", "easy");
        player.FirstTap();
        ui->session.totalPlayTime = total;
        player.ClearBoard();
        ASSERT_EQ(ui->session.gameWonLost, 1);
        ui->session.totalPlayTime = total;
        // The end of the win's animation waits for the board's celebration.
        Run(DialogManager::kEndOfAnimationAt + TileWinAnimation::kLength + 0.05);
        // The window takes touches once it has popped open.
        Run(DialogManager::kShowShield + 0.05);
    }
    bool WinDialogShows() const {
        return scene->elements().Find("dialog/window")->active() &&
               scene->elements().Find("dialog/winStandard")->active();
    }

    RatePrompt* prompt = nullptr;
};

TEST_F(RatePromptTest, DueOncePastTheThresholdUnratedAndOnline) {
    EXPECT_EQ(fake.prefs.GetInt(RatePrompt::kThresholdKey), 600) << "written at creation";
    struct Case {
        std::int32_t total;
        bool online;
        bool rated;
        bool due;
    };
    const Case cases[] = {
        {600, true, false, false},
        {601, true, false, true},
        {601, false, false, false},
        {601, true, true, false},
    };
    for (const Case& c : cases) {
        fake.network.reachable = c.online;
        if (c.rated) fake.prefs.SetInt(RatePrompt::kRatedKey, 1);
        ui->session.totalPlayTime = c.total;
        EXPECT_EQ(prompt->CheckShowRate(), c.due) << c.total << c.online << c.rated;
    }
}

TEST_F(RatePromptTest, NoAtAWinShowsTheWinDialogAndWaitsTenMoreMinutesOfPlay) {
    WinWithTotal(900);
    ASSERT_TRUE(prompt->ratePanel.Showing());
    EXPECT_FALSE(WinDialogShows()) << "the prompt takes the window first";
    const int fanfares = fake.audio.played.Count("Fanfare2");
    Invoke("RatePrompt.NoButton");
    Invoke("RatePrompt.YesButton");  // the same frame: the closing prompt takes no second answer
    Run(0.1);
    EXPECT_EQ(fake.audio.played.Count("Fanfare2"), fanfares);
    Run(0.15);
    EXPECT_TRUE(WinDialogShows());
    EXPECT_EQ(fake.audio.played.Count("Fanfare2"), fanfares + 1) << "shown again as it closes";
    EXPECT_FALSE(prompt->ratePanel.Showing());
    EXPECT_EQ(fake.prefs.GetInt(RatePrompt::kThresholdKey), 1500);
    EXPECT_FALSE(fake.prefs.HasKey(RatePrompt::kRatedKey));
    EXPECT_EQ(fake.review.requests, 0);

    Invoke("InfoOverlayManager.WinStandardNewGameButton");
    WinWithTotal(1500);
    EXPECT_FALSE(prompt->ratePanel.Showing());
    EXPECT_TRUE(WinDialogShows());
    Invoke("InfoOverlayManager.WinStandardNewGameButton");
    WinWithTotal(1501);
    EXPECT_TRUE(prompt->ratePanel.Showing());
}

TEST_F(RatePromptTest, YesAsksForTheReviewAndEndsThePromptsForGood) {
    WinWithTotal(700);
    Invoke("RatePrompt.YesButton");
    EXPECT_EQ(fake.prefs.GetInt(RatePrompt::kRatedKey), 1);
    Run(0.25);
    EXPECT_EQ(fake.review.requests, 1);
    EXPECT_TRUE(WinDialogShows());
    Invoke("InfoOverlayManager.WinStandardNewGameButton");
    WinWithTotal(5000);
    EXPECT_FALSE(prompt->ratePanel.Showing());
    EXPECT_TRUE(WinDialogShows());
}

TEST_F(RatePromptTest, FirstBoardPromptsOncePerRunWithoutAWinDialogAfterIt) {
    fake.network.reachable = false;
    prompt->ShowOnFirstBoard();
    EXPECT_FALSE(prompt->ratePanel.Showing()) << "offline";
    fake.network.reachable = true;
    Invoke("GameUI.TapToStart");
    EXPECT_FALSE(prompt->ratePanel.Showing()) << "only the tutorial's first board asks";
    prompt->ShowOnFirstBoard();
    ASSERT_TRUE(prompt->ratePanel.Showing());
    Run(DialogManager::kShowShield + 0.05);
    Invoke("RatePrompt.NoButton");
    Run(0.5);
    EXPECT_FALSE(WinDialogShows());
    prompt->ShowOnFirstBoard();
    EXPECT_FALSE(prompt->ratePanel.Showing()) << "once a run";
    player.Launch();
    player.ui().session.gamesPlayed = 1;
    RatePrompt& next = *player.scene().Instance<RatePrompt>();
    next.ShowOnFirstBoard();
    EXPECT_FALSE(next.ratePanel.Showing()) << "a game was played";
}

}  // namespace
}  // namespace sapper::testing
