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

namespace sapper::shell {
namespace {

TEST_F(ShellTest, TheTabsSlideTheRowToEachPageAndEscapeStepsBack) {
    Frames(60);
    Screenshot(QStringLiteral("home_page_home"));
    const QPointF home = Item("home/button/stats")->mapToScene({0, 0});
    Tap("tabs/daily");
    Frames(60);
    EXPECT_TRUE(Shows("home/page/calendar"));
    // The home page went a screen to the right, the waiting board with it.
    EXPECT_NEAR(Item("home/button/stats")->mapToScene({0, 0}).x() - home.x(), 1080, 0.5);
    EXPECT_FALSE(Shows("home/page/home"));
    Screenshot(QStringLiteral("home_page_daily"));

    Tap("tabs/events");
    Frames(60);
    EXPECT_TRUE(Shows("home/page/events"));
    EXPECT_FALSE(Shows("home/page/calendar"));
    Screenshot(QStringLiteral("home_page_events"));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &escape);
    Frames(60);
    EXPECT_TRUE(Shows("home/page/home"));
    EXPECT_NEAR(Item("home/button/stats")->mapToScene({0, 0}).x(), home.x(), 0.5);

    Tap("home/button/stats");
    Frames(30);
    ASSERT_TRUE(Shows("toast/stats"));
    QMouseEvent back(QEvent::MouseButtonRelease, QPointF(540, 960), QPointF(540, 960),
                     Qt::BackButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(540, 960), QPointF(540, 960),
                      Qt::BackButton, Qt::BackButton, Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &press);
    QCoreApplication::sendEvent(app_->window(), &back);
    Frames(30);
    EXPECT_FALSE(Shows("toast/stats"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell

namespace sapper::shell {
namespace {

// The three pages on a taller phone: the row and the tab bar keep to the canvas, centred.
TEST_F(ShellTest, TheHomePagesOnATallerScreen) {
    Frames(60);
    const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
    QDir().mkpath(folder);
    for (const char* tab : {"tabs/daily", "tabs/events", "tabs/home"}) {
        Tap(tab);
        Frames(60);
        Resize(1080, 2400);
        const QString name = QString::fromLatin1(tab).section(QLatin1Char('/'), 1);
        app_->window()->grabWindow().save(folder + QStringLiteral("/home_page_") + name +
                                          QStringLiteral("_2400.png"));
        Resize(1080, 1920);
    }
    // Back home from the far page, the board waits in its window again.
    const QPointF board = BoardView()->mapToItem(Item("canvas"), QPointF(0, 0));
    EXPECT_GT(board.x(), 0);
    EXPECT_LT(board.x(), 200);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell

namespace sapper::shell {
namespace {

TEST_F(ShellTest, TheHelpStepsThroughItsPagesAndClosesWithBack) {
    Frames(60);
    Tap("home/button/help");
    Frames(5);
    ASSERT_TRUE(Shows("panel/help"));
    Screenshot(QStringLiteral("help_page_0"));
    Tap("panel/help/next");
    Frames(5);
    EXPECT_TRUE(Core().element(QStringLiteral("panel/help/pages/dot/1"))->active());
    EXPECT_EQ(TextIn("panel/help/pages/description"),
              Core().caption(QStringLiteral("HELP_FLAG"))->text());
    Screenshot(QStringLiteral("help_page_1"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &escape);
    Frames(5);
    EXPECT_FALSE(Shows("panel/help"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell

namespace sapper::shell {
namespace {

// The gear on the home page and the one on the game's bar open settings; over a game the clock
// waits, and the gear dims with the other top buttons under the new-game screen.
TEST_F(ShellTest, TheSettingsGearsOpenSettingsFromHomeAndOverAGame) {
    Frames(60);
    ScreenshotBothHeights(QStringLiteral("home_settings_gear"));
    Tap("home/button/settings");
    Frames(40);
    EXPECT_TRUE(Shows("toast/settings"));
    Tap("settings/topbar/back");
    Frames(40);
    EXPECT_FALSE(Shows("toast/settings"));

    EnterGame();
    Click(4, 4);
    Frames(10);
    ScreenshotBothHeights(QStringLiteral("game_settings_gear"));
    Tap("game/button/settings");
    Frames(40);
    EXPECT_TRUE(Shows("toast/settings"));
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsPause);
    Tap("settings/topbar/back");
    Frames(40);
    EXPECT_FALSE(Shows("toast/settings"));
    EXPECT_FALSE(app_->scene().Instance<GameManager>()->IsPause);

    Tap("game/button/newGame");
    Frames(40);
    EXPECT_EQ(Item("game/button/settings")->opacity(), 0.5);
    ExpectNoWarnings();
}

// A hint before the first tap explains itself on the continue dialog, over dimmed top buttons.
TEST_F(ShellTest, TheContinueDialogDimsTheTopButtonsUntilItsButtonLeaves) {
    EnterGame();
    Tap("game/button/hint");
    Frames(40);
    ASSERT_TRUE(Shows("dialog/continue/ok"));
    EXPECT_EQ(Item("game/button/back")->opacity(), 0.5);
    ScreenshotBothHeights(QStringLiteral("game_continue_dialog"));
    Tap("dialog/continue/ok");
    Frames(40);
    EXPECT_FALSE(Shows("dialog/continue/ok"));
    EXPECT_EQ(Item("game/button/back")->opacity(), 1.0);
    EXPECT_EQ(Item("game/button/settings")->opacity(), 1.0);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
