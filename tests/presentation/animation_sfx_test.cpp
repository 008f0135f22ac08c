// The animation effects: each action plays the sound manager's effect of its name.
#include "presentation/animation_sfx.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "platform/actions.h"
#include "presentation/sound_manager.h"

namespace sapper {
namespace {

TEST(AnimationSFX, EachActionPlaysTheEffectOfItsName) {
    FakeAudio audio;
    FakeHaptics haptics;
    SoundManager sound{audio, haptics};
    MemoryLog log;
    Actions actions{log};
    AnimationSFX animationSfx{sound, actions};
    for (const char* name :
         {"BoxShake1", "BoxShake2", "Riser", "WeeklyBonusExplode", "DailyBonusExplode"}) {
        EXPECT_TRUE(actions.Invoke(std::string("AnimationSFX.") + name)) << name;
        EXPECT_EQ(audio.played.TakeSinceLast(), std::vector<std::string>{name});
    }
}

}  // namespace
}  // namespace sapper
