// The lose dialog: its delay, the second chance, viewing the board and a new game.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, ALossOpensTheLoseDialogASecondLaterAndCoinsBuyASecondChance) {
    EnterGame();
    HitAMine();
    Frames(45);
    EXPECT_FALSE(Shows("dialog/window"));
    Frames(30);
    ASSERT_TRUE(Shows("dialog/window"));
    Frames(15);
    Screenshot(QStringLiteral("lose_dialog"));
    EXPECT_TRUE(Shows("dialog/loseStandard/7"));
    EXPECT_EQ(TextIn("dialog/loseStandard/price"), QStringLiteral("250"));

    Tap("dialog/loseStandard/7");
    Frames(15);
    EXPECT_FALSE(Shows("dialog/window"));
    EXPECT_EQ(Game().session.gameWonLost, 0);
    EXPECT_EQ(app_->scene().Instance<GameEconomy>()->Coins(), 50);

    // 50 coins buy no second chance: the next loss offers none.
    HitAMine();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/window"));
    EXPECT_FALSE(Shows("dialog/loseStandard/7"));
    // The window takes no touch until it has popped open.
    Frames(40);
    Tap("dialog/loseStandard/4");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/window"));
    Tap("game/viewBoard/continue");
    EXPECT_TRUE(Shows("dialog/window"));
    Frames(15);
    Tap("dialog/loseStandard/11");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/window"));
    EXPECT_EQ(Game().session.gameWonLost, 0);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
