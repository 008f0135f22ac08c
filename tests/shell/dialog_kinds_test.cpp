// Each kind of the dialog window drawn in the window at both phone shapes, one also as it pops
// open, and the settings toast with its pages: the pictures are saved to be looked at, and each
// kind's own buttons show while the others' do not.
#include "calendar/event_manager.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "guide/rate_prompt.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// Drives the shared dialog window through its kinds by calling core's actions by name, tapping
// elements by path and stepping frames between. A path works only while its element is up, so each
// test closes one dialog before it opens the next. The checks read which elements show; the
// pictures are saved and compared with nothing. Shots leaves the window at 1080 x 2400, so the
// steps after it run at that size.
class DialogKindsTest : public ShellTest {
  protected:
    // At the reference canvas's size and at a taller phone's.
    void Shots(const QString& name) {
        // These frames also matter to the callers: the taps that follow a shot need a dialog that
        // has finished opening.
        Frames(20);  // open, and done moving
        Screenshot(name);
        Resize(1080, 2400);
        const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
        // The suffix keeps this picture from overwriting one saved under the plain name.
        app_->window()->grabWindow().save(folder + QLatin1Char('/') + name +
                                          QStringLiteral("_2400.png"));
    }
    void LoseAGameOf(const char* action, const QVariant& argument = {}) {
        Frames(10);
        // A failed assertion here leaves only this helper, not the test. The caller's own
        // assertion on the dialog's group is what stops the test then.
        ASSERT_TRUE(Core().invoke(QString::fromLatin1(action), argument));
        Frames(60);
        HitAMine();
        Frames(90);
    }
};

TEST_F(DialogKindsTest, EachLoseKindShowsItsOwnButtons) {
    struct Case {
        const char* action;
        QVariant argument;
        const char* group;
    };
    // Only the event game needs an argument; the empty QVariant of the others is the same as the
    // helper's default.
    const Case cases[] = {{"GameUI.TapToStart", {}, "loseStandard"},
                          {"GameUI.NewDailyGame", {}, "loseDaily"},
                          {"GameUI.NewEventGame", 3, "loseEvent"}};
    for (const Case& c : cases) {
        LoseAGameOf(c.action, c.argument);
        const QString group = QString::fromLatin1(c.group);
        ASSERT_TRUE(Shows(("dialog/" + group).toLatin1())) << c.group;
        for (const char* other : {"loseStandard", "loseDaily", "loseEvent"}) {
            // With loseDaily open, loseDaily/11 must show while loseStandard/11 and loseEvent/11
            // must not, so a group left on from the previous case fails here.
            EXPECT_EQ(Shows((QStringLiteral("dialog/") + other + QStringLiteral("/11")).toLatin1()),
                      group == QLatin1String(other))
                << c.group << " " << other;
        }
        Shots(QStringLiteral("dialog_") + group);
        Tap(("dialog/" + group + "/10").toLatin1());  // home
        // The next case starts its game from home, so the window has to be gone by then.
        Frames(60);
        EXPECT_FALSE(Shows("dialog/window")) << c.group;
    }
    ExpectNoWarnings();
}

TEST_F(DialogKindsTest, WinNewGameAndContinueKindsAndTheSettingsPages) {
    Frames(10);
    Core().invoke(QStringLiteral("DialogManager.NewGame"));
    Frames(2);
    ASSERT_TRUE(Shows("dialog/newGame"));
    Shots(QStringLiteral("dialog_newGame"));
    Tap("newgame/cancel");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/window"));

    EnterGame();
    // No tile is uncovered yet, so the hint is refused with the continue dialog instead of being
    // spent.
    Tap("game/button/hint");
    ASSERT_TRUE(Shows("dialog/continue"));
    Shots(QStringLiteral("dialog_continue"));
    Tap("dialog/continue/ok");
    // The dialog has to close before the board is played.
    Frames(30);

    ClearBoard();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/winStandard"));
    Shots(QStringLiteral("dialog_winStandard"));
    Tap("dialog/win/home");
    Frames(60);

    Tap("home/button/settings");
    Frames(40);
    Shots(QStringLiteral("settings_toast"));
    Tap("settings/row/language");
    Frames(40);
    Shots(QStringLiteral("settings_language_page"));
    Tap("settings/topbar/back");
    Frames(40);
    Tap("settings/row/privacy");
    Frames(40);
    Shots(QStringLiteral("settings_privacy_page"));
    ExpectNoWarnings();
}

TEST_F(DialogKindsTest, ThePlayOrRestartAndRatingKindsShareTheWindow) {
    Frames(10);
    DialogManager& dialogs = *app_->scene().Instance<DialogManager>();
    // The dialog is opened directly here, not by way of a level, so the test supplies the label's
    // text itself.
    app_->scene().Instance<GameUI>()->events.playRestartLevel.SetText("Level 5");
    dialogs.EventPlayRestart();
    // Six frames catch the dialog still popping open; Shots waits for the finished state.
    Frames(6);
    Screenshot(QStringLiteral("dialog_eventPlayRestart_opening"));
    ASSERT_TRUE(Shows("dialog/eventPlayRestart/continue"));
    EXPECT_FALSE(Shows("dialog/rate/yes"));
    Shots(QStringLiteral("dialog_eventPlayRestart"));
    Tap("dialog/eventPlayRestart/cancel");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/window"));

    app_->scene().Instance<RatePrompt>()->Show();
    Frames(2);
    ASSERT_TRUE(Shows("dialog/rate/yes"));
    // The mirror of the check above: the buttons of the kind shown before must not stay on when
    // the window opens again.
    EXPECT_FALSE(Shows("dialog/eventPlayRestart/continue"));
    Shots(QStringLiteral("dialog_rate"));
    Tap("dialog/rate/no");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/window"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
