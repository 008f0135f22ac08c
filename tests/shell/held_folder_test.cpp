// A second window on a data folder the first one holds: it says so and takes no press.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "shell/app.h"
#include "shell/qml_layout.h"

namespace sapper::shell {
namespace {

// Each pass advances the app by a fixed 1/60 s, whatever the real time, then lets Qt deliver
// queued events; 30 passes make half a second of app time.
void Frames(App& app, int count) {
    for (int i = 0; i < count; ++i) {
        app.Frame(1.0 / 60.0);
        QCoreApplication::processEvents();
    }
}

TEST(HeldFolder, ASecondWindowSaysTheGameIsOpenElsewhereAndIsCovered) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const ShellOptions options{.dataFolder = data.path().toStdString()};
    // Load order decides the roles: this app loads first and stays alive throughout, so the second
    // finds the folder held. The folder object, declared earlier, is destroyed after both apps.
    App first(options);
    ASSERT_TRUE(first.Load());
    App second(options);
    ASSERT_TRUE(second.Load());
    // Past the launch cover of each.
    Frames(first, 30);
    Frames(second, 30);
    ASSERT_TRUE(first.screensBuilt() && second.screensBuilt());

    auto item = [](App& app, const char* name) {
        return QmlLayout::FindItem(app.window()->contentItem(), QString::fromLatin1(name));
    };
    QQuickItem* notice = item(second, "toast/store");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    QString text;
    // The search is recursive, and items without a text property give an invalid variant and are
    // skipped; if several have one, the last found wins.
    for (QQuickItem* child : notice->findChildren<QQuickItem*>())
        if (child->property("text").isValid()) text = child->property("text").toString();
    EXPECT_EQ(text, QStringLiteral("Sapper is open in another window"));
    EXPECT_TRUE(item(second, "toast/store/shield")->isVisible());
    EXPECT_FALSE(item(first, "toast/store")->isVisible());
    EXPECT_FALSE(item(first, "toast/store/shield")->isVisible());

    second.window()->resize(1080, 1920);
    // One step after the resize lets the app take in the new size before the grab.
    Frames(second, 1);
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    second.window()->grabWindow().save(QStringLiteral(SCREENSHOT_DIR "/held_folder.png"));
}

}  // namespace
}  // namespace sapper::shell
