// The effects interface animations play at chosen frames: actions their timelines call, each
// playing the sound manager's effect of the same name.
#pragma once

namespace sapper {

class Actions;
class SoundManager;

class AnimationSFX {
  public:
    // Registers "AnimationSFX.BoxShake1", "...BoxShake2", "...Riser", "...WeeklyBonusExplode"
    // and "...DailyBonusExplode".
    AnimationSFX(SoundManager& sound, Actions& actions);
};

}  // namespace sapper
