// The animation-driven tutorial: its steps' sprites and states, the end dialog on the dialog
// window whose button starts the 5 x 5 board, and its long press that forgets a lifted finger.
#include "guide/tutorial_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/dialog_manager.h"
#include "guide/tutorial_alt.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

using testing::ScenePlayer;

// Plays the tutorial on a launched scene by invoking handler names, advancing game time with Run,
// and reading back sprites, animation state, dialog, preferences and events. EventNames hands over
// the events since its last call, so the tests call it to clear the list before the part they
// check. One test walks to the end dialog and its button; the other goes by long press and skip.
class TutorialManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        player.fake.publisher.videoAvailable = false;
        player.Launch();
    }
    TutorialManager& tutorial() { return *player.scene().Instance<TutorialManager>(); }
    // Joins the sprite names in the order of ut with a space after each, so the expected strings
    // end in a space too.
    std::string Sprites() {
        std::string out;
        for (const auto& tile : tutorial().ut) out += tile->sprite() + " ";
        return out;
    }

    ScenePlayer player;
};

TEST_F(TutorialManagerTest, TenStepsEndInItsDialogWhosePlayStartsTheBeginnerBoard) {
    player.EventNames();
    player.Invoke("TutorialManager.Step");
    EXPECT_TRUE(tutorial().panel.active());
    EXPECT_EQ(Sprites(), "9 9 9 9 1 1 9 1 9 ");
    EXPECT_EQ(player.EventNames(), std::vector<std::string>{"Tutorial:Started"});
    // The Step above only opened the tutorial, so the state number trails the calls by one: step 3
    // is the fourth call.
    for (int step = 1; step < TutorialManager::kLastStep; ++step) {
        player.Invoke("TutorialManager.Step");
        player.Run(1.0);
        EXPECT_EQ(tutorial().amt.state(), "tuts_step" + std::to_string(step));
        if (step == 3) {
            // Against the opening picture, indexes 1 and 3 went from 9 to 1 and the middle one,
            // index 4, from 1 to 10.
            EXPECT_EQ(Sprites(), "9 1 9 1 10 1 9 1 9 ");
        }
        if (step == 4) {
            EXPECT_TRUE(tutorial().instText[4]->active()) << "its state shows it";
        }
    }
    ASSERT_FALSE(player.dialogs().IsOpen());
    player.Invoke("TutorialManager.Step");
    EXPECT_EQ(tutorial().tutStep, TutorialManager::kLastStep);
    EXPECT_TRUE(tutorial().tutorialEnd.Showing());
    EXPECT_EQ(player.dialogs().vlg.size(), (Vec2{DialogManager::noTitle, DialogManager::winStyle}));
    player.Invoke("TutorialManager.PlayGame");  // before the window takes touches
    EXPECT_TRUE(player.dialogs().IsOpen());
    player.WaitForDialog();
    player.Invoke("TutorialManager.PlayGame");
    player.Run(1.0);

    EXPECT_FALSE(player.dialogs().IsOpen());
    EXPECT_FALSE(tutorial().panel.active());
    EXPECT_EQ(player.ui().gameDifficulty, "beginner");
    EXPECT_EQ(player.ui().board.boardWidth, 5);
    EXPECT_EQ(player.ui().board.mineCount, 4);
    EXPECT_EQ(player.fake.prefs.GetString("gameType"), "standard");
    EXPECT_EQ(player.fake.prefs.GetInt(TutorialAlt::kCompletedKey), 1);
    // Started was taken earlier, so this also shows that the ignored first press recorded nothing.
    EXPECT_EQ(player.EventNames(), std::vector<std::string>{"Tutorial:Completed"});
}

TEST_F(TutorialManagerTest, ALongPressStepsOnTheTenthFrameAndASkipStartsTheBoard) {
    player.Invoke("TutorialManager.Step");
    player.Invoke("TutorialManager.OnTouchDown");
    // No touch up is sent: the hold itself makes the step, after ten frames at 60 a second.
    player.Run(9 / 60.0);
    EXPECT_EQ(tutorial().tutStep, 1);
    player.Run(1 / 60.0);
    EXPECT_EQ(tutorial().tutStep, 2);
    EXPECT_FALSE(tutorial().timertrigger);

    player.EventNames();
    player.Invoke("TutorialManager.SkipAll");
    player.Run(0.5);
    // The 2 is the step the long press had reached.
    EXPECT_EQ(player.EventNames(), std::vector<std::string>{"Tutorial:Skipped:2"});
    EXPECT_EQ(player.ui().gameDifficulty, "beginner");
    EXPECT_FALSE(tutorial().panel.active());
}

}  // namespace
}  // namespace sapper
