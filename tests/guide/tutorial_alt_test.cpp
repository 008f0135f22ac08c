// The tutorial's long press with its one-finger rule, the taps that come too late or twice (on
// the fading tutorial, at its end, a replay asked for while it fades out), and a replay over a
// game in play.
#include "guide/tutorial_alt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/navigation.h"
#include "platform/input.h"
#include "support/scene_player.h"

namespace sapper {
namespace {

using testing::ScenePlayer;

class TutorialAltTest : public ::testing::Test {
  protected:
    void SetUp() override {
        player.FreshInstall();
        player.fake.publisher.videoAvailable = false;
        player.Launch();
    }
    TutorialAlt& tutorial() { return *player.scene().Instance<TutorialAlt>(); }
    Input& input() { return player.scene().input(); }
    // Through the steps to the one that waits for a long press on the first mine.
    void ToFirstFlag() {
        for (int i = 0; i < 3; ++i) {
            player.Run(6.0);
            player.Invoke("TutorialAlt.Step");
        }
        ASSERT_EQ(tutorial().tutStep, 4);
    }
    void Frames(int n) { player.Run(n / 60.0); }

    ScenePlayer player;
};

TEST_F(TutorialAltTest, ALongPressIsTenFramesOfOneFinger) {
    struct Case {
        const char* name;
        int fingers;     // on the screen as the staged tile is touched
        int heldFrames;  // before the finger lifts
        bool flags;
    };
    const std::vector<Case> cases = {
        {"ten frames", 1, 10, true},
        {"nine frames", 1, 9, false},
        {"lifted early, then waiting", 1, 5, false},
        {"a second finger down", 2, 10, false},
        {"a script's touch, no finger", 0, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ToFirstFlag();
        for (int id = 1; id <= c.fingers; ++id) input().PointerDown(id, {500.0f, 900.0f});
        player.Invoke("TutorialAlt.OnTouchDown");
        Frames(c.heldFrames);
        player.Invoke("TutorialAlt.OnTouchUp");
        for (int id = 1; id <= c.fingers; ++id) input().PointerUp(id);
        Frames(20);
        EXPECT_EQ(tutorial().tutStep, c.flags ? 5 : 4);
        EXPECT_EQ(tutorial().tilesCovers[12]->sprite(),
                  c.flags ? TutorialAlt::flaggedSprite : TutorialAlt::coveredSprite);
    }
}

TEST_F(TutorialAltTest, TapsOnAFadingTutorialAndAtItsEndCountOnce) {
    for (int i = 0; i < 8; ++i) {
        player.Run(6.0);
        player.Invoke("TutorialAlt.Step");
    }
    ASSERT_EQ(tutorial().tutStep, 9);
    player.EventNames();
    player.Run(6.0);
    player.Invoke("TutorialAlt.Step");
    player.Invoke("TutorialAlt.Step");
    player.Invoke("TutorialAlt.SkipAll");
    player.Invoke("TutorialAlt.OnTouchDown");
    player.Run(1.0);
    EXPECT_EQ(player.EventNames(),
              (std::vector<std::string>{"DesignedBeginnerGame:Started:1", "Tutorial:Completed"}));
    EXPECT_FALSE(player.Element("page/tutorial").active());
}

TEST_F(TutorialAltTest, AReplayAskedForWhileItFadesOutStays) {
    player.Invoke("TutorialAlt.SkipAll");
    player.Run(0.2);
    tutorial().Retrigger();
    player.Run(1.0);
    EXPECT_TRUE(player.Element("page/tutorial").active());
    EXPECT_EQ(tutorial().cg.alpha(), 1.0f);
    EXPECT_TRUE(tutorial().fromSettings);
    EXPECT_TRUE(tutorial().mineFake[0]->active());
}

TEST(TutorialAltReplay, AReplayOverAGameInPlayHoldsItsClockUntilItIsOff) {
    ScenePlayer player;
    player.Launch();
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.FirstTap();
    player.Invoke("TutorialAlt.Retrigger");
    EXPECT_TRUE(player.gm().IsPause);
    player.Run(3.0);
    EXPECT_TRUE(player.scene().Instance<Navigation>()->CoversBoard());
    player.Invoke("TutorialAlt.SkipAll");
    player.Run(0.5);
    EXPECT_FALSE(player.gm().IsPause);
    EXPECT_GE(player.ui().pauseTime, 3000);
    EXPECT_EQ(player.ui().gameDifficulty, "easy") << "the skip of a replay starts nothing";
}

}  // namespace
}  // namespace sapper
