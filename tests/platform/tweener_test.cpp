// Tweens and sequences as the game leans on them: values per frame, loops, kills from anywhere,
// callbacks that fire once, capacity, shakes and the element helpers.
#include "platform/tweener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace sapper {
namespace {

// Tests here step one Tweener by hand with fixed time steps, so each expected value can be worked
// out on paper. Tweens made by Linear write into the shared value, callbacks note what they saw,
// and nothing moves unless Update is called.
class TweenerTest : public ::testing::Test {
  protected:
    // Builds a tween without starting it; the caller adds loops, a target or callbacks and passes
    // it to Play. The setter captures the fixture, so two of these playing at once would both
    // write value. Linear easing keeps the sums simple: from + (to - from) * elapsed / duration.
    Tween Linear(float from, float to, double duration) {
        return Tween::Between<float>([this](float v) { value = v; }, from, to, duration)
            .SetEase(Ease::Linear);
    }
    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) tweener.Update(dt);
    }

    MemoryLog log;
    // Built from log, so log has to stay declared above it: members are constructed in declaration
    // order.
    Tweener tweener{log};
    // Starts at -1, outside the ranges the Linear tweens here run through, so an untouched value
    // can be told from one set to 0.
    float value = -1.0f;
    std::vector<std::string> calls;
};

TEST_F(TweenerTest, PlaysOverItsDurationAndCompletesOnce) {
    int completed = 0;
    const auto handle = tweener.Play(Linear(0, 10, 0.4).OnComplete([&] { ++completed; }));
    EXPECT_EQ(value, -1.0f);  // nothing moves before the next frame
    Frames(1);
    // 0.1 s of 0.4 s is a quarter of the way from 0 to 10; two more frames make it three quarters,
    // 7.5.
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
    EXPECT_TRUE(tweener.IsActive(handle));
    Frames(1, 0.5);  // overshooting the end lands exactly on it
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweener.IsActive(handle));
    // Extra frames after the end show that a finished tween does not complete a second time.
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tweener.Kill(handle, true));  // finished: killing it does nothing
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenerTest, ToStartsFromTheValueAtTheEndOfItsDelay) {
    value = 1.0f;
    tweener.Play(
        Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 2.0f, 1.0)
            .SetEase(Ease::Linear)
            .SetDelay(0.5));
    Frames(4);  // 0.4 s: still waiting
    EXPECT_EQ(value, 1.0f);
    value = 0.0f;  // changed during the delay: the tween starts from here
    Frames(6);     // 0.5 s into the play
    // Ten frames make 1.0 s: 0.5 s of delay and half of the 1 s play, so 0 to 2 has reached 1. Had
    // the start been read when Play was called, the run would be 1 to 2 and this would be 1.5.
    EXPECT_NEAR(value, 1.0f, 1e-5f);
}

TEST_F(TweenerTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> expected;  // every 0.25 s of a 0.5 s tween from 0 to 1
        bool stillPlaying;
    };
    // At 0.5 s a restarting tween already shows the start of its next play, 0, not the end of the
    // last one; only the final play rests on 1. A yoyo of two plays ends back at 0, one of three
    // is still on its way at 1.25 s, and -1 loops without end.
    const Case cases[] = {
        {2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}, false},
        {2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}, false},
        {3, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, true},
        {-1, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f}, true},
    };
    for (const auto& c : cases) {
        tweener.Play(Linear(0, 1, 0.5).SetLoops(c.loops, c.type));
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            tweener.Update(0.25);
            // Rounded to hundredths so that the whole list can be compared exactly despite float
            // error.
            seen.push_back(std::round(value * 100) / 100);
        }
        EXPECT_EQ(seen, c.expected) << c.loops;
        EXPECT_EQ(tweener.ActiveCount(), c.stillPlaying ? 1 : 0) << c.loops;
        // The cases share one tweener and one value, so a tween still looping has to go before the
        // next case starts, or both would write value.
        tweener.KillAll();
        tweener.Update(0);
    }
}

TEST_F(TweenerTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    int completed = 0;
    auto a = tweener.Play(Linear(0, 10, 1).OnComplete([&] { ++completed; }));
    Frames(3);
    EXPECT_TRUE(tweener.Kill(a));
    Frames(3);
    // Three frames took it to 3, and the three after the kill added nothing. A plain kill also
    // skips OnComplete.
    EXPECT_NEAR(value, 3.0f, 1e-5f);
    EXPECT_EQ(completed, 0);

    // An endless pulse completed mid-way lands on the end of its current play.
    auto b = tweener.Play(
        Linear(0, 10, 1).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; }));
    Frames(3);
    EXPECT_TRUE(tweener.Kill(b, true));
    // The pulse is 0.3 s into its first, forward play, whose end is 10. Completing it also runs
    // OnComplete, which an endless tween would otherwise never reach.
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completed, 1);

    // Killed before its first frame: it never touches the value.
    value = -1.0f;
    tweener.Kill(tweener.Play(Linear(5, 6, 1)));
    Frames(2);
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(tweener.ActiveCount(), 0);
}

TEST_F(TweenerTest, KillTargetTouchesOnlyWhatIsTaggedWithIt) {
    // Only the addresses of these two serve, as tags; their values are never read.
    int mine = 0, other = 0;
    float second = 0.0f;
    tweener.Play(Linear(0, 1, 1).SetTarget(&mine));
    tweener.Play(Sequence().Append(Linear(0, 1, 1)).SetTarget(&mine));
    tweener.Play(Tween::Between<float>([&](float v) { second = v; }, 0, 1, 1).SetTarget(&other));
    Frames(1);
    // One tween and one sequence: the tween inside the sequence is not counted separately.
    EXPECT_EQ(tweener.KillTarget(&mine), 2);
    EXPECT_EQ(tweener.KillTarget(&mine), 0);
    Frames(1);
    EXPECT_EQ(tweener.ActiveCount(), 1);
    // This tween sets no ease, so the check is a loose bound on its progress after 0.2 s, not an
    // exact value.
    EXPECT_GT(second, 0.1f);
}

TEST_F(TweenerTest, PlayedFromACallbackItStartsOnTheNextFrame) {
    float second = 0.0f;
    tweener.Play(Linear(0, 1, 0.1).OnComplete([&] {
        tweener.Play(
            Tween::Between<float>([&](float v) { second = v; }, 0, 1, 0.4).SetEase(Ease::Linear));
    }));
    Frames(1);
    EXPECT_EQ(second, 0.0f);
    Frames(1);
    // The first tween ends on frame one and starts this one, which gets its first 0.1 s of 0.4 s
    // on frame two. Had it been advanced in the frame that created it, it would be at 0.5 by now.
    EXPECT_NEAR(second, 0.25f, 1e-5f);
}

TEST_F(TweenerTest, SequenceCallbacksFireOnceOnTheFrameTheirTimeIsReached) {
    int frame = 0;
    std::vector<std::pair<std::string, int>> fired;
    Sequence sequence;
    // Append puts a step at the current end, so the timeline is a tween to 0.25, a gap to 0.5, the
    // callback, then a tween to 1.0. Join starts its tween beside the last one, at 0.5, and being
    // shorter it adds no length. The callback inserted at 0 is added last yet fires first.
    sequence.Append(Linear(0, 1, 0.25).OnComplete([&] {
                fired.push_back({"first", frame});
            }))
        .AppendInterval(0.25)
        .AppendCallback([&] {
            fired.push_back({"at 0.5", frame});
        })
        .Append(Linear(1, 3, 0.5))
        .Join(Tween::Between<float>([](float) {}, 0, 1, 0.25))
        .InsertCallback(0.0,
                        [&] {
                            fired.push_back({"at 0", frame});
                        })
        .OnComplete([&] {
            fired.push_back({"done", frame});
        });
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    tweener.Play(std::move(sequence));
    // The callbacks hold frame by reference, so each records the update it ran in. At 1/60 s a
    // frame, 0.25 s is frame 15, 0.5 s frame 30 and 1.0 s frame 60; the 30 frames after that would
    // expose a callback firing twice.
    for (frame = 1; frame <= 90; ++frame) tweener.Update(1.0 / 60.0);
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, int>>{
                         {"at 0", 1}, {"first", 15}, {"at 0.5", 30}, {"done", 60}}));
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenerTest, OneLongFrameRunsTheWholeSequenceInTimeOrder) {
    value = 0.0f;
    auto to = [this](float end) {
        return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, 0.5)
            .SetEase(Ease::Linear);
    };
    Sequence sequence;
    sequence.Append(to(1.0f))
        .Append(to(2.0f))
        .InsertCallback(0.6, [&] { calls.push_back("0.6 sees " + std::to_string(value)); })
        .SetLoops(2)
        .OnComplete([&] { calls.push_back("done"); });
    tweener.Play(std::move(sequence));
    // One update of 5 s covers both 1 s plays. The callback is expected once per play, OnComplete
    // once for the whole sequence.
    tweener.Update(5.0);
    // The second tween starts from where the first ended, each play; the callback sees the
    // value of its own moment, not the frame's end.
    EXPECT_EQ(calls, (std::vector<std::string>{"0.6 sees 1.200000", "0.6 sees 1.200000", "done"}));
    EXPECT_EQ(value, 2.0f);
}

TEST_F(TweenerTest, ASequenceKilledByItsOwnCallbackStopsOrFinishes) {
    for (const bool complete : {false, true}) {
        calls.clear();
        // Captured by reference and filled in only after Play returns. This works because
        // callbacks run during Update, not inside Play.
        TweenHandle self;
        Sequence sequence;
        sequence.InsertCallback(0.1, [&] { tweener.Kill(self, complete); })
            .InsertCallback(0.1, [&] { calls.push_back("same moment"); })
            .InsertCallback(0.5, [&] { calls.push_back("later"); })
            .OnComplete([&] { calls.push_back("done"); });
        self = tweener.Play(std::move(sequence));
        Frames(10);
        // A plain kill silences even the other callback due at the same 0.1 s. A completing kill
        // still runs what remains, in time order and once each, then OnComplete.
        const std::vector<std::string> expected =
            complete ? std::vector<std::string>{"same moment", "later", "done"}
                     : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << complete;
        EXPECT_FALSE(tweener.IsActive(self));
    }
}

TEST_F(TweenerTest, GoingPastCapacityGrowsAndWarnsInsteadOfDropping) {
    tweener.SetCapacity(2, 1);
    for (int i = 0; i < 3; ++i) tweener.Play(Linear(0, 1, 1));
    tweener.Play(Sequence().Append(Linear(0, 1, 1)));
    tweener.Play(Sequence().Append(Linear(0, 1, 1)));
    // Three tweens and two sequences; tweens inside a sequence are not counted here.
    EXPECT_EQ(tweener.ActiveCount(), 5);
    // Inner tweens do take tween room, though. The third tween grows 2 to 4, the first sequence's
    // tween fills the fourth place, and the second's grows 4 to 8.
    EXPECT_EQ(tweener.tweenCapacity(), 8);
    EXPECT_EQ(tweener.sequenceCapacity(), 2);
    EXPECT_TRUE(log.Contains("more than 2 tweens playing at once; room grown to 4"));
    EXPECT_TRUE(log.Contains("more than 1 sequences playing at once; room grown to 2"));
    const auto warnings = log.lines.size();
    // Two seconds outlast the 1 s tweens. Eight new ones then fit the room of 8 exactly; with the
    // old five still holding theirs, the room would have to grow again and add a log line.
    Frames(20);  // all finish and free their room
    for (int i = 0; i < 8; ++i) tweener.Play(Linear(0, 1, 1));
    EXPECT_EQ(log.lines.size(), warnings);
}

TEST(TweenShake, SwingsAroundTheStartFadingOutAndComesBack) {
    MemoryLog log;
    Tweener tweener(log);
    Random random(5);
    // The first number a second generator with the same seed gives. If the shake drew anything
    // from random, its next number would differ from this one.
    const auto before = Random(5).NextUInt();
    Vec2 scale{1.0f, 1.0f};
    std::vector<float> swings;
    tweener.Play(Tween::Shake([&] { return scale; }, [&](Vec2 v) { scale = v; }, 0.5,
                              {.strength = {0.05f, 0.05f}, .vibrations = 20, .randomness = 0},
                              random)
                     .OnUpdate([&] { swings.push_back(scale.x - 1.0f); }));
    EXPECT_EQ(random.NextUInt(), before);  // randomness 0 draws nothing
    // Forty frames of 0.0125 s fill the 0.5 s exactly, and OnUpdate records one offset from the
    // resting scale of 1 in each.
    for (int i = 0; i < 40; ++i) tweener.Update(0.5 / 40);
    ASSERT_EQ(swings.size(), 40u);
    // The largest swing of the first ten frames is held against that of the other thirty, which
    // shows the fading without fixing the exact curve.
    float early = 0.0f, late = 0.0f;
    for (std::size_t i = 0; i < swings.size(); ++i) {
        EXPECT_LE(std::abs(swings[i]), 0.05f + 1e-6f);
        (i < 10 ? early : late) = std::max(i < 10 ? early : late, std::abs(swings[i]));
    }
    EXPECT_GT(early, 0.04f);
    EXPECT_LT(late, 0.04f);
    EXPECT_EQ(scale, (Vec2{1.0f, 1.0f}));
}

TEST(ElementTweens, MoveTheElementFromItsCurrentValueAndAreTaggedWithIt) {
    MemoryLog log;
    Tweener tweener(log);
    ui::ElementRegistry registry;
    ui::Element panel(registry, "dialog/panel", {.alpha = 0.5f, .scale = {0, 0}});
    tweener.Play(FadeTo(panel, 1.0f, 0.4).SetEase(Ease::OutQuart));
    tweener.Play(ScaleTo(panel, 1.0f, 0.4).SetEase(Ease::Linear));
    tweener.Play(ColorTo(panel, Color{0, 0, 0, 1}, 0.4));
    tweener.Update(0.2);
    // OutQuart at half time is 1 - 0.5^4 = 0.9375, applied to the 0.5 still missing from the
    // starting alpha of 0.5.
    EXPECT_NEAR(panel.alpha(), 0.5f + 0.5f * 0.9375f, 1e-5f);
    EXPECT_NEAR(panel.scale().x, 0.5f, 1e-5f);
    // No SetTarget was called above: the helpers tag their tweens with the element's address
    // themselves.
    EXPECT_EQ(tweener.KillTarget(&panel), 3);

    // Alpha needs the single number, and with only a Vec2 given there is nothing to tween to, so
    // the result tests false. Position has its Vec2 and yields a tween.
    EXPECT_FALSE(ElementTween(panel, ElementProperty::Alpha, std::nullopt, Vec2{1, 1}, 1));
    EXPECT_TRUE(ElementTween(panel, ElementProperty::Position, 0.0f, Vec2{1, 1}, 1));
}

}  // namespace
}  // namespace sapper
