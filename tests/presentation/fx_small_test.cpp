// The small effect behaviours: motion kept at its pace at any frame rate and wrapping without a
// seam, shrinking to fit an area once laid out, the smooth step's ends, a shadow offset right and
// down, and the published real time.
#include <gtest/gtest.h>

#include <cmath>

#include "fakes/fakes.h"
#include "platform/scheduler.h"
#include "presentation/fx_drop_shadow.h"
#include "presentation/fx_element.h"
#include "presentation/fx_motion.h"
#include "presentation/fx_unscaled_time.h"
#include "presentation/my_functions.h"

namespace sapper {
namespace {

// Drives small visual helpers by hand and checks the element properties they leave behind. Each
// test builds its own registry and elements, then moves time through Update calls, a scheduler, a
// fake clock or a plain time argument, so nothing depends on real time. The motion tests cover
// pace and wrapping, and the others cover fitting, stacking order, easing, a shadow and a
// published time.
TEST(FxMotionTest, WinParticlesRiseFasterEachSixtiethAtAnyFrameRate) {
    for (const double fps : {60.0, 30.0}) {
        ui::ElementRegistry registry;
        ui::Element holder(registry, "holder");
        win_particles rising(holder);
        // As many updates as frames per second, each 1/fps long, make one second at either rate,
        // so both must end at the same velocity.
        for (int i = 0; i < static_cast<int>(fps); ++i) rising.Update(1.0 / fps);
        // A second: 0.1 to start with, then 0.1 more each 60th; the place shown lags one step.
        EXPECT_NEAR(rising.velocity, 0.1f + 6.0f, 1e-3f) << fps;
        EXPECT_LT(holder.position().y, -500.0f) << fps;
        EXPECT_EQ(holder.position().x, 0.0f);
    }
}

TEST(FxMotionTest, DynamicBackgroundSlidesItsLayersAtTheirSpeedsAndWrapsWithoutASeam) {
    ui::ElementRegistry registry;
    constexpr float kWidth = 1080.0f;
    DynamicBackground background(registry, "bg", kWidth);
    const auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) background.Update(1.0 / 60);
    };
    run(1.0);
    // After one second the position equals the speed: 12 units a second to the left for this layer
    // and 24 for the next.
    EXPECT_NEAR(background.layers[0][0].position().x, -12.0f, 1e-2f);
    EXPECT_NEAR(background.layers[1][0].position().x, -24.0f, 1e-2f);
    // Past one width the layer starts over, its copy always just right of it.
    run(60.0);
    for (const auto& layer : background.layers) {
        const float x = layer[0].position().x;
        // The first copy stays above -1080 and at most 0, which puts the second, one width to its
        // right, above 0 and at most 1080.
        EXPECT_LE(x, 0.0f);
        EXPECT_GT(x, -kWidth);
        EXPECT_FLOAT_EQ(layer[1].position().x, x + kWidth);
    }
    // Over 61 seconds this layer covers 24 * 61 = 1464 units, one width of 1080 and 384 more, so
    // it stands near -384. The slower layer has covered only 732 and not wrapped yet. The
    // tolerance is wider than above because rounding adds up over thousands of steps.
    EXPECT_NEAR(background.layers[1][0].position().x, -std::fmod(24.0f * 61, kWidth), 0.5f);
}

TEST(FxElementTest, ScalerShrinksToTheAreaAfterItsDelayOnlyWhenTooTall) {
    struct Case {
        float measured;
        float area;
        bool laidOut;
        float scale;
    };
    // Too tall: 1500 / 2000 = 0.75. With room to spare the scale is 1, not enlarged to 1.5.
    // Without a layout the sizes are unknown to the scaler, and it falls back to 1.
    const Case cases[] = {
        {2000, 1500, true, 0.75f}, {1000, 1500, true, 1.0f}, {2000, 1500, false, 1.0f}};
    for (const Case& c : cases) {
        ui::ElementRegistry registry;
        // The starting scale of 0.5 is none of the expected results, so it shows whether the
        // scaler has run yet. It also shows that the result replaces the old scale and is not
        // multiplied into it.
        ui::Element page(registry, "page", {.scale = {0.5f, 0.5f}});
        FixedLayout layout;
        Scheduler scheduler;
        if (c.laidOut) {
            layout.SetRect("page/content", {0, 0, 1000, c.measured});
            layout.SetRect("page/area", {0, 0, 1000, c.area});
        }
        Scaler scaler(page, layout, scheduler, "page/content", "page/area", 0.1);
        scaler.Start();
        // Half of the 0.1 s delay: the page must still be untouched. The second half brings the
        // change.
        scheduler.Advance(0.05);
        EXPECT_EQ(page.scale().x, 0.5f);
        scheduler.Advance(0.05);
        EXPECT_FLOAT_EQ(page.scale().x, c.scale) << c.measured << " " << c.laidOut;
        EXPECT_FLOAT_EQ(page.scale().y, c.scale);
    }
}

TEST(FxElementTest, RedGoesBelowEverySiblingAndAeButtonAnswersThePrimaryButtonOnly) {
    ui::ElementRegistry registry;
    ui::Element a(registry, "a", {.order = 3}), b(registry, "b", {.order = -2}),
        mine(registry, "mine", {.order = 5});
    red back(mine, {&a, &b, &mine});
    back.Start();
    // The lowest sibling has order -2, so one below it is -3. The element's own order of 5, though
    // it is in the list too, makes no difference.
    EXPECT_EQ(mine.order(), -3);

    int downs = 0;
    AeButton button;
    button.onDown = [&] { ++downs; };
    button.OnPointerDown(1);
    button.OnPointerDown(AeButton::kPrimary);
    // Two presses, one call: the press with button 1 is ignored.
    EXPECT_EQ(downs, 1);
}

TEST(MyFunctionsTest, SmoothStepRunsFromItsStartToItsEndAndStaysThere) {
    struct Case {
        double now;
        float value;
    };
    // From 1 s over 2 s.
    const Case cases[] = {{0.0, 0.0f}, {1.0, 0.0f}, {1.5, 0.15625f},
                          {2.0, 0.5f}, {3.0, 1.0f}, {9.0, 1.0f}};
    ui::ElementRegistry registry;
    ui::Element e(registry, "e");
    for (const Case& c : cases) {
        // At 1.5 s a quarter of the time has passed: 3 * 0.25² - 2 * 0.25³ = 0.15625. The call
        // returns this eased share, while the alpha, running from 1 down to 0, becomes 0.84375.
        // Times before the start and after the end are held at 0 and 1.
        EXPECT_FLOAT_EQ(MyFunctions::SmoothStepAlpha(e, 1.0f, 0.0f, 1.0, 2.0, c.now), c.value);
        EXPECT_FLOAT_EQ(e.alpha(), 1.0f - c.value);
        MyFunctions::SmoothStepScale(e, {0, 0}, {2, 4}, 1.0, 2.0, c.now);
        EXPECT_EQ(e.scale(), (Vec2{2 * c.value, 4 * c.value}));
    }
    // No duration: there at once.
    EXPECT_EQ(MyFunctions::SmoothStep(5.0, 0.0, 5.0), 1.0f);
}

TEST(FxShadowTest, ATitlesShadowSitsRightAndBelowItBlackAndFaint) {
    ui::ElementRegistry registry;
    ui::Element title(registry, "title", {.text = "WIN_TITLE"});
    TMDropShadow shadow(registry, "title/shadow", &title);
    EXPECT_EQ(shadow.shadow.text(), "WIN_TITLE");
    EXPECT_GT(shadow.shadow.position().x, 0.0f);
    EXPECT_GT(shadow.shadow.position().y, 0.0f);
    EXPECT_EQ(shadow.shadow.color(), (Color{0, 0, 0, 1}));
    // The colour itself is opaque black; the faintness comes from the element's alpha.
    EXPECT_FLOAT_EQ(shadow.shadow.alpha(), 0.2f);
    title.SetText("LOSE_TITLE");
    shadow.Start();
    // After Start the shadow must carry the title's present text, not the one it was built with.
    EXPECT_EQ(shadow.shadow.text(), "LOSE_TITLE");
}

TEST(FxTimeTest, UnscaledTimeIsPublishedOnlyWhileSwitchedOn) {
    ui::ElementRegistry registry;
    FakeClock clock;
    // The clock already stands at 3 s when the object is made, so the 2 s expected at the end show
    // that time counts from its construction.
    clock.Advance(3.0);
    UnscaledTime time(registry, clock);
    clock.Advance(2.0);
    time.Update();
    // While the published element is off, an update leaves its value alone. Once on, it shows the
    // full 2 s, including the time spent switched off.
    EXPECT_EQ(time.published.fill(), 0.0f);
    time.published.SetActive(true);
    time.Update();
    EXPECT_FLOAT_EQ(time.published.fill(), 2.0f);
}

}  // namespace
}  // namespace sapper
