// Effects load on their first play; QSoundEffect queues a play that comes before its file is read.
#include "shell/qt_audio.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace sapper::shell {

QtAudio::QtAudio(QString folder, const Log& log) : folder_(std::move(folder)), log_(log) {}

// Qt's sample loader thread must not be mid-load when the application object goes away.
QtAudio::~QtAudio() {
    const QDeadlineTimer deadline(1000);
    const auto loading = [this] {
        for (const auto& [name, effect] : effects_)
            if (effect && effect->status() == QSoundEffect::Loading) return true;
        return false;
    };
    while (loading() && !deadline.hasExpired()) QCoreApplication::processEvents();
}

void QtAudio::PlayEffect(std::string_view name) {
    auto it = effects_.find(name);
    if (it == effects_.end()) it = effects_.emplace(std::string(name), Load(name)).first;
    if (it->second) it->second->play();
}

std::unique_ptr<QSoundEffect> QtAudio::Load(std::string_view name) const {
    const QString file = folder_ + QLatin1Char('/') +
                         QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                         QLatin1String(".wav");
    if (!QFileInfo::exists(file)) {
        log_.Info("sound " + std::string(name) + " is silent: no " + file.toStdString());
        return nullptr;
    }
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(file.startsWith(QLatin1Char(':')) ? QUrl(QLatin1String("qrc") + file)
                                                        : QUrl::fromLocalFile(file));
    return effect;
}

}  // namespace sapper::shell
