// The win dialog: its rows and the way on to a new game.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, AWinOpensTheWinDialogWithItsRowsAndLeadsToANewGame) {
    EnterGame();
    ClearBoard();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/window"));
    Frames(30);
    Screenshot(QStringLiteral("win_dialog"));

    EXPECT_EQ(TextIn("dialog/win/difficulty"), QStringLiteral("Easy"));
    EXPECT_TRUE(Shows("dialog/win/stats/bestTime"));
    EXPECT_TRUE(Shows("dialog/win/coins"));

    Tap("dialog/win/newGame");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/window"));
    EXPECT_EQ(Game().session.gameWonLost, 0);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
