// Playing one effect of the table on its voice, with its haptic pattern.
#include "presentation/sound_manager.h"

namespace sapper {

void SoundManager::Play(const SoundEffect& effect) {
    if (effect.voice == Voice::Shared) {
        audio_.PlayEffect(effect.name);
    } else {
        audio_.PlayOneShot(effect.name);
    }
    if (!effect.haptic.empty() && hapticsSetting) haptics_.Play(effect.haptic);
}

}  // namespace sapper
