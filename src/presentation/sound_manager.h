// The game's sounds, one named operation each; every component asks for sounds through these.
// Effects with a haptic pattern play it too while vibration is on.
#pragma once

#include "platform/audio.h"
#include "platform/haptics.h"
#include "presentation/sound_catalogue.h"

namespace sapper {

class SoundManager {
  public:
    SoundManager(Audio& audio, Haptics& haptics) : audio_(audio), haptics_(haptics) {}

    // On its voice, then its haptic pattern when it has one and vibration is on.
    void Play(const SoundEffect& effect);

    // The listener volume: every sound, music included. Sound is silenced by volume only, so
    // the voices keep their places.
    void EnableSound() { audio_.SetListenerVolume(1.0f); }
    void DisableSound() { audio_.SetListenerVolume(0.0f); }
    void HapticsSetting(bool on) { hapticsSetting = on; }

    void TileRevealSFX() { Play(FindSoundEffect("TileRevealSFX")); }
    void FlagDown() { Play(FindSoundEffect("FlagDown")); }
    void FlagShuffle() { Play(FindSoundEffect("FlagShuffle")); }
    void DingPop() { Play(FindSoundEffect("DingPop")); }
    void BombSFX() { Play(FindSoundEffect("BombSFX")); }
    void HintSFX() { Play(FindSoundEffect("HintSFX")); }
    void ButtonDown() { Play(FindSoundEffect("ButtonDown")); }
    void ButtonUp() { Play(FindSoundEffect("ButtonUp")); }
    void ButtonDownLite() { Play(FindSoundEffect("ButtonDownLite")); }
    void ButtonUpLite() { Play(FindSoundEffect("ButtonUpLite")); }
    void DialogCancel() { Play(FindSoundEffect("DialogCancel")); }
    void Highlight() { Play(FindSoundEffect("Highlight")); }
    void MenuToggleSFX() { Play(FindSoundEffect("MenuToggleSFX")); }
    void MenuSwipeSFX() { Play(FindSoundEffect("MenuSwipeSFX")); }
    void MenuSwipeBackSFX() { Play(FindSoundEffect("MenuSwipeBackSFX")); }
    void ButtonPopSFX() { Play(FindSoundEffect("ButtonPopSFX")); }
    void CoinCount() { Play(FindSoundEffect("CoinCount")); }
    void SpinWheelClick() { Play(FindSoundEffect("SpinWheelClick")); }
    void BoxShake1() { Play(FindSoundEffect("BoxShake1")); }
    void BoxShake2() { Play(FindSoundEffect("BoxShake2")); }
    void Riser() { Play(FindSoundEffect("Riser")); }
    void SpinWheelStart() { Play(FindSoundEffect("SpinWheelStart")); }
    void SpinWheelEnd() { Play(FindSoundEffect("SpinWheelEnd")); }
    void WinSFX() { Play(FindSoundEffect("WinSFX")); }
    void RecordSFX() { Play(FindSoundEffect("RecordSFX")); }
    void Fanfare1() { Play(FindSoundEffect("Fanfare1")); }
    void Fanfare2() { Play(FindSoundEffect("Fanfare2")); }
    void TileFlip() { Play(FindSoundEffect("TileFlip")); }
    void SmokeWhoosh() { Play(FindSoundEffect("SmokeWhoosh")); }
    void MedalAward() { Play(FindSoundEffect("MedalAward")); }
    void CalendarTick() { Play(FindSoundEffect("CalendarTick")); }
    void Revive() { Play(FindSoundEffect("Revive")); }
    void RewardedItem() { Play(FindSoundEffect("RewardedItem")); }
    void ChaChing() { Play(FindSoundEffect("ChaChing")); }
    void ZoomIn() { Play(FindSoundEffect("ZoomIn")); }
    void ZoomOut() { Play(FindSoundEffect("ZoomOut")); }
    void Bullseye() { Play(FindSoundEffect("Bullseye")); }
    void BullseyeHit() { Play(FindSoundEffect("BullseyeHit")); }
    void DailyBonusExplode() { Play(FindSoundEffect("DailyBonusExplode")); }
    void WeeklyBonusExplode() { Play(FindSoundEffect("WeeklyBonusExplode")); }
    void DialogShow() { Play(FindSoundEffect("DialogShow")); }
    void TrophySFX() { Play(FindSoundEffect("TrophySFX")); }

    // Whether haptic patterns play; the vibration setting sets it.
    bool hapticsSetting = true;

  private:
    Audio& audio_;
    Haptics& haptics_;
};

}  // namespace sapper
