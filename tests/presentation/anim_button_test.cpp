// The button helper: its sounds by choice, the springy click, the pulse, the jump and the sheen.
#include "presentation/anim_button.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "anim_fixture.h"
#include "presentation/anim_transitions.h"

namespace sapper {
namespace {

// Each test sets the helper's public fields, calls Press or Click or switches the face on and off,
// and then lets Run advance the tweens and the kit in 0.02 s frames. The result is read back from
// the face's scale and position or from the sounds played. The helper works on face, so face is
// declared first.
class ButtonHelperTest : public AnimKitTest {
  protected:
    ui::Element face{elements, "home/button/play", {.position = {100, 200}}};
    ButtonHelper helper{kit, elements, face};
};

TEST_F(ButtonHelperTest, EachSoundChoicePlaysItsPressAndClickSounds) {
    struct Case {
        ButtonHelper::overrideSFX choice;
        std::vector<std::string> press;
        std::vector<std::string> click;
    };
    // An empty list means that half of the tap is silent: Highlight makes no sound on press, Start
    // none on click.
    const std::vector<Case> cases{
        {ButtonHelper::Default, {"ButtonDown"}, {"ButtonUp"}},
        {ButtonHelper::Lite, {"ButtonDownLite"}, {"ButtonUpLite"}},
        {ButtonHelper::Cancel, {"ButtonDown"}, {"DialogCancel"}},
        {ButtonHelper::Highlight, {}, {"Highlight"}},
        {ButtonHelper::Start, {"ButtonDown"}, {}},
        {ButtonHelper::Toggle, {"ButtonDown"}, {"MenuToggleSFX"}},
    };
    for (const Case& c : cases) {
        helper.overrideSound = c.choice;
        helper.Press();
        // TakeSinceLast hands over only what was played since the previous take, so press and
        // click are checked apart.
        EXPECT_EQ(audio.played.TakeSinceLast(), c.press) << c.choice;
        helper.Click();
        EXPECT_EQ(audio.played.TakeSinceLast(), c.click) << c.choice;
    }
    helper.Release();
    EXPECT_TRUE(audio.played.TakeSinceLast().empty()) << "a press let go elsewhere is silent";
}

TEST_F(ButtonHelperTest, AClickSpringsBackOverEightTenthsElasticallyThenPulsesAgain) {
    helper.pulse = true;
    Run(0.5);
    EXPECT_GT(face.scale().x, 1.0f) << "pulsing from the start";
    helper.Press();
    Run(0.2);
    EXPECT_FLOAT_EQ(face.scale().x, ButtonHelper::kPressedScale);
    helper.Click();
    float highest = 0.0f;
    // The overshoot is a brief peak, so the scale is sampled on each of 35 frames, 0.7 s. The 0.1
    // s that follows completes the 0.8 s spring, and only then should the scale rest at 1.
    for (int i = 0; i < 35; ++i) {
        Run(kFrame);
        highest = std::max(highest, face.scale().x);
    }
    EXPECT_GT(highest, 1.02f) << "the elastic curve overshoots";
    Run(0.1);
    EXPECT_NEAR(face.scale().x, 1.0f, 1e-3f);
    Run(0.5);
    EXPECT_GT(face.scale().x, 1.0f) << "the pulse restarted";
}

TEST_F(ButtonHelperTest, PulseSwingsToItsAmountAndBackWithoutEnd) {
    helper.pulse = true;
    helper.bigPulse = true;
    // One second out and one back, so the scale peaks at odd seconds: after 1 + 1 + 9 = 11 s it is
    // at 1.2 again. Without bigPulse the peak is 1.07, as the parent test below shows.
    Run(1.0);
    EXPECT_NEAR(face.scale().x, 1.2f, 1e-3f);
    Run(1.0);
    EXPECT_NEAR(face.scale().x, 1.0f, 1e-3f);
    Run(9.0);
    EXPECT_NEAR(face.scale().x, 1.2f, 1e-3f);
}

TEST_F(ButtonHelperTest, AttentionJumpWaitsHopsAndBouncesBackAgainAndAgain) {
    // The highest point of the button over the next seconds.
    const auto peak = [this](double seconds) {
        float top = face.position().y;
        for (double t = 0; t < seconds; t += kFrame) {
            Run(kFrame);
            top = std::min(top, face.position().y);
        }
        return top;
    };
    for (const auto& [strength, height] : std::vector<std::pair<int, float>>{{1, 10}, {2, 20}}) {
        // Switching off for a frame and on again starts the wait afresh with the new strength, and
        // the position is put back to the resting place the heights are measured from.
        face.SetActive(false);
        Run(kFrame);
        face.SetPosition({100, 200});
        helper.attentionJump = true;
        helper.jump = ButtonHelper::Up;
        helper.jumpStrength = strength;
        face.SetActive(true);
        EXPECT_FLOAT_EQ(peak(4.9), 200) << "still waiting";
        // The first 4.9 s see no movement at all; the hop and its landing fall within the next 1.7
        // s. A further 6.5 s is long enough for another full wait and hop.
        EXPECT_NEAR(peak(1.7), 200 - height, 0.05f) << strength;
        EXPECT_NEAR(face.position().y, 200, 1e-3f) << "bounced back";
        EXPECT_NEAR(peak(6.5), 200 - height, 0.05f) << "and again";
    }
    Run(0.3);
    helper.Click();
    // No frame runs between the click and this check, so Click itself must restore the position.
    // The 7 s that follow are longer than one wait, yet no new hop comes.
    EXPECT_EQ(face.position(), (Vec2{100, 200})) << "a click puts a hop back in place";
    EXPECT_FLOAT_EQ(peak(7.0), 200);
}

TEST_F(ButtonHelperTest, SheenSlidesOnceEveryTwoSecondsOfShowing) {
    helper.sheen = true;
    Run(kFrame);
    ui::Element* sheen = elements.Find("home/button/play/sheen");
    ASSERT_NE(sheen, nullptr);
    EXPECT_EQ(sheen, helper.sheenElement());
    Run(2.0);
    // The count is taken once a slide is under way. If each frame started another slide, it would
    // have grown after 0.5 s.
    const int running = tweener.ActiveCount();
    Run(0.5);
    EXPECT_EQ(tweener.ActiveCount(), running) << "one slide, not one a frame";
    EXPECT_LT(sheen->position().x, 1.0f);
    Run(1.1);
    EXPECT_FLOAT_EQ(sheen->position().x, 1.0f) << "back at the right edge, waiting again";
    face.SetActive(false);
    // Five hidden seconds would hold at least one slide if the wait went on running while the
    // button is off.
    Run(5.0);
    EXPECT_FLOAT_EQ(sheen->position().x, 1.0f) << "a hidden button keeps still";
    face.SetActive(true);
    Run(2.2);
    EXPECT_LT(sheen->position().x, 1.0f);
    // The two paths are the button and its sheen; reopening must reuse the sheen, not add another.
    EXPECT_EQ(elements.Paths().size(), 2u) << "one sheen however often it opens";
}

TEST_F(ButtonHelperTest, WithAnEntryTheSettingsWaitForItsEnd) {
    face.SetActive(false);
    Run(kFrame);
    TransitionIn entry{kit, face};
    entry.transType = TransitionIn::Grow;
    entry.delay = 0.2;
    entry.duration = 0.5;
    // The helper is given the address of a local, so the entry has to outlive every frame run with
    // it.
    helper.entry = &entry;
    helper.pulse = true;
    face.SetActive(true);
    // The entry ends at 0.2 + 0.5 = 0.7 s, so 0.6 s is still inside it. At 1.3 s the pulse has had
    // about 0.6 s to rise towards its 1.07.
    Run(0.6);
    EXPECT_LT(face.scale().x, 1.0f) << "still growing in";
    Run(0.7);
    EXPECT_GT(face.scale().x, 1.02f) << "pulsing once the entry is over";
}

TEST_F(ButtonHelperTest, IncludeParentMovesTheParentInstead) {
    ui::Element holder{elements, "home/holder"};
    helper.includeParent = true;
    helper.parent = &holder;
    helper.pulse = true;
    Run(1.0);
    EXPECT_NEAR(holder.scale().x, 1.07f, 1e-3f);
    // The face must stay at exactly 1, or the pulse would be applied twice to what is seen.
    EXPECT_EQ(face.scale().x, 1.0f);
}

}  // namespace
}  // namespace sapper
