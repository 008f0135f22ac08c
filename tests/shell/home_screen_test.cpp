// The home screen: the waiting board's start and continue prompts.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, HomeShowsTheStartPromptThenTheSavedGameToContinue) {
    Frames(60);
    EXPECT_TRUE(Shows("home/board"));
    EXPECT_TRUE(Shows("home/board/tapToStart"));
    EXPECT_FALSE(Shows("home/board/tapToContinue"));
    EXPECT_FALSE(Shows("game/button/hint"));

    // A game left after its first tap waits on the home board with its difficulty and time.
    Tap("home/board");
    Frames(60);
    Click(4, 4);
    Frames(70);
    Tap("game/button/back");
    Frames(30);
    Screenshot(QStringLiteral("home_board"));

    EXPECT_TRUE(Shows("home/board/tapToContinue"));
    EXPECT_FALSE(Shows("home/board/tapToStart"));
    EXPECT_EQ(TextIn("home/board/difficulty"), QStringLiteral("Easy"));
    EXPECT_EQ(Core().element(QStringLiteral("home/board/time"))->text(),
              QString::fromStdString(Game().homeBoard.str_playTime));
    EXPECT_TRUE(Shows("home/coins"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
