// The first games' onboarding in the window: each overlay dims the screen but for the control it
// points at, a tap anywhere takes it away (over the first game opening the tile pointed at), and
// the replay offer and the help bubble show over the game.
#include "flow/game_ui.h"
#include "guide/onboarding_overlay.h"
#include "shell_fixture.h"
#include "stats/stats_manager.h"

namespace sapper::shell {
namespace {

class OnboardingWindowTest : public ShellTest {
  protected:
    // The colour at the middle of the item named name.
    QColor Middle(const QImage& shot, const char* name) {
        QQuickItem* item = Item(name);
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() * 0.15));
        return shot.pixelColor(at.toPoint());
    }
    static int Distance(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    }
    // A new board after `played` finished games, through the smiley.
    void RestartAfter(int played) {
        Game().session.gamesPlayed = played;
        Tap("game/topbar/smiley");
        Frames(40);
    }
    // A tap on the overlay away from the board and the controls.
    void TapOverlay() {
        TapAt(Item("canvas")->mapToScene(QPointF(60, 460)));
        Frames(3);
    }
};

TEST_F(OnboardingWindowTest, EachOverlayLiftsItsControlAndATapTakesItAway) {
    EnterGame();
    const QImage plain = Screenshot(QStringLiteral("onboarding_none"));
    RestartAfter(0);
    // Answered from core: a tap through the window would take the overlay away first.
    if (Shows("dialog/rate")) {
        app_->bridge().invoke(QStringLiteral("RatePrompt.NoButton"));
        Frames(30);
    }
    ASSERT_TRUE(Shows("onboarding/overlay"));
    ScreenshotBothHeights(QStringLiteral("onboarding_game1"));
    EXPECT_LE(
        Distance(Middle(Screenshot(QStringLiteral("onboarding_game1")), "game/button/settings"),
                 Middle(plain, "game/button/settings")),
        12)
        << "no backdrop over the first game";
    TapOverlay();
    EXPECT_FALSE(Shows("onboarding/overlay"));
    const OnBoardingPart2& onboarding = *app_->scene().Instance<OnBoardingPart2>();
    EXPECT_TRUE(Game().board.TileAt(onboarding.tileRow, onboarding.tileCol).isVisited);

    struct Case {
        int played;
        const char* shot;
        const char* lifted;
    };
    const Case cases[] = {
        {1, "onboarding_game2", "game/topbar/flagOff"},
        {2, "onboarding_game3", "game/button/bullseye"},
        {3, "onboarding_game4", "game/topbar/smiley"},
        {4, "onboarding_game6", "game/button/info"},
        {5, "onboarding_game7", "game/button/back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        RestartAfter(c.played);
        ASSERT_TRUE(Shows("onboarding/overlay"));
        ScreenshotBothHeights(QString::fromLatin1(c.shot));
        const QImage shot = Screenshot(QString::fromLatin1(c.shot));
        EXPECT_LE(Distance(Middle(shot, c.lifted), Middle(plain, c.lifted)), 12)
            << "lifted above the backdrop at its full look";
        EXPECT_GT(
            Distance(Middle(shot, "game/button/settings"), Middle(plain, "game/button/settings")),
            60)
            << "under the backdrop";
        TapOverlay();
        EXPECT_FALSE(Shows("onboarding/overlay"));
        EXPECT_FALSE(Game().board.TileAt(0, 0).isVisited) << "only the first game's tap goes on";
    }
    app_->bridge().invoke(QStringLiteral("OnBoardingPart2.Game5"));
    Frames(5);
    ScreenshotBothHeights(QStringLiteral("onboarding_game5"));
    TapOverlay();
    ExpectNoWarnings();
}

TEST_F(OnboardingWindowTest, TheReplayOfferAndTheHelpBubbleShowOverTheGame) {
    EnterGame();
    app_->scene().Instance<StatsManager>()->newBeginnerCurrentLoseStreak = 3;
    Game().CheckShowRewatchTutorial();
    Frames(10);
    ASSERT_TRUE(Shows("panel/rewatchTutorial"));
    ScreenshotBothHeights(QStringLiteral("onboarding_rewatch"));
    Tap("panel/rewatchTutorial/no");
    Frames(30);
    EXPECT_FALSE(Shows("panel/rewatchTutorial"));

    app_->bridge().invoke(QStringLiteral("GameHelpBubble.GameHelpBubbleText"));
    Frames(10);
    ASSERT_TRUE(Shows("game/helpBubble"));
    ScreenshotBothHeights(QStringLiteral("onboarding_help_bubble"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
