// The generated sounds: one clip per effect and track, each audible, unclipped and of a sane
// length; the effects told apart; the music looping without a seam. Also leaves every effect in
// one strip, a little silence between them, for listening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "presentation/sound_catalogue.h"
#include "wav.h"

namespace synth {
namespace {

const std::filesystem::path kFolder = SOUND_DIR;

Wav Read(std::string_view name) {
    const auto wav = ReadWav(kFolder / (std::string(name) + ".wav"));
    EXPECT_TRUE(wav) << name << ": no mono 16-bit WAV file";
    return wav.value_or(Wav{});
}

double Seconds(const Wav& wav) {
    return static_cast<double>(wav.samples.size()) / wav.rate;
}

float Peak(const Clip& clip) {
    float peak = 0.0f;
    for (float v : clip) peak = std::max(peak, std::abs(v));
    return peak;
}

double Rms(const Clip& clip) {
    double sum = 0.0;
    for (float v : clip) sum += static_cast<double>(v) * v;
    return clip.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(clip.size()));
}

// Sign changes a second: higher for brighter sounds.
double Brightness(const Wav& wav) {
    int changes = 0;
    for (std::size_t i = 1; i < wav.samples.size(); ++i)
        if ((wav.samples[i - 1] < 0) != (wav.samples[i] < 0)) ++changes;
    return changes / Seconds(wav);
}

// How alike two clips are sample by sample, 1 for the same shape.
double Likeness(const Clip& a, const Clip& b) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return std::abs(ab) / std::sqrt(aa * bb + 1e-12);
}

void ExpectPlayable(std::string_view name, const Wav& wav, double shortest, double longest) {
    SCOPED_TRACE(std::string(name));
    EXPECT_EQ(wav.rate, kRate);
    EXPECT_GE(Seconds(wav), shortest);
    EXPECT_LE(Seconds(wav), longest);
    EXPECT_GT(Peak(wav.samples), 0.2f) << "hardly audible";
    EXPECT_GT(Rms(wav.samples), 0.01) << "mostly silence";
    EXPECT_LT(Peak(wav.samples), 0.97f) << "clipped, or no headroom";
}

TEST(Sounds, EveryEffectIsAudibleUnclippedAndShort) {
    for (const sapper::SoundEffect& effect : sapper::kSoundEffects) {
        ExpectPlayable(effect.name, Read(effect.name), 0.03, 3.0);
    }
}

TEST(Sounds, EveryEffectHasASoundOfItsOwn) {
    std::vector<Wav> clips;
    for (const sapper::SoundEffect& effect : sapper::kSoundEffects)
        clips.push_back(Read(effect.name));
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            EXPECT_LT(Likeness(clips[i].samples, clips[j].samples), 0.9)
                << sapper::kSoundEffects[i].name << " and " << sapper::kSoundEffects[j].name;
        }
    }
}

// The three sounds of play: a reveal is a short bright tick, a flag longer and lower, a mine a
// long dark blast.
TEST(Sounds, ARevealAFlagAndAMineSoundApart) {
    const Wav reveal = Read("TileRevealSFX");
    const Wav flag = Read("FlagDown");
    const Wav mine = Read("BombSFX");
    EXPECT_GT(Seconds(flag), 1.5 * Seconds(reveal));
    EXPECT_GT(Seconds(mine), 3.0 * Seconds(flag));
    EXPECT_GT(Brightness(reveal), 1.2 * Brightness(flag));
    EXPECT_GT(Rms(mine.samples), 1.5 * Rms(flag.samples));
}

TEST(Sounds, BothMusicTracksLoopWithoutASeam) {
    for (std::string_view track : sapper::kMusicTracks) {
        SCOPED_TRACE(std::string(track));
        const Wav wav = Read(track);
        ExpectPlayable(track, wav, 10.0, 60.0);
        ASSERT_GT(wav.samples.size(), 2u);
        // The step from the last sample round to the first is no bigger than steps inside.
        float largest = 0.0f;
        for (std::size_t i = 1; i < wav.samples.size(); ++i) {
            largest = std::max(largest, std::abs(wav.samples[i] - wav.samples[i - 1]));
        }
        EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), largest);
    }
}

TEST(Sounds, TheEffectsStripIsWritten) {
    Clip strip;
    for (const sapper::SoundEffect& effect : sapper::kSoundEffects) {
        const Wav wav = Read(effect.name);
        strip.insert(strip.end(), wav.samples.begin(), wav.samples.end());
        strip.insert(strip.end(), kRate * 2 / 5, 0.0f);
    }
    const std::filesystem::path file = STRIP_FILE;
    ASSERT_TRUE(WriteWav(file, strip));
    const auto back = ReadWav(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples.size(), strip.size());
}

}  // namespace
}  // namespace synth
