// Named states played from data: tracks, shows and action calls at their times.
#include "platform/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sapper {
namespace {

// Plays named states in frames of 0.05 seconds and checks what two elements and one registered
// action see. Play starts a state, and the shared tweener's Update moves its tracks, shows and
// calls forward, so nothing advances without Frames. The main state slides the game panel in,
// fades the home panel out and ends with an action call at 0.5 seconds. The action notes the frame
// it ran in, which lets a test check its timing.
class AnimatorTest : public ::testing::Test {
  protected:
    AnimatorTest() {
        actions.Register("GameUI.ShowGame", [this](const ActionArg& arg) {
            calls.push_back("ShowGame " + arg.text + " at " + std::to_string(frame));
        });
        // The alpha track names no start value, so it fades from whatever alpha the element has
        // when the track begins.
        animator.Define("trans_menu_game",
                        {.tracks = {{.path = "game/panel",
                                     .property = ElementProperty::Position,
                                     .from = Vec2{1080, 0},
                                     .to = Vec2{0, 0},
                                     .start = 0.1,
                                     .duration = 0.4},
                                    {.path = "home/panel",
                                     .property = ElementProperty::Alpha,
                                     .to = 0.0f,
                                     .duration = 0.2}},
                         .shows = {{.path = "game/panel", .active = true, .time = 0.1},
                                   {.path = "home/panel", .active = false, .time = 0.2}},
                         .calls = {{.time = 0.5, .action = "GameUI.ShowGame", .argument = "x"}}});
    }
    void Frames(int count) {
        // The counter goes up after the update, so an action called during the tenth update
        // records 10.
        for (int i = 0; i < count; ++i, ++frame) tweener.Update(0.05);
    }

    MemoryLog log;
    Actions actions{log};
    Tweener tweener{log};
    ui::ElementRegistry elements;
    // Starts hidden, so finding it active later proves that the show at 0.1 seconds ran.
    ui::Element game{elements, "game/panel", {.active = false}};
    ui::Element home{elements, "home/panel"};
    Animator animator{elements, actions, tweener, log};
    std::vector<std::string> calls;
    int frame = 1;
};

TEST_F(AnimatorTest, PlaysTracksShowsAndCallsAtTheirTimes) {
    animator.Play("trans_menu_game");
    EXPECT_EQ(animator.state(), "trans_menu_game");
    Frames(2);  // 0.1 s
    EXPECT_TRUE(game.active());
    // The position track starts at 0.1 seconds, so the panel is still at its first value, while
    // the 0.2 second fade is halfway.
    EXPECT_EQ(game.position(), (Vec2{1080, 0}));
    EXPECT_NEAR(home.alpha(), 0.5f, 1e-5f);
    Frames(2);
    EXPECT_FALSE(home.active());
    EXPECT_EQ(home.alpha(), 0.0f);
    // Both the slide and the action call are still due at 0.5 seconds.
    EXPECT_TRUE(animator.IsPlaying());
    Frames(6);
    EXPECT_EQ(game.position(), (Vec2{0, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowGame x at 10"}));
    EXPECT_FALSE(animator.IsPlaying());
    // The name of the state stays after it has finished.
    EXPECT_EQ(animator.state(), "trans_menu_game");
}

TEST_F(AnimatorTest, AnotherStateStopsTheOneBeforeIt) {
    animator.Define("trans_game_menu", {.tracks = {{.path = "home/panel",
                                                    .property = ElementProperty::Alpha,
                                                    .to = 1.0f,
                                                    .duration = 0.2}}});
    animator.Play("trans_menu_game");
    // Stops at 0.1 seconds, before the hide at 0.2 and the call at 0.5; both must be dropped with
    // the old state.
    Frames(2);
    animator.Play("trans_game_menu");
    // A full second, well past the time at which the old state would have made its call.
    Frames(20);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(home.alpha(), 1.0f);
    EXPECT_TRUE(home.active());
    EXPECT_EQ(animator.state(), "trans_game_menu");
}

TEST_F(AnimatorTest, UnknownNamesAndMissingElementsAreLoggedAndSkipped) {
    animator.Play("trans_nowhere");
    EXPECT_TRUE(log.Contains("unknown animation state trans_nowhere"));
    EXPECT_EQ(animator.state(), "");
    EXPECT_FALSE(animator.IsPlaying());

    // Two tracks cannot be played, one for its missing element and one for giving a pair to alpha;
    // the third is good and must still run.
    animator.Define("broken", {.tracks = {{.path = "no/such", .duration = 0.1},
                                          {.path = "home/panel",
                                           .property = ElementProperty::Alpha,
                                           .to = Vec2{1, 1},
                                           .duration = 0.1},
                                          {.path = "game/panel",
                                           .property = ElementProperty::Scale,
                                           .to = 2.0f,
                                           .duration = 0.1}},
                               .calls = {{.time = 0.0, .action = "Nobody.Listens"}}});
    animator.Play("broken");
    Frames(3);
    EXPECT_TRUE(log.Contains("broken: no element no/such"));
    EXPECT_TRUE(log.Contains("broken: value does not fit the property of home/panel"));
    EXPECT_TRUE(log.Contains("unknown action Nobody.Listens"));
    // A single number given to scale sets both axes.
    EXPECT_EQ(game.scale(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace sapper
