// The silence while a rewarded video plays, which gives back only the sound the player left on.
#pragma once

#include "platform/preferences_store.h"

namespace sapper {

class SoundManager;

class SoundSettings {
  public:
    SoundSettings(const PreferencesStore& prefs, SoundManager& sound)
        : prefs_(prefs), sound_(sound) {}

    // A video mutes the game while it plays; sound the player switched off stays off after it.
    void VideoStarted();
    void VideoEnded();

  private:
    bool SoundOn() const { return prefs_.GetInt("sound") != 1; }

    const PreferencesStore& prefs_;
    SoundManager& sound_;
};

}  // namespace sapper
