// Entry and exit motions: each kind's start and end, the message and animation hooks, and an
// exit switching its element off and undone by the next opening.
#include "presentation/anim_transitions.h"

#include <string>
#include <vector>

#include "anim_fixture.h"

namespace sapper {
namespace {

// The panel starts switched off at (40, 60), so each SetActive(true) is an opening from a known
// place. Transitions are built as locals in the tests and go when they leave scope.
class TransitionTest : public AnimKitTest {
  protected:
    TransitionTest() {
        // Transitions name their message in two halves, Panel and Opened; this is the action those
        // reach, and it only counts the calls.
        actions.Register("Panel.Opened", std::function<void()>([this] { messages += 1; }));
    }
    ui::Element panel{elements, "dialog/panel", {.active = false, .position = {40, 60}}};
    int messages = 0;
};

TEST_F(TransitionTest, EachEntryStartsFromItsKindAndEndsInPlace) {
    struct Case {
        TransitionIn::TransType type;
        float alphaAtStart;
        float scaleAtStart;
    };
    for (const Case& c : std::vector<Case>{{TransitionIn::Fade, 0, 1},
                                           {TransitionIn::Grow, 1, 0},
                                           {TransitionIn::GrowAndFade, 0, 0}}) {
        // A fresh entry per case, destroyed at the end of the loop body, so that no two drive the
        // panel together.
        TransitionIn entry{kit, panel};
        entry.transType = c.type;
        entry.delay = 0.3;
        entry.duration = 0.5;
        panel.SetActive(true);
        Run(0.2);
        EXPECT_EQ(panel.alpha(), c.alphaAtStart) << c.type << ": held through the delay";
        EXPECT_EQ(panel.scale().x, c.scaleAtStart) << c.type;
        Run(0.4);
        // At 0.6 s the entry is 0.3 s into its 0.5 s run. Kinds that fade must have begun to show,
        // while Grow must have stayed opaque throughout.
        EXPECT_GT(panel.alpha(), c.alphaAtStart == 0 ? 0.0f : 0.99f) << c.type;
        Run(0.3);
        EXPECT_EQ(panel.alpha(), 1.0f) << c.type;
        EXPECT_EQ(panel.scale().x, 1.0f) << c.type;
        // Off for one frame, so that the next case's SetActive(true) is a new opening.
        panel.SetActive(false);
        Run(kFrame);
    }
}

TEST_F(TransitionTest, AMoveSlidesOnlyTheChosenAxes) {
    TransitionIn entry{kit, panel};
    entry.transType = TransitionIn::Move;
    entry.easeType = EaseType::easeOutBack;
    entry.startPosX = -1080;
    entry.endPosX = 0;
    // Neither 999 may ever reach the panel: only moveX is set, so y has to stay at 60.
    entry.startPosY = 999;
    entry.endPosY = 999;
    entry.moveX = true;
    panel.SetActive(true);
    Run(kFrame);
    EXPECT_EQ(panel.position(), (Vec2{-1080, 60}));
    Run(1.1);
    // The back curve overshoots on its way, but the end must be exact.
    EXPECT_EQ(panel.position(), (Vec2{0, 60}));

    entry.moveX = false;
    panel.SetActive(false);
    Run(kFrame);
    panel.SetActive(true);
    Run(1.1);
    // The x of 0 is left over from the first slide; with no axis chosen, the start of -1080 is not
    // applied either.
    EXPECT_EQ(panel.position(), (Vec2{0, 60})) << "no axis chosen, nothing moves";
}

TEST_F(TransitionTest, TheMessageGoesAtOnceOrAtTheEndAndTheAnimationPlaysAfter) {
    animator.Define("panel_idle", {});
    TransitionIn entry{kit, panel};
    entry.delay = 0.2;
    entry.duration = 0.3;
    entry.callFunction = true;
    entry.functionObject = "Panel";
    entry.functionString = "Opened";
    entry.animate = true;
    entry.myAnimation = "panel_idle";
    panel.SetActive(true);
    // Delay and duration add up to 0.5 s. At 0.4 s neither hook may have run; at 0.6 s both have.
    Run(0.4);
    EXPECT_EQ(messages, 0);
    EXPECT_NE(animator.state(), "panel_idle");
    Run(0.2);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(animator.state(), "panel_idle");

    entry.onStart = true;
    panel.SetActive(false);
    Run(kFrame);
    panel.SetActive(true);
    Run(kFrame);
    EXPECT_EQ(messages, 2) << "on start: as it opens";
    // Runs past the end of the entry to show that the message sent at the start is not sent again
    // there.
    Run(1.0);
    EXPECT_EQ(messages, 2);
}

TEST_F(TransitionTest, AnExitSwitchesOffAfterItsSpanAndTheNextOpeningUndoesIt) {
    SimpleTransitionOut exit{kit, panel};
    exit.transType = SimpleTransitionOut::Move;
    exit.endPosY = 2400;
    exit.duration = 0.4;
    exit.delay = 0.1;
    exit.callFunction = true;
    exit.functionObject = "Panel";
    exit.functionString = "Opened";
    panel.SetActive(true);
    Run(kFrame);
    exit.TransitionOut();
    EXPECT_EQ(messages, 1) << "the message goes at once";
    // Delay plus duration, 0.1 + 0.4: the time after which the panel is switched off.
    EXPECT_DOUBLE_EQ(exit.Span(), 0.5);
    // 0.3 s into the move itself, so the panel is on its way down but still on.
    Run(0.4);
    EXPECT_TRUE(panel.active());
    EXPECT_GT(panel.position().y, 60);
    Run(0.2);
    EXPECT_FALSE(panel.active());
    // No endPosX was set, yet x went from 40 to 0: a move out takes both axes to their end values.
    EXPECT_EQ(panel.position(), (Vec2{0, 2400}));
    panel.SetActive(true);
    Run(kFrame);
    EXPECT_EQ(panel.position(), (Vec2{40, 60})) << "opens where it was, not off screen";

    for (auto type : {SimpleTransitionOut::Fade, SimpleTransitionOut::Scale,
                      SimpleTransitionOut::ScaleAndFade}) {
        exit.transType = type;
        // The scale the element shrinks to; the plain fade must ignore it and stay at 1.
        exit.scale = 0.5f;
        exit.TransitionOut();
        Run(0.6);
        EXPECT_FALSE(panel.active()) << type;
        // Each kind must change only its own properties, and the values are read while the panel
        // is off, before the next opening puts them back.
        EXPECT_EQ(panel.alpha(), type == SimpleTransitionOut::Scale ? 1.0f : 0.0f) << type;
        EXPECT_EQ(panel.scale().x, type == SimpleTransitionOut::Fade ? 1.0f : 0.5f) << type;
        panel.SetActive(true);
        Run(kFrame);
        EXPECT_EQ(panel.alpha(), 1.0f);
        EXPECT_EQ(panel.scale().x, 1.0f);
    }
}

// On opening, the exit puts the panel's look back and the entry sets its start, both on the same
// element. The exit is built first here, and the entry's start has to win: were the restored look
// to come last, alpha and scale would read about 1 after the first frame and the panel would flash
// at full size.
TEST_F(TransitionTest, AnExitBuiltFirstLeavesTheEntryItsStart) {
    SimpleTransitionOut exit{kit, panel};
    TransitionIn entry{kit, panel};
    entry.transType = TransitionIn::GrowAndFade;
    panel.SetActive(true);
    Run(kFrame);
    EXPECT_LT(panel.alpha(), 0.1f);
    EXPECT_LT(panel.scale().x, 0.1f);
}

}  // namespace
}  // namespace sapper
