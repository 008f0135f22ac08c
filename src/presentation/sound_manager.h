// The game's sounds, one named operation each; every component asks for sounds through these.
#pragma once

#include "platform/audio.h"

namespace sapper {

class SoundManager {
  public:
    explicit SoundManager(Audio& audio) : audio_(audio) {}

    void TileRevealSFX() { audio_.PlayEffect("TileRevealSFX"); }
    void FlagDown() { audio_.PlayEffect("FlagDown"); }
    void FlagShuffle() { audio_.PlayEffect("FlagShuffle"); }
    void DingPop() { audio_.PlayEffect("DingPop"); }
    void BombSFX() { audio_.PlayEffect("BombSFX"); }
    void ZoomIn() { audio_.PlayEffect("ZoomIn"); }
    void ZoomOut() { audio_.PlayEffect("ZoomOut"); }
    void HintSFX() { audio_.PlayEffect("HintSFX"); }
    void Bullseye() { audio_.PlayEffect("Bullseye"); }
    void BullseyeHit() { audio_.PlayEffect("BullseyeHit"); }
    void ButtonPopSFX() { audio_.PlayEffect("ButtonPopSFX"); }
    void CoinCount() { audio_.PlayEffect("CoinCount"); }
    void Revive() { audio_.PlayEffect("Revive"); }
    void CalendarTick() { audio_.PlayEffect("CalendarTick"); }
    void WinSFX() { audio_.PlayEffect("WinSFX"); }
    void RecordSFX() { audio_.PlayEffect("RecordSFX"); }
    void Fanfare2() { audio_.PlayEffect("Fanfare2"); }

  private:
    Audio& audio_;
};

}  // namespace sapper
