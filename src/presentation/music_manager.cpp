// The music's start, its cross-fades and its mixer volume.
#include "presentation/music_manager.h"

#include "presentation/sound_catalogue.h"

namespace sapper {

// Loops two tracks side by side and cross-fades them by volume alone. The constructor sets the
// starting volumes and schedules the loops; Focus later sends the two channels to opposite ends
// through FadeTo, whose tweens step SetVolume. volume_ is what a new fade starts from, so volume
// changes go through SetVolume to keep it in step with the audio.
MusicManager::MusicManager(Audio& audio, Scheduler& scheduler, Tweener& tweener)
    : audio_(audio), scheduler_(scheduler), tweener_(tweener) {
    for (int channel = 0; channel < 2; ++channel) SetVolume(channel, Volume(channel));
    trigger_ = scheduler_.After(kStartDelay, [this] { TriggerMusic(); });
}

MusicManager::~MusicManager() {
    // The delayed start and the fades call back into this object, so none may outlive it.
    scheduler_.Cancel(trigger_);
    for (const TweenHandle fade : fades_) tweener_.Kill(fade);
}

void MusicManager::TriggerMusic() {
    for (int channel = 0; channel < 2; ++channel) {
        audio_.LoopMusic(channel, kMusicTracks[static_cast<std::size_t>(channel)]);
    }
}

void MusicManager::Focus(bool focus) {
    FadeTo(0, focus ? 0.0f : 1.0f, focus ? kFocusSeconds : kMenuSeconds);
    FadeTo(1, focus ? 1.0f : 0.0f, focus ? kFocusSeconds : kMenuSeconds);
    if (onFocus) onFocus(focus);
}

void MusicManager::On(bool value) {
    audio_.SetMusicDecibels(value ? 0.0f : kOffDecibels);
}

void MusicManager::SetVolume(int channel, float volume) {
    volume_.at(static_cast<std::size_t>(channel)) = volume;
    audio_.SetChannelVolume(channel, volume);
}

// Two fades on one channel would each pull it to their own end; only the newest may run.
void MusicManager::FadeTo(int channel, float volume, double seconds) {
    TweenHandle& fade = fades_.at(static_cast<std::size_t>(channel));
    // Kill comes before the new handle overwrites the old one, which would otherwise be lost.
    tweener_.Kill(fade);
    fade = tweener_.Play(Tween::To<float>([this, channel] { return Volume(channel); },
                                          [this, channel](float v) { SetVolume(channel, v); },
                                          volume, seconds)
                             .SetEase(Ease::Linear));
}

}  // namespace sapper
