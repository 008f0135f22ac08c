// What the player would hear and feel, in order, as `print sounds` prints it: effect names,
// "haptic NAME" and "music focus on|off".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fakes/fakes.h"
#include "platform/audio.h"
#include "platform/haptics.h"

namespace sapper::cli {

class SoundJournal : public Audio, public Haptics {
  public:
    void PlayEffect(std::string_view name) override { lines_.Add(name); }
    void PlayOneShot(std::string_view name) override { lines_.Add(name); }
    // Volumes are heard, not listed.
    void SetListenerVolume(float) override {}
    void LoopMusic(int, std::string_view) override {}
    void SetChannelVolume(int, float) override {}
    void SetMusicDecibels(float) override {}

    void Play(std::string_view pattern) override { lines_.Add("haptic " + std::string(pattern)); }
    void Focus(bool focus) { lines_.Add(focus ? "music focus on" : "music focus off"); }

    std::vector<std::string> TakeSinceLast() { return lines_.TakeSinceLast(); }

  private:
    Recording lines_;
};

}  // namespace sapper::cli
