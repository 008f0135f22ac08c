// The settings toast in the window: opened from home, a tap on a switch's line flips it and
// core slides its knob, the language page ticks the language tapped and the texts follow it, the
// privacy page's entries open their pages and the kit's consent dialog, the support entry opens
// the kit's support panel, and the back button leaves each page.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, SettingsSwitchesAndPagesWorkFromTheirTaps) {
    Frames(60);
    Tap("home/button/settings");
    Frames(40);
    ASSERT_TRUE(Shows("toast/settings"));
    ASSERT_TRUE(Shows("toast/settings/topbar"));
    EXPECT_EQ(TextIn("settings/topbar/heading"), QStringLiteral("Settings"));
    Screenshot(QStringLiteral("settings"));

    QQuickItem* knob = Item("settings/questionmark/knob");
    ASSERT_NE(knob, nullptr);
    const qreal onX = knob->x();
    Tap("settings/row/questionmark");
    Frames(20);
    EXPECT_LT(knob->x(), onX);
    EXPECT_EQ(app_->scene().prefs().GetInt("questionmark"), 1);
    Tap("settings/row/batterySaver");
    Frames(20);
    EXPECT_EQ(app_->scene().prefs().GetInt("batterySaver"), 1);
    Screenshot(QStringLiteral("settings_switched"));

    Tap("settings/row/language");
    Frames(40);
    ASSERT_TRUE(Shows("toast/settings/language"));
    EXPECT_EQ(TextIn("settings/topbar/heading"), QStringLiteral("Language"));
    EXPECT_TRUE(Shows("settings/language/tick/EN"));
    Tap("settings/language/DE");
    Frames(5);
    EXPECT_TRUE(Shows("settings/language/tick/DE"));
    EXPECT_FALSE(Shows("settings/language/tick/EN"));
    EXPECT_EQ(TextIn("settings/topbar/heading"), QStringLiteral("Sprache"));
    Screenshot(QStringLiteral("settings_language"));
    Tap("settings/topbar/back");
    Frames(40);
    EXPECT_FALSE(Shows("toast/settings/language"));
    EXPECT_EQ(TextIn("settings/topbar/heading"), QStringLiteral("Einstellungen"));

    Tap("settings/row/privacy");
    Frames(40);
    ASSERT_TRUE(Shows("toast/settings/privacy"));
    Screenshot(QStringLiteral("settings_privacy"));
    EXPECT_FALSE(Shows("kit/consent"));
    Tap("settings/privacy/choices");
    Frames(2);
    ASSERT_TRUE(Shows("kit/consent"));
    Screenshot(QStringLiteral("kit_consent"));
    Tap("kit/consent/decline");
    Frames(2);
    EXPECT_FALSE(Shows("kit/consent"));
    EXPECT_EQ(app_->scene().prefs().GetInt("PublisherConsent", -1), 0);
    Tap("settings/privacy/back");
    Frames(40);
    EXPECT_FALSE(Shows("toast/settings/privacy"));

    EXPECT_FALSE(Shows("kit/support"));
    Tap("settings/row/support");
    Frames(2);
    ASSERT_TRUE(Shows("kit/support"));
    Screenshot(QStringLiteral("kit_support"));
    Tap("kit/support/close");
    Frames(2);
    EXPECT_FALSE(Shows("kit/support"));

    Tap("settings/topbar/back");
    Frames(40);
    EXPECT_FALSE(Shows("toast/settings"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
