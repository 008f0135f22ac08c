// Sound output: named effects on one shared voice or overlapping, two looping music channels,
// and the volumes of the mixer.
#pragma once

#include <string_view>

namespace sapper {

class Audio {
  public:
    virtual ~Audio() = default;
    // An effect by its operation name, e.g. "TileRevealSFX", on the one shared voice: it cuts
    // whatever that voice was playing.
    virtual void PlayEffect(std::string_view name) = 0;
    // An effect at full volume, mixed over whatever is playing.
    virtual void PlayOneShot(std::string_view name) = 0;
    // Every sound, music included, is scaled by this: 0 silent, 1 full.
    virtual void SetListenerVolume(float volume) = 0;

    // Music channel 0 or 1 loops the named track from its start, without end.
    virtual void LoopMusic(int channel, std::string_view track) = 0;
    // A channel's own volume, 0 to 1.
    virtual void SetChannelVolume(int channel, float volume) = 0;
    // The mixer's music volume over both channels, in decibels: 0 full, -80 off.
    virtual void SetMusicDecibels(float decibels) = 0;
};

}  // namespace sapper
