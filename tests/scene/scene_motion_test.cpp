// The kit's motion in the whole scene: a toast rises with its blur and leaves by its exits, the
// dialog window pops in and shrinks away, and a list reveals its rows as its toast opens.
#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "platform/element.h"
#include "scene/scene.h"

namespace sapper {
namespace {

// Drives a whole scene frame by frame and samples elements partway through a motion and again
// after it. Invoke starts a motion by its action name, Run advances it at 60 frames a second, and
// At reads the position, scale or alpha reached. Both tests open the same panel twice, since
// values left by an exit would spoil the next opening.
class SceneMotion : public ::testing::Test {
  protected:
    SceneMotion() {
        scene.Start();
        Run(1.0);
    }
    void Run(double seconds) {
        // The small margin absorbs rounding in the summed steps, so a whole number of frames does
        // not gain an extra one: 2.0 / 60 gives two updates.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) scene.Update(1.0 / 60);
    }
    const ui::Element& At(const char* path) { return *scene.elements().Find(path); }

    FakePlatform fake;
    // Declared after fake, whose platform it is built on, so it is also destroyed first.
    Scene scene{fake.platform()};
};

TEST_F(SceneMotion, AToastRisesWithItsBlurAndItsRowsThenLeavesByItsExits) {
    ASSERT_TRUE(scene.actions().Invoke("GameUI.GoHomeToStats", {}));
    Run(2.0 / 60);
    EXPECT_GT(At("toast/layer").position().y, 1000) << "rising from below";
    EXPECT_LT(At("toast/blur").alpha(), 0.5f);
    EXPECT_LT(At("stats/row/0").alpha(), 0.1f) << "rows wait for the panel";
    Run(0.5);
    // Exact equality holds because a finished motion lands on its end value, not merely near it.
    EXPECT_EQ(At("toast/layer").position().y, 0);
    EXPECT_EQ(At("toast/blur").alpha(), 1.0f);
    EXPECT_EQ(At("stats/row/0").alpha(), 1.0f);
    EXPECT_EQ(At("stats/row/0").scale().x, 1.0f);

    ASSERT_TRUE(scene.actions().Invoke("GameUI.GoStatsToHome", {}));
    Run(0.15);
    EXPECT_GT(At("toast/layer").position().y, 0) << "sinking";
    Run(0.3);
    // By now 0.45 seconds have passed since the exit began, and the layer and blur are switched
    // off, not just moved or faded out of sight.
    EXPECT_FALSE(At("toast/layer").active());
    EXPECT_FALSE(At("toast/blur").active());

    ASSERT_TRUE(scene.actions().Invoke("GameUI.GoHomeToStats", {}));
    Run(0.5);
    EXPECT_EQ(At("toast/layer").position().y, 0) << "the next opening starts afresh";
    EXPECT_EQ(At("toast/blur").alpha(), 1.0f);
}

TEST_F(SceneMotion, TheDialogWindowPopsInAndShrinksAwayFading) {
    ASSERT_TRUE(scene.actions().Invoke("DialogManager.NewGame", {}));
    Run(1.0 / 60);
    EXPECT_LT(At("dialog/window").scale().x, 0.5f);
    Run(0.4);
    EXPECT_EQ(At("dialog/window").scale().x, 1.0f);
    ASSERT_TRUE(scene.actions().Invoke("DialogManager.NewGameCancelButton", {}));
    Run(0.1);
    EXPECT_LT(At("dialog/window").scale().x, 1.0f);
    EXPECT_LT(At("dialog/window/fade").alpha(), 1.0f);
    Run(0.2);
    EXPECT_FALSE(At("dialog/window").active());
    ASSERT_TRUE(scene.actions().Invoke("DialogManager.NewGame", {}));
    Run(0.4);
    EXPECT_EQ(At("dialog/window/fade").alpha(), 1.0f) << "opens opaque again";
}

}  // namespace
}  // namespace sapper
