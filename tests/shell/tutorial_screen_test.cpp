// The tutorial in the window on a fresh install: each step through the window's own taps and a
// finger held on the staged mines, a screenshot of each (the middle of the first reveal too),
// then the first board; and the tutorial's end dialog on the dialog window.
#include <string>

#include "guide/tutorial_alt.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class TutorialScreenTest : public ShellTest {
  protected:
    // A fresh install.
    void Seed(PreferencesStore&) override {}

    TutorialAlt& Tutorial() { return *app_->scene().Instance<TutorialAlt>(); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    void Shot(int step) { ScreenshotBothHeights(QStringLiteral("tutorial_step%1").arg(step)); }
    // The next button once it has come, tapped.
    void Next(double wait) {
        Seconds(wait + 0.1);
        Tap("page/tutorial/next");
    }
    // A finger held on a staged tile for a long press, then lifted.
    void Hold(const char* name) { Tap(name, TutorialAlt::kHoldFrames + 2); }
};

TEST_F(TutorialScreenTest, AFreshInstallIsLedThroughEveryStepByTheWindowsTouches) {
    Seconds(1.0);
    ASSERT_TRUE(Shows("page/tutorial"));
    EXPECT_TRUE(Shows("page/tutorial/mineFake/0"));
    Shot(0);
    Next(5.5);
    ASSERT_TRUE(Shows("page/tutorial/tile/0"));
    Seconds(0.3);
    Shot(1);

    Tap("page/tutorial/tile/0");
    Frames(8);  // the reveal rippling out
    ScreenshotBothHeights(QStringLiteral("tutorial_reveal_middle"));
    Seconds(1.0);
    EXPECT_FALSE(Shows("page/tutorial/cover/0"));
    EXPECT_TRUE(Shows("page/tutorial/cover/12"));
    Shot(2);
    // The staged tiles wear the theme's own faces, as the board does.
    app_->scene().platform().prefs.SetInt("themesNight", 1);
    ASSERT_TRUE(
        Core().invoke(QStringLiteral("ThemerManager.SettingsTheme"), QStringLiteral("Night")));
    Frames(2);
    ScreenshotBothHeights(QStringLiteral("tutorial_step2_night"));
    ASSERT_TRUE(
        Core().invoke(QStringLiteral("ThemerManager.SettingsTheme"), QStringLiteral("Classic")));

    Next(2.0);
    Shot(3);
    Tap("page/tutorial/tile/1");  // a tap is not a long press
    EXPECT_EQ(Tutorial().tutStep, 4);
    Hold("page/tutorial/tile/1");
    EXPECT_EQ(Tutorial().tilesCovers[12]->sprite(), TutorialAlt::flaggedSprite);
    Shot(4);
    Next(2.0);
    Shot(5);
    Hold("page/tutorial/tile/2");
    Shot(6);
    Next(2.0);
    Shot(7);
    Tap("page/tutorial/tile/3");
    Seconds(0.5);
    Shot(8);
    Next(2.0);
    Seconds(1.0);

    EXPECT_FALSE(Shows("page/tutorial"));
    EXPECT_EQ(Game().gameDifficulty, "newBeginner");
    EXPECT_TRUE(Game().IsInGame());
    ScreenshotBothHeights(QStringLiteral("tutorial_first_board"));
    ExpectNoWarnings();
}

TEST_F(TutorialScreenTest, TheSkipButtonLeavesForTheFirstBoardAndTheEndDialogShows) {
    Seconds(1.0);
    Tap("page/tutorial/skip");
    Seconds(1.0);
    EXPECT_FALSE(Shows("page/tutorial"));
    EXPECT_EQ(Game().gameDifficulty, "newBeginner");

    // The other variant's end, on the dialog window.
    ASSERT_TRUE(Core().invoke(QStringLiteral("TutorialManager.Step")));
    for (int step = 1; step <= 10; ++step) {
        ASSERT_TRUE(Core().invoke(QStringLiteral("TutorialManager.Step")));
        Frames(2);
    }
    Seconds(0.5);
    ASSERT_TRUE(Shows("dialog/tutorialEnd"));
    ScreenshotBothHeights(QStringLiteral("tutorial_end_dialog"));
    Tap("dialog/tutorialEnd/play");
    Seconds(1.0);
    EXPECT_FALSE(Shows("dialog/tutorialEnd"));
    EXPECT_EQ(Game().gameDifficulty, "beginner");
    ExpectNoWarnings();
}

TEST_F(TutorialScreenTest, EveryInstructionFitsItsBoxInEveryLanguage) {
    Seconds(1.0);
    for (const char* language : {"EN", "RU", "KO", "DE", "JA", "ZH", "ES", "PT_BR", "TH"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Core().invoke(QStringLiteral("LanguageManager.ChangeLanguage"),
                                  QString::fromLatin1(language)));
        for (int i = 0; i < TutorialAlt::kTexts; ++i) {
            const std::string path = "page/tutorial/text/" + std::to_string(i);
            ui::Element& text = *app_->scene().elements().Find(path);
            const bool was = text.active();
            text.SetActive(true);
            Frames(2);
            QQuickItem* item = Item(path.c_str());
            ASSERT_NE(item, nullptr);
            EXPECT_FALSE(item->property("truncated").toBool()) << path;
            EXPECT_LE(item->property("contentHeight").toReal(), item->height()) << path;
            EXPECT_LE(item->property("contentWidth").toReal(), item->width()) << path;
            text.SetActive(was);
        }
        Frames(2);
        ScreenshotBothHeights(QStringLiteral("tutorial_step0_") + QString::fromLatin1(language));
    }
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
