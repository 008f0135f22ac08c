// The events in the window: the home button's countdown, the welcome, the ladder, a level won on
// the win panel, and gold's medal page and summary; each screenshot also at 1080 x 2400.
#include <QDateTime>
#include <QFile>

#include "board/progress_record.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class EventsTest : public ShellTest {
  protected:
    // A new run of the window with an event ending three days and five hours from now, whose
    // first levels were cleared in an earlier run.
    void Announce(int clearedLevels) {
        const QString end = QDateTime::currentDateTime()
                                .addSecs((3 * 24 + 5) * 3600 + 1800)
                                .toString(QStringLiteral("yyyyMMddTHH:mm:ss'Z'"));
        PreferencesStore& prefs = app_->scene().prefs();
        prefs.SetString("endDateKey", end.toStdString());
        for (int level = 1; level <= clearedLevels; ++level) {
            const ProgressRecord record{.gameType = "event",
                                        .boardHeight = 9,
                                        .boardWidth = 9,
                                        .mineCount = 10,
                                        .firstClickPending = false,
                                        .completion = 100};
            prefs.SetString(EventRecordKeys(level).progress, WriteProgressRecord(record));
        }
        const auto started = QDateTime::currentDateTime().addSecs(-(2 * 24 + 7) * 3600);
        prefs.SetString("EventStartDate",
                        started.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString());
        prefs.SetInt("EventFails", 2);
        // The marker of an earlier run's announcement, not acknowledged yet.
        prefs.SetInt("EventNotify", 1);
        const QString file = data_.filePath(QStringLiteral("remote.json"));
        QFile json(file);
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(QStringLiteral(R"({"EventStarted": true, "EndDate": "%1", "Event": "WildWest"})")
                       .arg(end)
                       .toUtf8());
        json.close();
        app_.reset();
        app_ = std::make_unique<App>(ShellOptions{.dataFolder = data_.path().toStdString(),
                                                  .remoteFile = file.toStdString()});
        ASSERT_TRUE(app_->Load()) << g_messages.join('\n').toStdString();
        Frames(30);
    }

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
    Announce(3);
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
    Announce(14);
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
