// The kit's easing choices and the hub: enable steps on each switching on, and a part gone
// with its tweens.
#include "presentation/anim_kit.h"

#include <memory>
#include <utility>
#include <vector>

#include "anim_fixture.h"
#include "presentation/anim_transitions.h"

namespace sapper {
namespace {

TEST(EaseType, EachChoiceIsTheCurveOfItsNameAndTheTwoQuintOnesRunLinear) {
    // The numbers run in tens: ease-in curves from 0, ease-out from 10, in-out from 20, in the
    // same order each time. So 14 and 24 are the out and in-out places of the curve at 4. 31 and
    // -1 lie outside the list and check the linear fallback.
    const std::vector<std::pair<int, Ease>> cases{
        {0, Ease::InSine},      {1, Ease::InQuad},        {2, Ease::InCubic},
        {3, Ease::InQuart},     {4, Ease::InQuint},       {5, Ease::InExpo},
        {6, Ease::InCirc},      {7, Ease::InBack},        {8, Ease::InElastic},
        {9, Ease::InBounce},    {10, Ease::OutSine},      {11, Ease::OutQuad},
        {12, Ease::OutCubic},   {13, Ease::OutQuart},     {14, Ease::Linear},
        {15, Ease::OutExpo},    {16, Ease::OutCirc},      {17, Ease::OutBack},
        {18, Ease::OutElastic}, {19, Ease::OutBounce},    {20, Ease::InOutSine},
        {21, Ease::InOutQuad},  {22, Ease::InOutCubic},   {23, Ease::InOutQuart},
        {24, Ease::Linear},     {25, Ease::InOutExpo},    {26, Ease::InOutCirc},
        {27, Ease::InOutBack},  {28, Ease::InOutElastic}, {29, Ease::InOutBounce},
        {30, Ease::Linear},     {31, Ease::Linear},       {-1, Ease::Linear},
    };
    for (const auto& [number, curve] : cases) {
        EXPECT_EQ(ToEase(static_cast<EaseType>(number)), curve) << number;
    }
    // Pins two of the numbers themselves, since an enumerator inserted earlier would silently
    // shift the meaning of every later choice.
    EXPECT_EQ(static_cast<int>(EaseType::easeOutQuint), 14);
    EXPECT_EQ(static_cast<int>(EaseType::easeLinear), 30);
}

TEST_F(AnimKitTest, EveryOpeningRestartsTheEntryAndAGonePartStopsItsTweens) {
    ui::Element panel{elements, "toast/panel", {.active = false}};
    // Held by pointer so that the test can destroy the entry while the panel lives on.
    auto entry = std::make_unique<TransitionIn>(kit, panel);
    for (int opening = 0; opening < 3; ++opening) {
        panel.SetActive(true);
        Run(0.5);
        // The same alpha 0.5 s into each opening shows that the fade began again from its start;
        // one that carried on would be further along.
        EXPECT_NEAR(panel.alpha(), 0.48f, 0.02f) << opening;
        panel.SetActive(false);
        // Lets the kit update once with the panel off before it is switched on again.
        Run(kFrame);
    }
    panel.SetActive(true);
    Run(0.2);
    const float before = panel.alpha();
    // Destroyed in mid-fade: the part must leave the kit and take its tweens along, so the alpha
    // stays exactly where it was.
    entry.reset();
    EXPECT_EQ(kit.PartCount(), 0);
    Run(0.5);
    EXPECT_EQ(panel.alpha(), before) << "nothing still drives it";
}

}  // namespace
}  // namespace sapper
