// Sounds load on their first play; QSoundEffect queues a play that comes before its file is read.
#include "shell/qt_audio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <cmath>

namespace sapper::shell {

namespace {

// A one-shot played while all its copies still sound restarts the oldest.
constexpr std::size_t kOneShotCopies = 3;

}  // namespace

// The server is looked for once, here: one that starts later does not bring the sound back.
QtAudio::QtAudio(QString folder, const Log& log)
    : folder_(std::move(folder)), log_(log), output_(HasSoundServer()) {
    if (!output_) log_.Info("no sound server to play to: the game is silent");
}

// Qt's audio on Linux goes through a PulseAudio server (PipeWire offers the same socket).
bool QtAudio::HasSoundServer() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The variable being set is enough; no connection is tried.
    if (qEnvironmentVariableIsSet("PULSE_SERVER")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return (!runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/pulse/native"))) ||
           QFileInfo::exists(QStringLiteral("/run/pulse/native"));
#else
    return true;
#endif
}

// Qt's sample loader thread must not be mid-load when the application object goes away, nor
// when a sound still loading is destroyed.
QtAudio::~QtAudio() {
    // Loading ends through events, so the loop has to process them. After five seconds destruction
    // goes ahead even if a sound is still loading.
    const QDeadlineTimer deadline(5000);
    const auto loading = [this] {
        for (const QSoundEffect* effect : Every())
            if (effect->status() == QSoundEffect::Loading) return true;
        return false;
    };
    while (loading() && !deadline.hasExpired()) QCoreApplication::processEvents();
}

// The shared voice is copy 0 of the named clip, the same copy PlayOneShot() tries first. A name
// that cannot be played still stops the previous effect and leaves shared_ null.
void QtAudio::PlayEffect(std::string_view name) {
    QSoundEffect* effect = Copy(Find(name), 0, name);
    if (shared_ && shared_ != effect) shared_->stop();
    shared_ = effect;
    if (!effect) return;
    // Stopping first makes a repeated effect start again from its beginning.
    effect->stop();
    effect->play();
}

void QtAudio::PlayOneShot(std::string_view name) {
    Clip& clip = Find(name);
    // Starts as the index of a copy not made yet. With two copies, both playing, it stays 2 and
    // Copy() loads a third; with three playing it equals kOneShotCopies, and clip.next picks 0, 1,
    // 2, 0 in turn.
    std::size_t index = clip.copies.size();
    for (std::size_t i = 0; i < clip.copies.size(); ++i) {
        if (!clip.copies[i]->isPlaying()) {
            index = i;
            break;
        }
    }
    if (index == kOneShotCopies) {
        index = clip.next;
        clip.next = (clip.next + 1) % kOneShotCopies;
    }
    QSoundEffect* effect = Copy(clip, index, name);
    if (!effect) return;
    effect->stop();
    effect->play();
}

// The value is also kept for sounds loaded later: Copy() and ApplyMusicVolume() read it.
void QtAudio::SetListenerVolume(float volume) {
    listener_ = volume;
    for (auto& [name, clip] : clips_)
        for (auto& copy : clip.copies) copy->setVolume(listener_);
    for (std::size_t channel = 0; channel < music_.size(); ++channel) ApplyMusicVolume(channel);
}

// The channel is 0 or 1; at() throws for others. Assigning the new player destroys the old one, so
// the former track ends even when the new one cannot be loaded.
void QtAudio::LoopMusic(int channel, std::string_view track) {
    auto& player = music_.at(static_cast<std::size_t>(channel));
    player = Load(track);
    if (!player) return;
    player->setLoopCount(QSoundEffect::Infinite);
    // Set before play() so the track does not start at the player's default volume.
    ApplyMusicVolume(static_cast<std::size_t>(channel));
    player->play();
}

// Kept even while the channel has no player; LoopMusic() applies it when a track starts.
void QtAudio::SetChannelVolume(int channel, float volume) {
    channelVolume_.at(static_cast<std::size_t>(channel)) = volume;
    ApplyMusicVolume(static_cast<std::size_t>(channel));
}

void QtAudio::SetMusicDecibels(float decibels) {
    // Decibels to a linear factor: 0 gives 1, -20 gives 0.1.
    musicGain_ = std::pow(10.0f, decibels / 20.0f);
    for (std::size_t channel = 0; channel < music_.size(); ++channel) ApplyMusicVolume(channel);
}

void QtAudio::ApplyMusicVolume(std::size_t channel) {
    if (music_[channel])
        music_[channel]->setVolume(listener_ * musicGain_ * channelVolume_[channel]);
}

// Creates an empty clip for a new name. References into a std::map survive later insertions, so
// callers may hold the result while other clips are added.
QtAudio::Clip& QtAudio::Find(std::string_view name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) it = clips_.emplace(std::string(name), Clip{}).first;
    return it->second;
}

// Loads copies until index exists. The clip keeps ownership, and since it holds pointers, a
// growing vector does not move the effects, so shared_ stays valid. One failed load marks the clip
// silent for good, which keeps Load() from logging the same name at each play.
QSoundEffect* QtAudio::Copy(Clip& clip, std::size_t index, std::string_view name) {
    if (clip.silent) return nullptr;
    while (clip.copies.size() <= index) {
        auto effect = Load(name);
        if (!effect) {
            clip.silent = true;
            return nullptr;
        }
        effect->setVolume(listener_);
        clip.copies.push_back(std::move(effect));
    }
    return clip.copies[index].get();
}

std::unique_ptr<QSoundEffect> QtAudio::Load(std::string_view name) const {
    const QString file = folder_ + QLatin1Char('/') +
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                         QLatin1String(".wav");
    const std::string silent = "sound " + std::string(name) + " is silent: ";
    if (!QFileInfo::exists(file)) {
        log_.Info(silent + "no " + file.toStdString());
        return nullptr;
    }
    // Qt's loader never finishes a file that is not a WAV file, and the next sound destroyed
    // then waits for it for ever.
    QFile header(file);
    // Bytes 8 to 11 of a WAV file read "WAVE". A file shorter than that fails the comparison too.
    if (!header.open(QIODevice::ReadOnly) || header.read(12).mid(8) != "WAVE") {
        log_.Warn(silent + file.toStdString() + " is not a WAV file");
        return nullptr;
    }
    // Comes after the file checks, so missing or wrong files are logged even on a machine without
    // a sound server.
    if (!output_) return nullptr;
    auto effect = std::make_unique<QSoundEffect>();
    // QSoundEffect takes a URL, so the resource path ":/a.wav" becomes "qrc:/a.wav".
    effect->setSource(file.startsWith(QLatin1Char(':')) ? QUrl(QLatin1String("qrc") + file)
                                                        : QUrl::fromLocalFile(file));
    return effect;
}

// Borrowed pointers to the clips' copies and the music players, good only while those are neither
// replaced nor destroyed.
std::vector<QSoundEffect*> QtAudio::Every() const {
    std::vector<QSoundEffect*> every;
    for (const auto& [name, clip] : clips_)
        for (const auto& copy : clip.copies) every.push_back(copy.get());
    for (const auto& player : music_)
        if (player) every.push_back(player.get());
    return every;
}

}  // namespace sapper::shell
