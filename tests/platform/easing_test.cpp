// Every curve starts at 0, ends at 1 and passes through its textbook value on the way.
#include "platform/easing.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

// Checks the easing curves through Evaluate alone. The first test walks the whole enum for the end
// points, and the second compares one inner point of each curve with a fixed number.
TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // Relies on the enum values being consecutive from Linear to InOutBounce; a curve added after
    // InOutBounce would not be tested here.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << e;
        // Time outside 0 to 1 is held to the nearer end, even for curves that overshoot in
        // between.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << e;
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << e;
    }
}

TEST(Easing, CurvesHitTheirKnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For most families Out mirrors In, as in 1 - 0.25 = 0.75 for Quad, and InOut at 0.25 is half
    // of In at 0.5, here 0.125. InOutBack and InOutElastic do not follow that halving.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases) {
        // The expected numbers are rounded, so they are compared with a small tolerance.
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    }
}

}  // namespace
}  // namespace sapper
