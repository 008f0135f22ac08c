// The window's adapters of the outside world: the mail address it hands the desktop, and sound
// effects that are silent, and said once, while their files do not exist or are damaged.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <algorithm>

#include "platform/log.h"
#include "shell/desktop_links.h"
#include "shell/qt_audio.h"

namespace sapper::shell {
namespace {

TEST(DesktopLinks, TheMailSubjectIsEncodedAndReadsBackWhole) {
    const std::string subject = "Sapper 1.0 & more: 100% = fun?";
    const QUrl url = DesktopLinks::MailUrl("help@example.org", subject);
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "help@example.org");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded).toStdString(), subject);
    EXPECT_EQ(url.toEncoded().toStdString(),
              "mailto:help@example.org?subject=Sapper%201.0%20%26%20more:%20100%25%20%3D%20fun?");
}

// An empty file stands for a damaged one: Qt would never finish loading it.
TEST(QtAudio, AnEffectWithoutAPlayableFileIsNamedOnceAndOneWithItsFileIsNot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(":/Sapper/sounds/WinSFX.wav", folder.filePath("WinSFX.wav")));
    QFile empty(folder.filePath("HintSFX.wav"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    MemoryLog log;
    QtAudio audio(folder.path(), log);
    for (int i = 0; i < 3; ++i) {
        audio.PlayEffect("BombSFX");
        audio.PlayEffect("WinSFX");
        audio.PlayOneShot("HintSFX");
    }
    const auto named = [&log](const std::string& text) {
        return std::count_if(log.lines.begin(), log.lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(named("sound BombSFX is silent"), 1);
    EXPECT_EQ(named("sound HintSFX is silent"), 1);
    EXPECT_TRUE(log.Contains("HintSFX.wav is not a WAV file"));
    EXPECT_EQ(named("WinSFX"), 0);
}

}  // namespace
}  // namespace sapper::shell
