// A new player's first minutes: the tutorial at the first start, completed or skipped, into the
// first designed board; and a replay from the help that leaves the game it lies over alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/help_dialog.h"
#include "flow/navigation.h"
#include "guide/tutorial_alt.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

using Panels = std::vector<std::string>;
using Names = std::vector<std::string>;

class TutorialScenario : public ::testing::Test {
  protected:
    void Launch(bool fresh = true) {
        player.fake.publisher.videoAvailable = false;
        if (fresh) player.FreshInstall();
        player.Launch();
    }
    TutorialAlt& tutorial() { return *player.scene().Instance<TutorialAlt>(); }
    Panels Screen() { return player.scene().Instance<Navigation>()->ShownPanels(); }
    bool Shows(std::string_view path) { return player.Element(path).active(); }
    // The next button once it has come, pressed.
    void Next() {
        player.Run(6.0);
        ASSERT_TRUE(Shows("page/tutorial/next")) << "step " << tutorial().tutStep;
        player.Invoke("TutorialAlt.Step");
    }
    // A press on a staged tile held for as many frames as a long press takes.
    void Hold() {
        player.Invoke("TutorialAlt.OnTouchDown");
        player.Run((TutorialAlt::kHoldFrames + 1) / 60.0);
        player.Invoke("TutorialAlt.OnTouchUp");
    }
    // The first board is the new player's, on the game screen (its designed mines are sent as
    // they are laid).
    void ExpectFirstDesignedBoard() {
        EXPECT_EQ(player.fake.prefs.GetInt(TutorialAlt::kCompletedKey), 1);
        EXPECT_EQ(player.ui().gameDifficulty, "newBeginner");
        EXPECT_EQ(player.fake.prefs.GetString("gameType"), "standard");
        EXPECT_EQ(player.ui().board.boardWidth, 8);
        EXPECT_EQ(player.ui().board.boardHeight, 5);
        EXPECT_EQ(Screen(), Panels{"game/panel"});
        EXPECT_TRUE(Shows("onboarding/overlay")) << "the first game's hint comes with it";
    }

    ScenePlayer player;
};

TEST_F(TutorialScenario, AFreshInstallIsLedThroughEveryStepIntoItsFirstDesignedBoard) {
    Launch();
    player.Run(0.5);
    EXPECT_EQ(Screen(), (Panels{"home/panel", "home/page/home", "tabs", "page/tutorial"}));
    EXPECT_EQ(player.EventNames(), Names{"Tutorial:Started"});
    EXPECT_TRUE(Shows("page/tutorial/text/0"));
    EXPECT_FALSE(player.dialogs().IsOpen()) << "no daily bonus over the tutorial";

    Next();  // the mines on the first screen give way to the first tile
    EXPECT_FALSE(Shows("page/tutorial/mineFake/0"));
    EXPECT_TRUE(Shows("page/tutorial/tile/0"));
    player.Invoke("TutorialAlt.Step");  // the tap on it
    player.Run(1.0);
    for (int cover = 0; cover < TutorialAlt::kCovers; ++cover) {
        const bool left = cover == 12 || cover == 20 || cover == 21;
        EXPECT_EQ(tutorial().tilesCovers[cover]->scale().x, left ? 1.0f : 0.0f) << cover;
    }
    Next();
    Hold();  // the first flag
    EXPECT_EQ(tutorial().tilesCovers[12]->sprite(), TutorialAlt::flaggedSprite);
    Next();
    Hold();  // the second
    EXPECT_EQ(tutorial().tilesCovers[21]->sprite(), TutorialAlt::flaggedSprite);
    Next();
    player.Invoke("TutorialAlt.Step");  // the last tile
    EXPECT_TRUE(Shows("page/tutorial/text/8"));
    EXPECT_EQ(player.fake.prefs.HasKey(TutorialAlt::kCompletedKey), false);
    Next();
    player.Run(0.5);

    EXPECT_EQ(player.EventNames(), (Names{"DesignedBeginnerGame:Started:1", "Tutorial:Completed"}));
    EXPECT_FALSE(Shows("page/tutorial"));
    ExpectFirstDesignedBoard();
    // The next start goes straight home.
    Launch(false);
    player.Run(0.5);
    EXPECT_FALSE(Shows("page/tutorial"));
}

TEST_F(TutorialScenario, ASkipAtTheFourthStepStartsTheFirstDesignedBoard) {
    Launch();
    player.fake.prefs.SetInt("hintCount", 3);
    Next();
    player.Invoke("TutorialAlt.Step");
    Next();
    ASSERT_EQ(tutorial().tutStep, 4);
    player.EventNames();
    player.Invoke("TutorialAlt.SkipAll");
    player.Invoke("TutorialAlt.SkipAll");  // a second tap on the fading button
    player.Run(0.5);

    EXPECT_EQ(player.EventNames(), (Names{"Tutorial:Skipped:4", "DesignedBeginnerGame:Started:1"}));
    EXPECT_FALSE(Shows("page/tutorial"));
    EXPECT_EQ(player.fake.prefs.GetInt("hintCount"), player.ui().board.hintCount);
    ExpectFirstDesignedBoard();
}

TEST_F(TutorialScenario, AReplayFromTheHelpLeavesTheGameAndTheStoreAsTheyWere) {
    Launch(false);
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.FirstTap();
    player.Invoke("GameUI.GoGameToMenu");
    player.Run(1.0);
    const std::string board = player.fake.prefs.GetString("BoardStateStandard");
    ASSERT_FALSE(board.empty());
    player.EventNames();

    player.Invoke("HelpDialog.Show");
    player.Invoke("HelpDialog.RewatchTutorialButton");
    EXPECT_FALSE(Shows("panel/help"));
    player.Run(0.5);
    EXPECT_TRUE(Shows("page/tutorial"));
    EXPECT_EQ(tutorial().cg.alpha(), 1.0f);
    EXPECT_EQ(player.EventNames(), Names{"Tutorial:Started"});
    Next();
    player.Invoke("TutorialAlt.Step");
    Next();
    Hold();
    Next();
    Hold();
    Next();
    player.Invoke("TutorialAlt.Step");
    Next();
    player.Run(0.5);

    EXPECT_FALSE(Shows("page/tutorial"));
    EXPECT_EQ(Screen(), (Panels{"home/panel", "home/page/home", "tabs"}));
    EXPECT_TRUE(player.EventNames().empty()) << "a replay completes nothing";
    EXPECT_EQ(player.fake.prefs.GetString("BoardStateStandard"), board);
    EXPECT_EQ(player.ui().gameDifficulty, "easy");

    // Again, skipped this time: it only fades out.
    player.Invoke("HelpDialog.Show");
    player.Invoke("HelpDialog.RewatchTutorialButton");
    player.Run(0.1);
    EXPECT_EQ(tutorial().tilesCovers[12]->sprite(), TutorialAlt::coveredSprite);
    EXPECT_EQ(tutorial().tilesCovers[3]->scale().x, 1.0f);
    player.Invoke("TutorialAlt.SkipAll");
    player.Run(0.5);
    EXPECT_FALSE(Shows("page/tutorial"));
    EXPECT_EQ(Screen(), (Panels{"home/panel", "home/page/home", "tabs"}));
    EXPECT_EQ(player.fake.prefs.GetString("BoardStateStandard"), board);
    EXPECT_EQ(player.EventNames(), Names{"Tutorial:Started"});
}

}  // namespace
}  // namespace sapper::testing
