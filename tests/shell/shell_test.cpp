// The window loads its QML offscreen, runs frames and shows core's elements, and every warning,
// unresolved element path or unknown action is caught.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

#include "platform/element.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "shell/app.h"
#include "shell/bridge.h"
#include "shell/qml_layout.h"

Q_IMPORT_QML_PLUGIN(SapperPlugin)

namespace sapper::shell {
namespace {

QStringList g_messages;

void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_messages.append(message);
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_messages.clear();
        previous_ = qInstallMessageHandler(Collect);
        ASSERT_TRUE(data_.isValid());
        app_ = std::make_unique<App>(ShellOptions{.dataFolder = data_.path().toStdString()});
        ASSERT_TRUE(app_->Load()) << g_messages.join('\n').toStdString();
    }

    void TearDown() override {
        app_.reset();
        qInstallMessageHandler(previous_);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->Frame(1.0 / 60.0);
            QCoreApplication::processEvents();
        }
    }

    QQuickItem* Item(const char* name) const {
        return QmlLayout::FindItem(app_->window()->contentItem(), QString::fromLatin1(name));
    }

    // Saved next to the test program so a failing look can be opened.
    QImage Screenshot(const QString& name) {
        QImage image = app_->window()->grabWindow();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        image.save(QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
        return image;
    }

    QtMessageHandler previous_ = nullptr;
    QTemporaryDir data_;
    std::unique_ptr<App> app_;
};

TEST_F(ShellTest, OpensOnTheLoadingScreenWithTheVersionAndNoWarnings) {
    Frames(60);
    QImage image = Screenshot(QStringLiteral("loading"));

    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    QQuickItem* version = Item("loading/version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->property("text").toString(), QStringLiteral("v" SAPPER_VERSION));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2),
              app_->bridge().element(QStringLiteral("loading/background"))->color());
}

TEST_F(ShellTest, CoreChangesReachQmlAfterTheFrame) {
    ui::Element* label = app_->scene().elements().Find("loading/version");
    ASSERT_NE(label, nullptr);
    label->SetText("v9");
    label->SetActive(false);
    QQuickItem* version = Item("loading/version");

    EXPECT_NE(version->property("text").toString(), QStringLiteral("v9"));
    Frames(1);
    EXPECT_EQ(version->property("text").toString(), QStringLiteral("v9"));
    EXPECT_FALSE(version->isVisible());
}

TEST_F(ShellTest, UnknownPathsAndActionsWarnByName) {
    app_->bridge().element(QStringLiteral("no/such/element"));
    EXPECT_FALSE(app_->bridge().invoke(QStringLiteral("No.SuchAction")));

    ASSERT_EQ(g_messages.size(), 2) << g_messages.join('\n').toStdString();
    EXPECT_TRUE(g_messages[0].contains(QStringLiteral("no/such/element")));
    EXPECT_TRUE(g_messages[1].contains(QStringLiteral("No.SuchAction")));
}

TEST_F(ShellTest, ActionsReceiveTheirArgumentAsText) {
    std::vector<std::string> received;
    app_->scene().actions().Register("Test.Record",
                                     [&](const ActionArg& arg) { received.push_back(arg.text); });

    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record"), 3));
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record"), QStringLiteral("easy")));
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record")));

    EXPECT_EQ(received, (std::vector<std::string>{"3", "easy", ""}));
}

TEST_F(ShellTest, LayoutAndPointersUseReferenceUnits) {
    // A window wider than 9:16 shows the canvas at its full height, centred.
    app_->window()->resize(600, 800);
    Frames(1);
    const Layout& layout = app_->scene().platform().layout;
    EXPECT_NEAR(layout.ScreenSize().x, 1440.0f, 0.5f);
    EXPECT_NEAR(layout.ScreenSize().y, 1920.0f, 0.5f);

    const double scale = 800.0 / 1920.0;
    const QPointF at(300 - 540 * scale + 100 * scale, 400 * scale);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &press);

    ASSERT_EQ(app_->scene().input().touchCount(), 1);
    EXPECT_NEAR(app_->scene().input().touches()[0].position.x, 100.0f, 0.5f);
    EXPECT_NEAR(app_->scene().input().touches()[0].position.y, 400.0f, 0.5f);
}

}  // namespace
}  // namespace sapper::shell

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
