// Applying the sound switches and the video's silence.
#include "presentation/sound_settings.h"

#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"

namespace sapper {

void SoundSettings::Apply() {
    if (!SoundOn()) sound_.DisableSound();
    music_.On(prefs_.GetInt("music", 1) != 0);
    sound_.HapticsSetting(prefs_.GetInt("vibration", 1) != 0);
}

void SoundSettings::VideoStarted() {
    if (SoundOn()) sound_.DisableSound();
}

void SoundSettings::VideoEnded() {
    if (SoundOn()) sound_.EnableSound();
}

}  // namespace sapper
