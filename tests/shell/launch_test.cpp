// The window's launch: its first frame is the cover alone, the screens are made behind it, the
// elements woken for a moment make no screen of their own, and the cover lifts off home.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class LaunchTest : public ShellTest {
  protected:
    // Opened, and nothing more: each test walks the launch itself.
    void SetUp() override {
        g_messages.clear();
        previous_ = qInstallMessageHandler(Collect);
        ASSERT_TRUE(data_.isValid());
        app_ = std::make_unique<App>(Options());
        ASSERT_TRUE(app_->Load()) << g_messages.join('\n').toStdString();
    }

    const ui::Element& Cover() { return *app_->scene().elements().Find("loading/cover"); }
};

TEST_F(LaunchTest, TheCoverDrawsFirstTheScreensComeBehindItAndItLiftsOffHome) {
    // Read while the first frame is taken from the items, when the interface thread waits.
    bool builtAtFirstFrame = true;
    QObject::connect(
        app_->window(), &QQuickWindow::beforeSynchronizing, app_->window(),
        [&] { builtAtFirstFrame = app_->screensBuilt(); },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    EXPECT_EQ(Item("canvas"), nullptr);
    ASSERT_TRUE(WaitForScreens(*app_));
    EXPECT_FALSE(builtAtFirstFrame);
    ASSERT_NE(Item("canvas"), nullptr);
    ASSERT_TRUE(Shows("loading/cover"));

    // The pass behind the cover: hidden panels drawn, their contents not made, no rule fooled.
    Frames(1);
    EXPECT_TRUE(Item("toast/settings")->isVisible());
    EXPECT_FALSE(app_->scene().elements().Find("toast/settings")->active());
    EXPECT_EQ(Item("settings/row/themes"), nullptr);
    EXPECT_EQ(Item("dialog/window"), nullptr);
    ScreenshotBothHeights(QStringLiteral("launch_cover"));

    while (Cover().alpha() > 0.6f) Frames(1);
    Screenshot(QStringLiteral("launch_lifting"));
    for (int i = 0; i < 60 && Cover().active(); ++i) Frames(1);
    EXPECT_FALSE(Shows("loading/cover"));
    EXPECT_FALSE(Item("toast/settings")->isVisible());
    EXPECT_EQ(Item("settings/row/themes"), nullptr);
    EXPECT_EQ(Item("dialog/window"), nullptr);
    EXPECT_TRUE(Shows("home/panel"));
    Screenshot(QStringLiteral("launch_home"));
    ExpectNoWarnings();
}

// A screen shown for real while the elements are awake is made at once, and stays shown.
TEST_F(LaunchTest, AToastOpenedBehindTheCoverIsMadeAndStays) {
    ASSERT_TRUE(WaitForScreens(*app_));
    Frames(1);
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.GoHomeToSettings")));
    Frames(1);
    EXPECT_NE(Item("settings/row/themes"), nullptr);
    for (int i = 0; i < 60 && Cover().active(); ++i) Frames(1);
    EXPECT_TRUE(Shows("toast/settings"));
    EXPECT_TRUE(Shows("settings/row/themes"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
