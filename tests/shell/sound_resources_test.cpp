// Every sound the game plays is among the window's resources, where the audio adapter looks.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "presentation/sound_catalogue.h"

namespace sapper::shell {
namespace {

TEST(SoundResources, EveryEffectAndTrackIsAWaveFileInTheModule) {
    const auto wave = [](std::string_view name) {
        QFile file(QStringLiteral(":/Sapper/sounds/") +
                   QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                   QStringLiteral(".wav"));
        return file.open(QIODevice::ReadOnly) && file.read(12).mid(8) == "WAVE";
    };
    for (const SoundEffect& effect : kSoundEffects) EXPECT_TRUE(wave(effect.name)) << effect.name;
    for (std::string_view track : kMusicTracks) EXPECT_TRUE(wave(track)) << track;
}

}  // namespace
}  // namespace sapper::shell
