// The two looping music tracks, menu and game, and the cross-fade between them as the game
// takes or gives up focus. Music is silenced by the mixer's volume, never by stopping it.
#pragma once

#include <array>
#include <functional>

#include "platform/audio.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"

namespace sapper {

class MusicManager {
  public:
    static constexpr double kStartDelay = 1.0;
    static constexpr double kFocusSeconds = 3.0;
    static constexpr double kMenuSeconds = 2.0;
    static constexpr float kOffDecibels = -80.0f;

    // Both tracks start looping a second from now: the menu's audible, the game's silent.
    MusicManager(Audio& audio, Scheduler& scheduler, Tweener& tweener);
    ~MusicManager();
    MusicManager(const MusicManager&) = delete;
    MusicManager& operator=(const MusicManager&) = delete;

    // true: the game track fades in over 3 s and the menu's out; false: back over 2 s. A new
    // call stops the fades still running and starts from the volumes reached.
    void Focus(bool focus);
    // The mixer's music volume: 0 dB on, -80 dB off.
    void On(bool value);

    // Channel A (0) plays the menu track, channel B (1) the game track.
    float Volume(int channel) const { return volume_.at(static_cast<std::size_t>(channel)); }

    // Told of every Focus call, after its fades are set off.
    std::function<void(bool focus)> onFocus;

  private:
    void TriggerMusic();
    void SetVolume(int channel, float volume);
    void FadeTo(int channel, float volume, double seconds);

    Audio& audio_;
    Scheduler& scheduler_;
    Tweener& tweener_;
    Scheduler::Handle trigger_ = 0;
    std::array<float, 2> volume_{1.0f, 0.0f};
    std::array<TweenHandle, 2> fades_{};
};

}  // namespace sapper
