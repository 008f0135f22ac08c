// The scene's frame and start-up, on a fake platform.
#include "scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fakes.h"

namespace sapper {
namespace {

// Drives a whole Scene through its public calls on a FakePlatform, with no window. Start-up is
// checked after Start, timing by passing frame lengths in seconds to Update, and the dialog by
// invoking actions by name and looking up the elements they change. The platform is built before
// the scene because the scene is made from it.
TEST(Scene, ShowsTheVersionOnceStarted) {
    FakePlatform fake;
    fake.appInfo.version = "2.4.1";
    Scene scene(fake.platform());
    scene.Start();
    const ui::Element* label = scene.elements().Find("loading/version");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "v2.4.1");
}

TEST(Scene, FixedStepsAreEvery20MsWhateverTheFrameLength) {
    struct Case {
        std::vector<double> frames;
        int steps;
    };
    // Leftover time must carry over between frames: 19, 0.5 and 0.5 ms add up to one step, and two
    // 50 ms frames give 2 steps, then 3 with the 10 ms kept. Dropping the remainder would give 4.
    const Case cases[] = {
        {{1.0}, 50},
        {std::vector<double>(60, 1.0 / 60.0), 50},
        {std::vector<double>(300, 1.0 / 300.0), 50},
        {{0.019, 0.0005, 0.0005}, 1},
        {{0.05, 0.05}, 5},
    };
    for (const auto& c : cases) {
        FakePlatform fake;
        Scene scene(fake.platform());
        int steps = 0;
        scene.OnFixedStep([&] { ++steps; });
        for (const double dt : c.frames) scene.Update(dt);
        EXPECT_EQ(steps, c.steps) << c.frames.size() << " frames";
    }
}

TEST(Scene, AFrameRunsStepsTweensFrameWorkFixedStepsThenClearsInput) {
    FakePlatform fake;
    Scene scene(fake.platform());
    std::vector<std::string> order;
    scene.scheduler().After(0.0, [&] { order.push_back("step"); });
    scene.tweener().Play(
        Tween::Between<float>([](float) {}, 0, 1, 1).OnUpdate([&] { order.push_back("tween"); }));
    // The move is read inside the callback because Update clears it before returning: 5 here, 0
    // afterwards.
    scene.OnFrame([&](double) {
        order.push_back("frame moved " + std::to_string(scene.input().touches()[0].delta.x));
    });
    scene.OnFixedStep([&] { order.push_back("fixed"); });
    scene.input().PointerDown(1, {0, 0});
    scene.input().PointerMove(1, {5, 0});
    // Exactly one fixed step long, so "fixed" is recorded once.
    scene.Update(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"step", "tween", "frame moved 5.000000", "fixed"}));
    EXPECT_EQ(scene.input().touches()[0].delta, (Vec2{0, 0}));
    EXPECT_EQ(scene.tweener().tweenCapacity(), 2000);
    EXPECT_EQ(scene.tweener().sequenceCapacity(), 50);
}

TEST(Scene, TwoScenesKeepTheirOwnSingleInstances) {
    struct Manager {
        int id;
    };
    FakePlatform fakeA, fakeB;
    Scene a(fakeA.platform()), b(fakeB.platform());
    Manager first{1}, second{2}, late{3};
    a.Provide(first);
    b.Provide(second);
    a.Provide(late);  // the first one provided stays
    // Compared by address, so a scene that handed out a copy would fail.
    EXPECT_EQ(a.Instance<Manager>(), &first);
    EXPECT_EQ(b.Instance<Manager>(), &second);
    // A type that was not provided gives null.
    EXPECT_EQ(a.Instance<int>(), nullptr);
}

TEST(Scene, TheHintsRefusalDialogClosesBackToTheGame) {
    FakePlatform fake;
    Scene scene(fake.platform());
    scene.Start();
    scene.actions().Invoke("GameUI.TapToStart");
    for (int i = 0; i < 60; ++i) scene.Update(1.0 / 60);  // the board has grown in
    scene.actions().Invoke("Board.HintButton");  // before the first tap: refused with a dialog
    ASSERT_TRUE(scene.elements().Find("dialog/continue")->active());
    const ui::Element& window = *scene.elements().Find("dialog/window");
    ASSERT_TRUE(window.active());

    scene.Update(0.25);  // the window takes touches once it has opened
    EXPECT_TRUE(scene.actions().Invoke("GameUI.GoContinueDialogToGame"));
    // Closing gets its own quarter second before the window has to be inactive.
    scene.Update(0.25);
    EXPECT_FALSE(window.active());
}

}  // namespace
}  // namespace sapper
