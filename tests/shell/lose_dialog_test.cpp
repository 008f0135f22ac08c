// The lose dialog: its delay, the second chance, viewing the board and a new game.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, ALossOpensTheLoseDialogASecondLaterAndCoinsBuyASecondChance) {
    EnterGame();
    HitAMine();
    Frames(45);
    EXPECT_FALSE(Shows("dialog/lose"));
    Frames(30);
    ASSERT_TRUE(Shows("dialog/lose"));
    Frames(15);
    Screenshot(QStringLiteral("lose_dialog"));
    EXPECT_TRUE(Shows("dialog/lose/revive"));
    EXPECT_EQ(TextIn("dialog/lose/revive/price"), QStringLiteral("250"));

    Tap("dialog/lose/revive");
    Frames(10);
    EXPECT_FALSE(Shows("dialog/lose"));
    EXPECT_EQ(Game().session.gameWonLost, 0);
    EXPECT_EQ(app_->scene().Instance<GameEconomy>()->Coins(), 50);

    // 50 coins buy no second chance: the next loss offers none.
    HitAMine();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/lose"));
    EXPECT_FALSE(Shows("dialog/lose/revive"));
    Tap("dialog/lose/viewBoard");
    EXPECT_FALSE(Shows("dialog/lose"));
    Tap("game/viewBoard/continue");
    EXPECT_TRUE(Shows("dialog/lose"));
    Tap("dialog/lose/newGame");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/lose"));
    EXPECT_EQ(Game().session.gameWonLost, 0);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
