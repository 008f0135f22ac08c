// Sound through Qt Multimedia: each effect and music track from a WAV file named after it, the
// effects as low-latency sound effects on one shared voice or overlapping, the music as two
// looping channels. A sound whose file is missing stays silent and is named once in the log;
// without a sound server to play to, every sound is silent and that is said once.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"

class QSoundEffect;

namespace sapper::shell {

class QtAudio : public Audio {
  public:
    // The folder holds NAME.wav for each sound; a resource folder (":/...") works as well.
    QtAudio(QString folder, const Log& log);
    // Whether this machine has a sound server Qt can play to; asked before Qt is, so a machine
    // without one gets no warnings from Qt's audio backend.
    static bool HasSoundServer();
    ~QtAudio() override;
    QtAudio(const QtAudio&) = delete;
    QtAudio& operator=(const QtAudio&) = delete;

    void PlayEffect(std::string_view name) override;
    void PlayOneShot(std::string_view name) override;
    void SetListenerVolume(float volume) override;
    void LoopMusic(int channel, std::string_view track) override;
    void SetChannelVolume(int channel, float volume) override;
    void SetMusicDecibels(float decibels) override;

  private:
    // Copies of one clip, so that one-shots of it overlap; none when it cannot be played.
    struct Clip {
        std::vector<std::unique_ptr<QSoundEffect>> copies;
        std::size_t next = 0;
        bool silent = false;
    };

    Clip& Find(std::string_view name);
    QSoundEffect* Copy(Clip& clip, std::size_t index, std::string_view name);
    std::unique_ptr<QSoundEffect> Load(std::string_view name) const;
    void ApplyMusicVolume(std::size_t channel);
    std::vector<QSoundEffect*> Every() const;

    QString folder_;
    const Log& log_;
    bool output_;
    std::map<std::string, Clip, std::less<>> clips_;
    QSoundEffect* shared_ = nullptr;  // what the shared voice plays
    std::array<std::unique_ptr<QSoundEffect>, 2> music_;
    std::array<float, 2> channelVolume_{1.0f, 1.0f};
    float musicGain_ = 1.0f;
    float listener_ = 1.0f;
};

}  // namespace sapper::shell
