// The silence while a rewarded video plays, which gives back only the sound the player left on.
#include "presentation/sound_settings.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "presentation/sound_manager.h"

namespace sapper {
namespace {

struct SoundSettingsTest : ::testing::Test {
    MemoryPreferences prefs;
    FakeAudio audio;
    FakeHaptics haptics;
    SoundManager sound{audio, haptics};
    SoundSettings settings{prefs, sound};
};

TEST_F(SoundSettingsTest, AVideoSilencesTheGameAndGivesBackOnlySoundThatWasOn) {
    settings.VideoStarted();
    EXPECT_EQ(audio.listenerVolume, 0.0f);
    settings.VideoEnded();
    EXPECT_EQ(audio.listenerVolume, 1.0f);

    prefs.SetInt("sound", 1);
    sound.DisableSound();
    settings.VideoStarted();
    settings.VideoEnded();
    EXPECT_EQ(audio.listenerVolume, 0.0f);
}

}  // namespace
}  // namespace sapper
