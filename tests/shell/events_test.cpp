// The events in the window: the home button's countdown, the welcome, the ladder, a level won on
// the win panel, and gold's medal page and summary; each screenshot also at 1080 x 2400.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class EventsTest : public ShellTest {
  protected:
    // The screenshot at the reference size, then on a taller phone.
    void Shots(const QString& name) {
        Screenshot(name);
        Resize(1080, 2400);
        const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
        app_->window()->grabWindow().save(folder + QLatin1Char('/') + name +
                                          QStringLiteral("_2400.png"));
        Resize(1080, 1920);
    }
};

TEST_F(EventsTest, FromTheHomeButtonThroughTheWelcomeToALevelWonOnTheLadder) {
    AnnounceEvent(3);
    EXPECT_EQ(TextIn("home/event/countdown"), QStringLiteral("3d 5h"));
    EXPECT_TRUE(Shows("tabs/events/badge"));
    Shots(QStringLiteral("home_event_button"));

    Tap("home/event");
    Frames(40);
    ASSERT_TRUE(Shows("home/page/events"));
    ASSERT_TRUE(Shows("dialog/eventWelcome"));
    EXPECT_FALSE(Shows("tabs/events/badge"));
    Shots(QStringLiteral("event_welcome"));
    Tap("dialog/eventWelcome/close");
    Frames(30);
    EXPECT_EQ(TextIn("event/timeUntil"), QStringLiteral("3d 5h"));
    Shots(QStringLiteral("events_page"));

    // A cleared level and a locked one do not start; the current one does.
    Tap("event/level/0");
    Tap("event/level/5");
    EXPECT_TRUE(Shows("home/page/events"));
    Tap("event/level/3");
    Frames(60);
    ASSERT_NE(BoardView(), nullptr);
    ClearBoard();
    // The mines celebrate before the panel comes up.
    Frames(45);
    Shots(QStringLiteral("event_win_celebration"));
    Frames(60);
    ASSERT_TRUE(Shows("page/eventWin"));
    EXPECT_EQ(TextIn("event/win/congrats"), QStringLiteral("Level 4 cleared!"));
    Shots(QStringLiteral("event_win_panel"));
    Tap("event/win/continue");
    Frames(30);
    EXPECT_TRUE(Shows("home/page/events"));
    EXPECT_FALSE(Shows("page/eventWin"));
    ExpectNoWarnings();
}

TEST_F(EventsTest, GoldShowsItsMedalPageThenTheSummary) {
    AnnounceEvent(14);
    Core().invoke(QStringLiteral("Tabs.EventTab"));
    Frames(40);
    Core().invoke(QStringLiteral("EventManager.HideWelcome"));
    // The window fades out before the page takes touches again.
    Frames(18);
    Tap("event/level/14");
    Frames(60);
    ClearBoardInCore();
    // The mines celebrate before the panel comes up.
    Frames(105);
    Tap("event/win/continue");
    Frames(40);
    ASSERT_TRUE(Shows("page/medal"));
    EXPECT_EQ(TextIn("event/medal/title"), QStringLiteral("Gold medal!"));
    EXPECT_TRUE(Shows("event/win/rewardButton")) << "a video is ready to multiply its coins";
    Shots(QStringLiteral("event_medal_page"));
    Tap("event/medal/close");
    Frames(130);
    ASSERT_TRUE(Shows("event/complete"));
    EXPECT_EQ(TextIn("event/complete/fails"), QStringLiteral("2"));
    Shots(QStringLiteral("event_summary"));
    Tap("event/complete/close");
    Frames(30);
    EXPECT_FALSE(Shows("event/complete"));
    ExpectNoWarnings();
}

TEST_F(EventsTest, WithoutAnEventThePageSaysSo) {
    Frames(30);
    EXPECT_EQ(TextIn("home/event/countdown"), QString());
    Tap("home/event");
    Frames(40);
    ASSERT_TRUE(Shows("event/default"));
    EXPECT_FALSE(Shows("event/header"));
    EXPECT_FALSE(Shows("dialog/eventWelcome"));
    Shots(QStringLiteral("events_page_no_event"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
