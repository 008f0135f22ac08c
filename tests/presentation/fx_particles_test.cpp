// Sparkles and the won-day star: the random start within its ranges, the fade of each kind counted
// in 60ths of a second whatever the frame rate, and the star's animation calling its operations.
#include "presentation/fx_particles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fakes/fakes.h"
#include "platform/actions.h"
#include "presentation/fx_starcoin.h"
#include "presentation/sound_manager.h"

namespace sapper {
namespace {

TEST(ParticlesTest, EachKindFadesAtItsPaceAtAnyFrameRateAndGoesOnceTransparent) {
    struct Case {
        ParticleKind kind;
        double fps;
        int framesOf60;  // until the last one has gone
    };
    const Case cases[] = {{StarParticle(), 60, 25},
                          {StarParticle(), 30, 25},
                          {TrophyParticle(), 60, 100},
                          {TrophyParticle(), 30, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.fadePerFrame);
        SCOPED_TRACE(c.fps);
        ui::ElementRegistry registry;
        EffectLayer layer(registry, "fx");
        Particles particles(layer, 1);
        const Vec2 at{300.0f, 400.0f};
        particles.Fire(at, 30, c.kind);
        ASSERT_EQ(particles.Live(), 30);
        for (int i = 0; i < layer.size(); ++i) {
            const ui::Element& p = *registry.Find("fx/fx/" + std::to_string(i));
            EXPECT_GE(p.scale().x, 0.5f);
            EXPECT_LE(p.scale().x, 1.2f);
            EXPECT_GE(p.rotation(), -360.0f);
            EXPECT_LE(p.rotation(), 360.0f);
            EXPECT_EQ(p.position(), at);
        }
        const int frames = static_cast<int>(std::ceil(c.framesOf60 * c.fps / 60.0));
        for (int f = 0; f < frames - 1; ++f) particles.Update(1.0 / c.fps);
        EXPECT_EQ(particles.Live(), 30);
        // Each drifts at most 0.05 units (5 of the layer's) a 60th of a second on each axis.
        for (int i = 0; i < layer.size(); ++i) {
            const ui::Element& p = *registry.Find("fx/fx/" + std::to_string(i));
            EXPECT_LE(std::abs(p.position().x - at.x), 5.0f * c.framesOf60 + 0.01f);
            EXPECT_GT(p.alpha(), 0.0f);
        }
        particles.Update(1.0 / c.fps);
        EXPECT_EQ(particles.Live(), 0);
        EXPECT_EQ(layer.Showing(), 0);
    }
}

struct StarcoinTest : ::testing::Test {
    ui::ElementRegistry registry;
    MemoryLog log;
    Tweener tweener{log};
    Actions actions{log};
    FakeAudio audio;
    FakeHaptics haptics;
    SoundManager sound{audio, haptics};
    EffectLayer layer{registry, "calendar"};
    Starcoin starcoin{layer, tweener, sound, actions};

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            tweener.Update(1.0 / 60);
            starcoin.Update(1.0 / 60);
        }
    }
};

TEST_F(StarcoinTest, PopsThrowsItsSparklesWithTheTickThenGoes) {
    starcoin.Play({100.0f, 200.0f}, 140.0f);
    Run(0.1);
    EXPECT_TRUE(starcoin.Live());
    EXPECT_GT(starcoin.star.scale().x, 0.0f);
    EXPECT_EQ(layer.Showing(), 1);
    EXPECT_TRUE(audio.played.TakeSinceLast().empty());

    Run(Starcoin::kFireAt - 0.1 + 1.0 / 60);
    EXPECT_EQ(layer.Showing(), 1 + Starcoin::kParticles);
    EXPECT_EQ(audio.played.TakeSinceLast(), std::vector<std::string>{"CalendarTick"});
    EXPECT_EQ(haptics.played.TakeSinceLast(), std::vector<std::string>{"calendarTickHaptic"});
    // The star comes to the front of its sparkles.
    for (int i = 1; i < layer.size(); ++i) {
        EXPECT_GT(starcoin.star.order(),
                  registry.Find("fx/calendar/" + std::to_string(i))->order());
    }

    Run(Starcoin::kLength);
    EXPECT_FALSE(starcoin.Live());
    EXPECT_EQ(layer.Showing(), 0);
    EXPECT_EQ(tweener.ActiveCount(), 0);
}

TEST_F(StarcoinTest, DestroyedOrPlayedAgainMidwayLeavesNothingBehind) {
    starcoin.Play({100.0f, 200.0f}, 140.0f);
    Run(Starcoin::kFireAt + 0.1);
    ASSERT_TRUE(actions.Invoke("Starcoin.Destroy", {}));
    EXPECT_EQ(layer.Showing(), 0);
    Run(Starcoin::kLength);
    EXPECT_EQ(layer.Showing(), 0);
    EXPECT_EQ(audio.played.Count("CalendarTick"), 1);

    // Played again over a running one: one star, one tick.
    starcoin.Play({0.0f, 0.0f}, 140.0f);
    Run(Starcoin::kFireAt + 0.1);
    starcoin.Play({50.0f, 50.0f}, 140.0f);
    EXPECT_EQ(layer.Showing(), 1);
    Run(Starcoin::kFireAt + 0.1);
    EXPECT_EQ(starcoin.star.position(), (Vec2{50.0f, 50.0f}));
    EXPECT_EQ(layer.Showing(), 1 + Starcoin::kParticles);
    EXPECT_EQ(audio.played.Count("CalendarTick"), 3);
    // Its operations as actions do nothing without a star.
    ASSERT_TRUE(actions.Invoke("Starcoin.Destroy", {}));
    ASSERT_TRUE(actions.Invoke("Starcoin.FireParticles", {}));
    EXPECT_EQ(layer.Showing(), 0);
}

}  // namespace
}  // namespace sapper
