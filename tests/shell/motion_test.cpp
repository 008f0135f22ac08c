// The kit's motion as the window draws it, stepped frame by frame: a button sinking under the
// finger and springing back, a toast rising with its rows, the dialog window popping in and
// shrinking away, and a rewarded offer's sheen.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class MotionTest : public ShellTest {
  protected:
    // At the screenshots' size from the start, so taking one steps no frames and changes no scale.
    void SetUp() override {
        ShellTest::SetUp();
        Resize(1080, 1920);
    }
    void Press(const char* name, QEvent::Type type) {
        QQuickItem* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QMouseEvent event(type, at, at, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &event);
    }
    // How wide the window draws the item for each unit of its own width.
    double DrawnWidth(const char* name) {
        QQuickItem* item = Item(name);
        return item->mapRectToScene(item->boundingRect()).width() / item->width();
    }
    const ui::Element& At(const char* path) { return *app_->scene().elements().Find(path); }
};

TEST_F(MotionTest, AButtonSinksUnderTheFingerAndSpringsBackOnItsClick) {
    Frames(30);
    const double resting = DrawnWidth("home/button/stats");
    Press("home/button/stats", QEvent::MouseButtonPress);
    Frames(12);
    EXPECT_NEAR(DrawnWidth("home/button/stats") / resting, 0.9, 0.01);
    Screenshot(QStringLiteral("motion_button_pressed"));
    Press("home/button/stats", QEvent::MouseButtonRelease);
    double widest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        widest = std::max(widest, DrawnWidth("home/button/stats") / resting);
    }
    EXPECT_GT(widest, 1.01) << "the springy click overshoots";
    Frames(40);
    EXPECT_NEAR(DrawnWidth("home/button/stats") / resting, 1.0, 0.002);
    ExpectNoWarnings();
}

TEST_F(MotionTest, AToastRisesWithItsBlurAndRevealsItsRows) {
    Frames(30);
    Tap("home/button/stats");
    Frames(4);
    EXPECT_GT(At("toast/layer").position().y, 100) << "on its way up";
    EXPECT_LT(At("stats/row/0").alpha(), 0.5f);
    Screenshot(QStringLiteral("motion_toast_rising"));
    Frames(12);
    Screenshot(QStringLiteral("motion_toast_rows_revealing"));
    Frames(30);
    EXPECT_EQ(At("toast/layer").position().y, 0);
    EXPECT_EQ(At("stats/row/0").alpha(), 1.0f);
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.GoStatsToHome")));
    Frames(8);
    Screenshot(QStringLiteral("motion_toast_leaving"));
    Frames(20);
    EXPECT_FALSE(Shows("toast/stats"));
    ExpectNoWarnings();
}

TEST_F(MotionTest, TheDialogWindowPopsInAndShrinksAwayFading) {
    EnterGame();
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.GoGameToNewGame")));
    Frames(4);
    EXPECT_LT(At("dialog/window").scale().x, 0.9f);
    Screenshot(QStringLiteral("motion_dialog_popping"));
    Frames(20);
    EXPECT_EQ(At("dialog/window").scale().x, 1.0f);
    ASSERT_TRUE(Core().invoke(QStringLiteral("DialogManager.NewGameCancelButton")));
    Frames(6);
    EXPECT_LT(At("dialog/window/fade").alpha(), 1.0f);
    Screenshot(QStringLiteral("motion_dialog_leaving"));
    Frames(20);
    EXPECT_FALSE(At("dialog/window").active());
    ExpectNoWarnings();
}

class MotionWithVideosTest : public MotionTest {
  protected:
    ShellOptions Options() const override {
        ShellOptions options = ShellTest::Options();
        options.video = LocalVideo::Offer::Ready;
        return options;
    }
};

TEST_F(MotionWithVideosTest, TheFreeCoinsOfferPulsesAndShines) {
    app_->scene().prefs().SetInt("dayCompleted", 0);
    Frames(60);
    Tap("home/button/shop");
    // Into a slide, caught as the sheen crosses the face's middle.
    const ui::Element& sheen = At("button/ShopManager.FreeCoinsButton/sheen");
    int frames = 0;
    for (; frames < 60 * 4 && !(sheen.position().x < 0.2f && sheen.position().x > -0.2f);
         ++frames) {
        Frames(1);
    }
    EXPECT_LT(frames, 60 * 4) << "a slide every few seconds";
    EXPECT_NE(At("button/ShopManager.FreeCoinsButton").scale().x, 1.0f) << "pulsing";
    Screenshot(QStringLiteral("motion_offer_sheen"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
