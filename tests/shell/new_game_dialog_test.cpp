// The new-game dialog: the difficulty rows and the custom board's sliders.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, CustomSlidersFollowCore) {
    EnterGame();
    Core().invoke(QStringLiteral("DialogManager.NewGame"));
    Core().invoke(QStringLiteral("DialogManager.NewGameSelector"), QStringLiteral("custom"));
    Core().invoke(QStringLiteral("GameUI.WidthSlider"), 20);
    Core().invoke(QStringLiteral("GameUI.MinesSlider"), 60);
    Frames(5);
    Screenshot(QStringLiteral("custom_sliders"));

    QQuickItem* width = Item("newgame/slider/width");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->isVisible());
    EXPECT_EQ(width->property("value").toDouble(), 20.0);
    EXPECT_EQ(Core().element(QStringLiteral("newgame/label/width"))->text(), QStringLiteral("20"));
    // Each difficulty shows core's caption and board; the custom one follows the sliders.
    EXPECT_EQ(TextIn("newgame/selector/hard/caption"), QStringLiteral("Hard"));
    EXPECT_EQ(TextIn("newgame/selector/hard/size"), QStringLiteral("30 x 16 · 99"));
    EXPECT_EQ(TextIn("newgame/selector/custom/size"), QStringLiteral("20 x 9 · 60"));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

}  // namespace
}  // namespace sapper::shell
