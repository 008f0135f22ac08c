// The stored sound switches at start-up, and the silence while a rewarded video plays, which
// gives back only the sound the player left on.
#include "presentation/sound_settings.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"

namespace sapper {
namespace {

struct SoundSettingsTest : ::testing::Test {
    MemoryPreferences prefs;
    FakeAudio audio;
    FakeHaptics haptics;
    MemoryLog log;
    Scheduler scheduler;
    Tweener tweener{log};
    SoundManager sound{audio, haptics};
    MusicManager music{audio, scheduler, tweener};
    SoundSettings settings{prefs, sound, music};
};

TEST_F(SoundSettingsTest, StoredSwitchesApplyAtStartUpAndMissingOnesLeaveEverythingOn) {
    struct Case {
        const char* key;
        int value;
        float listener;
        float musicDecibels;
        bool haptics;
    };
    const Case cases[] = {
        {"", 0, 1.0f, 0.0f, true},      {"sound", 1, 0.0f, 0.0f, true},
        {"sound", 0, 1.0f, 0.0f, true}, {"music", 0, 1.0f, MusicManager::kOffDecibels, true},
        {"music", 1, 1.0f, 0.0f, true}, {"vibration", 0, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        MemoryPreferences stored;
        if (*c.key) stored.SetInt(c.key, c.value);
        FakeAudio fresh;
        SoundManager freshSound{fresh, haptics};
        MusicManager freshMusic{fresh, scheduler, tweener};
        SoundSettings(stored, freshSound, freshMusic).Apply();
        EXPECT_EQ(fresh.listenerVolume, c.listener);
        EXPECT_EQ(fresh.musicDecibels, c.musicDecibels);
        EXPECT_EQ(freshSound.hapticsSetting, c.haptics);
        EXPECT_TRUE(stored.values().size() <= 1) << "applying writes nothing";
    }
}

TEST_F(SoundSettingsTest, AVideoSilencesTheGameAndGivesBackOnlySoundThatWasOn) {
    settings.VideoStarted();
    EXPECT_EQ(audio.listenerVolume, 0.0f);
    settings.VideoEnded();
    EXPECT_EQ(audio.listenerVolume, 1.0f);

    prefs.SetInt("sound", 1);
    settings.Apply();
    settings.VideoStarted();
    settings.VideoEnded();
    EXPECT_EQ(audio.listenerVolume, 0.0f);
}

}  // namespace
}  // namespace sapper
