// The stored sound, music and vibration switches as the sound components apply them, and the
// silence while a rewarded video plays.
#pragma once

#include "platform/preferences_store.h"

namespace sapper {

class MusicManager;
class SoundManager;

class SoundSettings {
  public:
    SoundSettings(const PreferencesStore& prefs, SoundManager& sound, MusicManager& music)
        : prefs_(prefs), sound_(sound), music_(music) {}

    // At start-up: "sound" 1 mutes everything, "music" 0 turns the music down and "vibration" 0
    // stops the haptic patterns; a missing key leaves its switch on.
    void Apply();
    // A video mutes the game while it plays; sound the player switched off stays off after it.
    void VideoStarted();
    void VideoEnded();

  private:
    bool SoundOn() const { return prefs_.GetInt("sound") != 1; }

    const PreferencesStore& prefs_;
    SoundManager& sound_;
    MusicManager& music_;
};

}  // namespace sapper
