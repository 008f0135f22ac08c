// The simple animators: fades and scales with their endings, the endless pulse and point, the
// wait for an entry, and a list revealed as it opens.
#include "presentation/anim_simple.h"

#include <vector>

#include "anim_fixture.h"
#include "presentation/anim_transitions.h"

namespace sapper {
namespace {

// The arrow starts switched off, so a test's first SetActive(true) counts as an opening. Settings
// are written to the animator's fields before that, and the motion is read back from the arrow.
class SimpleAnimatorTest : public AnimKitTest {
  protected:
    ui::Element arrow{elements, "tutorial/arrow", {.active = false, .position = {300, 500}}};
    SimpleAnimator anim{kit, arrow};
};

TEST_F(SimpleAnimatorTest, FadeAndScaleJumpToTheirStartRunToTheirEndAndMaySwitchOff) {
    anim.animType = SimpleAnimator::ScaleAndFade;
    anim.triggerOnEnable = true;
    anim.disableOnComplete = true;
    anim.delay = 0.2;
    anim.duration = 0.5;
    anim.startFade = 0.4f;
    anim.endFade = 1.0f;
    anim.startScale = 3.0f;
    anim.endScale = 1.0f;
    arrow.SetActive(true);
    // One frame after opening, the start values are already in place, before the delay has passed.
    Run(kFrame);
    EXPECT_EQ(arrow.alpha(), 0.4f);
    EXPECT_EQ(arrow.scale().x, 3.0f);
    Run(0.2);
    EXPECT_EQ(arrow.alpha(), 0.4f) << "held through the delay";
    // About 0.6 s in, so past the 0.2 s delay and inside the 0.5 s run. The ease is left at its
    // default, so only the direction of travel is checked.
    Run(0.4);
    EXPECT_TRUE(arrow.active());
    EXPECT_GT(arrow.alpha(), 0.4f);
    EXPECT_LT(arrow.scale().x, 3.0f);
    Run(0.2);
    EXPECT_FALSE(arrow.active()) << "off after delay plus duration";
    EXPECT_EQ(arrow.alpha(), 1.0f);
    EXPECT_EQ(arrow.scale().x, 1.0f);
    // Reset writes the start values at once, with no frame run and the arrow still off.
    anim.Reset();
    EXPECT_EQ(arrow.alpha(), 0.4f);
    EXPECT_EQ(arrow.scale().x, 3.0f);
}

TEST_F(SimpleAnimatorTest, WithoutTriggerOnEnableItWaitsToBeRun) {
    anim.animType = SimpleAnimator::Fade;
    arrow.SetActive(true);
    Run(0.5);
    // Opening alone must leave the alpha untouched, because triggerOnEnable was not set.
    EXPECT_EQ(arrow.alpha(), 1.0f);
    anim.RunAnim();
    Run(0.5);
    EXPECT_NEAR(arrow.alpha(), 0.5f, 0.03f);
}

TEST_F(SimpleAnimatorTest, DestroyOnCompleteLetsTheElementGoForGood) {
    anim.animType = SimpleAnimator::Scale;
    anim.triggerOnEnable = true;
    anim.destroyOnComplete = true;
    arrow.SetActive(true);
    // Longer than the default run, which has then ended at scale 2.
    Run(1.1);
    EXPECT_TRUE(anim.destroyed());
    EXPECT_FALSE(arrow.active());
    arrow.SetActive(true);
    Run(0.5);
    // A restarted animation would have jumped back to its start scale, so a scale still at 2 shows
    // that reopening has no effect once the animator counts as destroyed.
    EXPECT_EQ(arrow.scale().x, 2.0f) << "no longer animated";
}

TEST_F(SimpleAnimatorTest, PointBobsEachWayAndBackWithoutEnd) {
    struct Case {
        SimpleAnimator::pointDir dir;
        Vec2 far;
    };
    // The window's y grows downwards.
    for (const Case& c : std::vector<Case>{{SimpleAnimator::UpDown, {300, 510}},
                                           {SimpleAnimator::LeftRight, {310, 500}},
                                           {SimpleAnimator::DiagLeft, {290, 490}},
                                           {SimpleAnimator::DiagRight, {310, 490}},
                                           {SimpleAnimator::DownLeft, {300, 500}}}) {
        anim.animType = SimpleAnimator::Point;
        anim.pointDirection = c.dir;
        // The arrow is never switched on in this test; RunAnim drives it all the same.
        anim.RunAnim();
        Run(1.0);
        EXPECT_NEAR(arrow.position().x, c.far.x, 0.3f) << c.dir;
        EXPECT_NEAR(arrow.position().y, c.far.y, 0.3f) << c.dir;
        // One second out and one back: at 1 + 11 = 12 s the arrow has made six round trips and is
        // near its rest again.
        Run(11.0);
        EXPECT_NEAR(arrow.position().x, 300, 0.3f) << c.dir;
        EXPECT_NEAR(arrow.position().y, 500, 0.3f) << c.dir;
        anim.Kill();
        // Kill puts the arrow back exactly, where the checks above allow 0.3. Without that, each
        // direction would start from the leftovers of the one before.
        EXPECT_EQ(arrow.position(), (Vec2{300, 500}));
    }
}

TEST_F(SimpleAnimatorTest, PulseSwingsBetweenItsScalesAndWaitsForTheEntry) {
    TransitionIn entry{kit, arrow};
    entry.duration = 0.4;
    // A pointer to a local: the entry has to stay alive while frames run.
    anim.entry = &entry;
    anim.animType = SimpleAnimator::Pulse;
    anim.triggerOnEnable = true;
    anim.startScale = 1.0f;
    anim.endScale = 1.5f;
    arrow.SetActive(true);
    Run(0.4);
    EXPECT_EQ(arrow.scale().x, 1.0f) << "the entry plays first";
    // The pulse starts counting when the 0.4 s entry ends, so this second takes it up to 1.5 and
    // the next brings it back to 1.
    Run(1.0);
    EXPECT_NEAR(arrow.scale().x, 1.5f, 0.02f);
    Run(1.0);
    EXPECT_NEAR(arrow.scale().x, 1.0f, 0.02f);
}

TEST_F(AnimKitTest, AListRevealsEveryEntryAsItOpens) {
    ui::Element list{elements, "shop/list", {.active = false}};
    ui::Element row0{elements, "shop/row0"};
    ui::Element row1{elements, "shop/row1"};
    SimpleListAnimator reveal{kit, list};
    reveal.transType = SimpleListAnimator::GrowAndFade;
    // The rows are tied to the list only through these pointers. They are already on, and it is
    // the list's opening that sets them off.
    reveal.entries = {&row0, &row1};
    reveal.delay = 0.1;
    reveal.duration = 0.3;
    list.SetActive(true);
    Run(kFrame);
    for (const ui::Element* row : {&row0, &row1}) {
        EXPECT_EQ(row->alpha(), 0.0f);
        EXPECT_EQ(row->scale().x, 0.0f);
    }
    // With the first frame this makes 0.47 s, past the 0.1 + 0.3 = 0.4 s each row needs. A second
    // row held back by another 0.1 s would end at 0.5 s and fail here.
    Run(0.45);
    for (const ui::Element* row : {&row0, &row1}) {
        EXPECT_EQ(row->alpha(), 1.0f);
        EXPECT_EQ(row->scale().x, 1.0f);
    }
}

}  // namespace
}  // namespace sapper
