// The video's silence.
#include "presentation/sound_settings.h"

#include "presentation/sound_manager.h"

namespace sapper {

// Mutes and unmutes around a video, reading the player's setting afresh at each end.
void SoundSettings::VideoStarted() {
    if (SoundOn()) sound_.DisableSound();
}

void SoundSettings::VideoEnded() {
    if (SoundOn()) sound_.EnableSound();
}

}  // namespace sapper
