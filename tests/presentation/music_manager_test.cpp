// The music manager: both tracks loop from a second after start, cross-fades follow focus and
// a new one takes over from any still running, and music is switched off by the mixer only.
#include "presentation/music_manager.h"

#include <gtest/gtest.h>

#include "fakes/fakes.h"

namespace sapper {
namespace {

struct MusicManagerTest : ::testing::Test {
    void Run(double seconds) {
        const double frame = 1.0 / 60.0;
        for (double t = frame / 2; t < seconds; t += frame) {
            scheduler.Advance(frame);
            tweener.Update(frame);
        }
    }
    void ExpectVolumes(float a, float b) {
        EXPECT_NEAR(audio.channelVolume[0], a, 0.02f);
        EXPECT_NEAR(audio.channelVolume[1], b, 0.02f);
        EXPECT_EQ(music.Volume(0), audio.channelVolume[0]);
        EXPECT_EQ(music.Volume(1), audio.channelVolume[1]);
    }

    FakeAudio audio;
    MemoryLog log;
    Scheduler scheduler;
    Tweener tweener{log};
    MusicManager music{audio, scheduler, tweener};
};

TEST_F(MusicManagerTest, BothTracksLoopFromOneSecondAfterStartTheMenuTrackAudible) {
    Run(0.9);
    EXPECT_EQ(audio.looping, (std::array<std::string, 2>{}));
    ExpectVolumes(1.0f, 0.0f);
    Run(0.2);
    EXPECT_EQ(audio.looping, (std::array<std::string, 2>{"MenuMusic", "GameMusic"}));
    ExpectVolumes(1.0f, 0.0f);
}

TEST_F(MusicManagerTest, FocusCrossFadesLinearlyIntoTheGameAndBackOut) {
    music.Focus(true);
    Run(1.5);
    ExpectVolumes(0.5f, 0.5f);
    Run(1.6);
    ExpectVolumes(0.0f, 1.0f);
    music.Focus(false);
    Run(1.0);
    ExpectVolumes(0.5f, 0.5f);
    Run(1.1);
    ExpectVolumes(1.0f, 0.0f);
}

// The game's 3-second fade would otherwise outlast the menu's 2-second one and leave the game
// track playing in the menu.
TEST_F(MusicManagerTest, ANewFocusStopsTheFadesStillRunningAndStartsFromTheVolumesReached) {
    music.Focus(true);
    Run(0.5);
    ExpectVolumes(5.0f / 6.0f, 1.0f / 6.0f);
    music.Focus(false);
    Run(1.0);
    ExpectVolumes(11.0f / 12.0f, 1.0f / 12.0f);
    Run(3.0);
    ExpectVolumes(1.0f, 0.0f);

    music.Focus(true);
    music.Focus(true);
    Run(3.1);
    ExpectVolumes(0.0f, 1.0f);
}

TEST_F(MusicManagerTest, MusicOffTurnsTheMixerDownWhileBothTracksKeepPlaying) {
    Run(1.1);
    music.On(false);
    EXPECT_EQ(audio.musicDecibels, MusicManager::kOffDecibels);
    music.Focus(true);
    Run(3.1);
    ExpectVolumes(0.0f, 1.0f);
    EXPECT_EQ(audio.looping, (std::array<std::string, 2>{"MenuMusic", "GameMusic"}));
    music.On(true);
    EXPECT_EQ(audio.musicDecibels, 0.0f);
}

TEST_F(MusicManagerTest, EachFocusIsToldInOrder) {
    std::vector<bool> told;
    music.onFocus = [&told](bool focus) { told.push_back(focus); };
    music.Focus(true);
    music.Focus(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace sapper
