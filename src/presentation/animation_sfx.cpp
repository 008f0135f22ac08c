// The animation effects' actions.
#include "presentation/animation_sfx.h"

#include <string>
#include <utility>

#include "platform/actions.h"
#include "presentation/sound_manager.h"

namespace sapper {

// Binds each effect name to a SoundManager method through a table, so that invoking
// "AnimationSFX.Riser" calls Riser on the manager.
AnimationSFX::AnimationSFX(SoundManager& sound, Actions& actions) {
    const std::pair<const char*, void (SoundManager::*)()> effects[] = {
        {"BoxShake1", &SoundManager::BoxShake1},
        {"BoxShake2", &SoundManager::BoxShake2},
        {"Riser", &SoundManager::Riser},
        {"WeeklyBonusExplode", &SoundManager::WeeklyBonusExplode},
        {"DailyBonusExplode", &SoundManager::DailyBonusExplode},
    };
    for (const auto& [name, play] : effects) {
        // The callback holds the manager by reference, so the manager must outlive these actions;
        // play is copied because the table ends with the constructor.
        actions.Register(std::string("AnimationSFX.") + name,
                         std::function<void()>([&sound, play = play] { (sound.*play)(); }));
    }
}

}  // namespace sapper
