// Core's elements, captions and actions reach QML through the bridge, and the canvas maps pointers
// to reference units.
#include <QRegularExpression>

#include "shell_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <string>

namespace sapper::shell {
namespace {

// Runs the real window and its QML over a live scene and checks both directions of the bridge.
// Changes made to core's elements, captions and palette are looked for in QML items after a frame
// has run, and actions and pointer events sent from the window's side are looked for in the scene.
// Qt's messages are gathered in g_messages, so a test can demand certain warnings or none.
TEST_F(ShellTest, OpensOnTheLoadingScreenWithTheVersionAndNoWarnings) {
    Frames(60);
    QImage image = Screenshot(QStringLiteral("loading"));

    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    QQuickItem* version = Item("loading/version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->property("text").toString(), QStringLiteral("v" SAPPER_VERSION));
    // A null image has no pixels to read, so this has to stop the test before the colour is
    // sampled.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, 4),
              app_->bridge().element(QStringLiteral("loading/background"))->color());
}

TEST_F(ShellTest, CoreChangesReachQmlAfterTheFrame) {
    ui::Element* label = app_->scene().elements().Find("loading/version");
    ASSERT_NE(label, nullptr);
    label->SetText("v9");
    label->SetActive(false);
    QQuickItem* version = Item("loading/version");

    // Nothing has run since the change, so QML still shows the old text: changes are handed over
    // with the frame, not at the moment they are made.
    EXPECT_NE(version->property("text").toString(), QStringLiteral("v9"));
    Frames(1);
    EXPECT_EQ(version->property("text").toString(), QStringLiteral("v9"));
    EXPECT_FALSE(version->isVisible());
}

TEST_F(ShellTest, UnknownPathsActionsAndCaptionsWarnByName) {
    app_->bridge().element(QStringLiteral("no/such/element"));
    EXPECT_FALSE(app_->bridge().invoke(QStringLiteral("No.SuchAction")));

    // A caption key without a text shows itself and warns once, however often it is drawn.
    EXPECT_EQ(Core().caption(QStringLiteral("NO_SUCH_KEY"))->text(), QStringLiteral("NO_SUCH_KEY"));
    EXPECT_EQ(Core().caption(QStringLiteral("NO_SUCH_KEY"))->text(), QStringLiteral("NO_SUCH_KEY"));
    EXPECT_EQ(Core().caption(QStringLiteral("WIN_TITLE"))->text(), QStringLiteral("You won!"));

    // One message each for the path, the action and the missing caption; the repeated caption and
    // the one that has a text add none. The test stops here on another count because the lines
    // below index the list.
    ASSERT_EQ(g_messages.size(), 3) << g_messages.join('\n').toStdString();
    EXPECT_TRUE(g_messages[0].contains(QStringLiteral("no/such/element")));
    EXPECT_TRUE(g_messages[1].contains(QStringLiteral("No.SuchAction")));
    EXPECT_TRUE(g_messages[2].contains(QStringLiteral("NO_SUCH_KEY")));
}

TEST_F(ShellTest, ANewLanguageOrThemeRepaintsWhatIsShown) {
    Frames(60);
    Tap("home/button/stats");
    QQuickItem* title = Item("stats/title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Statistics"));

    // What a language switch does to a caption, and a theme to the palette.
    app_->scene().elements().Find("caption/STATS_TITLE")->SetText("Statistik");
    PaletteColours night = PaletteColours::Classic();
    // Only the backdrop differs from the classic colours, and the window's own colour has to
    // follow it: 0x151C30 is red 0x15, green 0x1C, blue 0x30.
    night.backdrop = Color::Hex(0x151C30);
    app_->scene().palette().Replace(night);
    Frames(1);

    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Statistik"));
    EXPECT_EQ(app_->window()->color(), QColor(0x15, 0x1C, 0x30));
    ExpectNoWarnings();
}

TEST_F(ShellTest, EveryCaptionKeyTheScreensNameHasAText) {
    const Localisation& localisation = app_->scene().localisation();
    // Matches quoted capitals and digits with at least one underscore, such as "WIN_TITLE". A key
    // of a single word would not be found, so it would go unchecked.
    const QRegularExpression key(QStringLiteral("\"([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)\""));
    int named = 0;
    for (QDirIterator it(QStringLiteral(":/Sapper/qml"), {QStringLiteral("*.qml")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString qml = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : key.globalMatch(qml)) {
            const std::string name = match.captured(1).toStdString();
            // A key without a text comes back as itself, so getting the name back means that the
            // text is missing.
            EXPECT_NE(localisation.Text(name), name)
                << name << " in " << file.fileName().toStdString();
            ++named;
        }
    }
    // Keeps the test from passing on nothing, should the folder be empty or the pattern stop
    // matching.
    EXPECT_GT(named, 10);
}

TEST_F(ShellTest, ActionsReceiveTheirArgumentAsText) {
    std::vector<std::string> received;
    // The handler refers to the local list, so the action must not be invoked once this test has
    // ended.
    app_->scene().actions().Register("Test.Record",
                                     [&](const ActionArg& arg) { received.push_back(arg.text); });

    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record"), 3));
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record"), QStringLiteral("easy")));
    // Without an argument the handler still runs and receives empty text.
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record")));

    EXPECT_EQ(received, (std::vector<std::string>{"3", "easy", ""}));
}

TEST_F(ShellTest, LayoutAndPointersUseReferenceUnits) {
    // A window wider than 9:16 shows the canvas at its full height, centred.
    Resize(600, 800);
    const Layout& layout = app_->scene().platform().layout;
    // The height of 800 pixels stands for 1920 units, so the width of 600 pixels is 600 * 1920 /
    // 800 = 1440 units, more than the canvas's own 1080.
    EXPECT_NEAR(layout.ScreenSize().x, 1440.0f, 0.5f);
    EXPECT_NEAR(layout.ScreenSize().y, 1920.0f, 0.5f);

    const double scale = 800.0 / 1920.0;
    // Finds the pixel for canvas point (100, 400). Half the canvas is 540 units or 225 pixels, so
    // its left edge is at 300 - 225 = 75, and the press lands at about (116.7, 166.7). Leaving out
    // the side margin would put the touch 180 units off.
    const QPointF at(300 - 540 * scale + 100 * scale, 400 * scale);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Delivered before the call returns, so the touch can be checked without running a frame.
    QCoreApplication::sendEvent(app_->window(), &press);

    ASSERT_EQ(app_->scene().input().touchCount(), 1);
    EXPECT_NEAR(app_->scene().input().touches()[0].position.x, 100.0f, 0.5f);
    EXPECT_NEAR(app_->scene().input().touches()[0].position.y, 400.0f, 0.5f);
}

TEST_F(ShellTest, FocusPausesTheGameAndQuittingSavesIt) {
    EnterGame();
    Click(4, 4);
    GameManager& gm = *app_->scene().Instance<GameManager>();
    // Emitted by hand, so the test does not depend on the desktop really moving the focus. The
    // pause has to take effect within the signal, as no frame runs before the check.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(gm.IsPause);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(gm.IsPause);

    PreferencesStore& prefs = app_->scene().prefs();
    // Removed first, so that finding the key again proves the save was made on quitting and not
    // earlier, for example at the pause.
    prefs.DeleteKey("StandardProgressParams");
    // Qt keeps this signal private to its class, so it is invoked by name. The direct connection
    // runs the handlers before the call returns, and the application itself does not quit.
    ASSERT_TRUE(QMetaObject::invokeMethod(qGuiApp, "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(prefs.HasKey("StandardProgressParams"));
}

}  // namespace
}  // namespace sapper::shell
