// The game screen: the board played through the window, its top bar, boosters and coins.
#include <QTest>

#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// Plays the real game through the window: mouse, touch and wheel events go in at scene positions,
// frames are stepped, and the result is read from core's objects, from the drawn items or from the
// picture. Reading both sides is the point, since core holds the state and the window has to
// follow it. Most tests begin with EnterGame, and those that need mines tap a tile first. Input
// takes effect over frames, so a check placed straight after an event may still see the old state.
TEST_F(ShellTest, OpensOnAFreshBoardOfTheStoredDifficulty) {
    EnterGame();
    Screenshot(QStringLiteral("easy_fresh"));

    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    const Board& board = *app_->scene().Instance<Board>();
    EXPECT_EQ(board.boardWidth, 9);
    EXPECT_EQ(board.boardHeight, 9);
    // The item's own size is the unzoomed board; zoom is applied as the item's scale.
    EXPECT_EQ(BoardView()->implicitWidth(), board.boardAreaSize.x);
    // The counter is padded to three digits, so ten mines read 010.
    EXPECT_EQ(Item("game/topbar/mineText")->childItems().value(0)->property("text").toString(),
              QStringLiteral("010"));
}

TEST_F(ShellTest, ANewPaletteRepaintsTheTilesAndTheSprites) {
    EnterGame();
    // Starting from the classic colours and changing two means a match below can only come from
    // the replacement.
    PaletteColours night = PaletteColours::Classic();
    night.tileCover = Color::Hex(0x151C30);
    night.smileySkin = Color::Hex(0x20C040);
    app_->scene().palette().Replace(night);
    Frames(1);
    const QImage image = Screenshot(QStringLiteral("palette_replaced"));

    // Each channel may be off by 2 to allow for rounding while drawing. For a red of 0x15, which
    // is 21, 19 to 23 pass and 24 fails.
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    };
    const Board& board = *app_->scene().Instance<Board>();
    // The middle of tile (0, 0), which still has its cover because nothing has been tapped.
    const QPointF tile = BoardView()->mapToScene(QPointF(board.tileSize / 2, board.tileSize / 2));
    EXPECT_TRUE(near(image.pixelColor(tile.toPoint()), QColor(0x15, 0x1C, 0x30)))
        << image.pixelColor(tile.toPoint()).name().toStdString();
    QQuickItem* smiley = Item("game/topbar/smiley");
    const QPointF face = smiley->mapToScene(QPointF(smiley->width() / 2, smiley->height() / 2));
    EXPECT_TRUE(near(image.pixelColor(face.toPoint()), QColor(0x20, 0xC0, 0x40)))
        << image.pixelColor(face.toPoint()).name().toStdString();
    ExpectNoWarnings();
}

TEST_F(ShellTest, TapsOnTheBoardPlayToAWin) {
    EnterGame();
    ClearBoard();
    Frames(90);
    Screenshot(QStringLiteral("easy_won"));

    // The session holds 1 for a win and 2 for a loss.
    EXPECT_EQ(Game().session.gameWonLost, 1);
    EXPECT_EQ(app_->bridge().element(QStringLiteral("game/topbar/smiley"))->sprite(),
              QStringLiteral("smiley_cool"));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

TEST_F(ShellTest, ATapOnAMineLoses) {
    EnterGame();
    // The first tap comes before the search, so that the mines are in place when it runs.
    Click(4, 4);
    const Board& board = *app_->scene().Instance<Board>();
    const auto mine = std::find_if(board.tiles.begin(), board.tiles.end(),
                                   [](const Tile* t) { return t->isMine; });
    ASSERT_NE(mine, board.tiles.end());
    Click((*mine)->row, (*mine)->col);
    Frames(90);
    Screenshot(QStringLiteral("easy_lost"));

    EXPECT_EQ(Game().session.gameWonLost, 2);
    // The mine that was tapped is marked red.
    EXPECT_EQ((*mine)->imageIndex, static_cast<int>(MarkState::Red));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

TEST_F(ShellTest, RightClickFlagsAsALongPressDoes) {
    EnterGame();
    Click(2, 3, Qt::RightButton);
    // Gives the flag and the counter time to update; the count falls from 010 to 009.
    Frames(15);

    const Board& board = *app_->scene().Instance<Board>();
    EXPECT_TRUE(board.TileAt(2, 3).isFlagged);
    EXPECT_FALSE(board.TileAt(2, 3).isVisited);
    EXPECT_EQ(app_->bridge().element(QStringLiteral("game/topbar/mineText"))->text(),
              QStringLiteral("009"));
}

TEST_F(ShellTest, APressThatBecomesADragNeitherTapsNorFlags) {
    // A board taller than the view, so the view scrolls.
    Core().invoke(QStringLiteral("GameUI.NewStandardGame"), QStringLiteral("expert"));
    EnterGame();
    const Board& board = *app_->scene().Instance<Board>();
    const float step = board.tileSize + board.SPACE;
    QPointF at = BoardView()->mapToScene(QPointF(5 * step + 50, 5 * step + 50));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &press);
    // Ten moves of 12 units drag 120 units straight up, more than one tile, in steps spread over
    // frames as a real finger's would be.
    for (int i = 0; i < 10; ++i) {
        at += QPointF(0, -12);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &move);
        Frames(1);
    }
    // The button stays down and still for 30 frames, time in which a long press would plant its
    // flag if the drag had not cancelled it.
    Frames(30);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &release);
    Frames(2);

    // Dragging up scrolls the view down the board; the drag had no sideways part, so x must stay
    // exactly 0.
    EXPECT_GT(Game().zoom.scroll.position().y, 0.0f);
    EXPECT_EQ(Game().zoom.scroll.position().x, 0.0f);
    EXPECT_FALSE(board.TileAt(5, 5).isFlagged);
    EXPECT_FALSE(board.TileAt(5, 5).isVisited);
    // Still waiting for the first tap, so the release did not uncover a tile anywhere else either.
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsFirstClick);
}

TEST_F(ShellTest, TwoFingersPinchTheBoardAndTheWheelZoomsItAboutThePointer) {
    Resize(1080, 1920);
    Core().invoke(QStringLiteral("GameUI.NewStandardGame"), QStringLiteral("expert"));
    EnterGame();
    const Zoom& zoom = Game().zoom;
    // The scales expected below are counted from 1.
    ASSERT_FLOAT_EQ(zoom.zoomScale, 1.0f);
    QQuickWindow& window = *app_->window();

    // Two fingers on the board close by 200 units: the scale drops by 0.2.
    static QPointingDevice* const touch = QTest::createTouchDevice();
    // Column and row 5 at 101 units a tile, plus 50, give 555 on both axes, a point inside tile
    // (5, 5).
    const QPoint middle = BoardView()->mapToScene(QPointF(5 * 101 + 50, 5 * 101 + 50)).toPoint();
    const QPoint apart(200, 0);
    QTest::touchEvent(&window, touch).press(0, middle - apart).press(1, middle + apart);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
        // Each finger's distance from the middle goes 175, 150, 125, 100, so the gap between them
        // shrinks from 400 to 200 while its centre stays put.
        const QPoint spread(200 - 25 * step, 0);
        QTest::touchEvent(&window, touch).move(0, middle - spread).move(1, middle + spread);
        Frames(1);
    }
    // The fingers lift exactly where the last move left them, so the release adds no zoom of its
    // own.
    QTest::touchEvent(&window, touch)
        .release(0, middle - QPoint(100, 0))
        .release(1, middle + QPoint(100, 0));
    Frames(2);
    EXPECT_NEAR(zoom.zoomScale, 0.8f, 0.01f);
    // A drag state left set after the pinch would carry over into the next touch.
    EXPECT_FALSE(app_->scene().Instance<GameManager>()->IsBeingDragged);
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsFirstClick) << "the pinch tapped";

    // A notch of the wheel towards the player, with Ctrl or without, zooms out a tenth.
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier}) {
        // Read again on each pass because the zoom adds up: about 0.8 to 0.7, then to 0.6.
        const float before = zoom.zoomScale;
        const QPointF at(middle);
        // Qt counts wheel turns in eighths of a degree, so -120 is one 15 degree notch.
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        Frames(1);
        EXPECT_NEAR(zoom.zoomScale, before - 0.1f, 1e-4f);
    }
    Screenshot(QStringLiteral("expert_zoomed"));
    ExpectNoWarnings();
}

TEST_F(ShellTest, BoosterButtonsSpendTheStockThenAskForCoins) {
    EnterGame();
    // Before the first tap a hint is refused with a message that closes back to the game.
    Tap("game/button/hint");
    ASSERT_TRUE(Shows("dialog/continue"));
    EXPECT_TRUE(TextIn("dialog/continue/text").startsWith(QStringLiteral("Uncover a tile")));
    Frames(20);  // open, and taking touches
    Screenshot(QStringLiteral("continue_dialog"));
    Tap("dialog/continue/ok");
    Frames(15);
    EXPECT_FALSE(Shows("dialog/continue"));

    // With a tile uncovered, the same button now spends a hint.
    Click(4, 4);
    Tap("game/button/hint");
    Frames(40);
    EXPECT_EQ(TextIn("game/boosters/hint/count"), QStringLiteral("4"));

    // Without stock or coins the price shows and a tap only brings the shop.
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    // Both have to be empty: with stock left the count would show instead of the price, and with
    // coins the tap could buy a hint.
    economy.ResetHintCount();
    economy.SetCoins(0);
    // The labels follow core only once a frame has run.
    Frames(1);
    EXPECT_FALSE(Shows("game/boosters/hint/count"));
    EXPECT_EQ(TextIn("game/boosters/hint/price"), QStringLiteral("150"));
    Screenshot(QStringLiteral("booster_bar"));
    Tap("game/button/hint");
    EXPECT_TRUE(Shows("toast/shop"));
    // The refused purchase must not take the balance below zero.
    EXPECT_EQ(economy.Coins(), 0);
    ExpectNoWarnings();
}

TEST_F(ShellTest, FlyingCoinsFollowCoreAndTheBalanceCountsUp) {
    EnterGame();
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    // The starting balance is read rather than assumed, so the test holds whatever a new player is
    // given.
    const int before = economy.Coins();
    ui::Element& label = *app_->scene().elements().Find("game/coins");
    // The same label serves for all three elements, since only the coins and the balance matter
    // here.
    economy.StartCoinCounter(60, label, label, label, 0.05f);
    Frames(20);

    // The trail and six coins.
    ASSERT_EQ(Core().count(QStringLiteral("fx/coins/")), 7);
    const ElementProxy* coin = Core().element(QStringLiteral("fx/coins/1"));
    QQuickItem* sprite = Item("fx/coins/1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isVisible());
    // Core gives a coin's centre while the item's x is its left edge, so half the width is added
    // before comparing.
    EXPECT_NEAR(sprite->x() + sprite->width() / 2, coin->position().x(), 0.5);
    EXPECT_NEAR(sprite->width(), coin->size().width(), 1e-6);

    Frames(120);
    EXPECT_EQ(economy.Coins(), before + 60);
    EXPECT_EQ(TextIn("game/coins"), QString::number(before + 60));
    // The item outlives the flight and is only hidden, which is why the pointer taken earlier can
    // still be asked.
    EXPECT_FALSE(sprite->isVisible());
    ExpectNoWarnings();
}

TEST_F(ShellTest, TheBoardIsDrawnAtTheScaleCoreFittedItTo) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // The largest board sits between two small ones, so the 5 x 5 has to come back from whatever
    // scale the 30 x 30 was fitted to. It is also last because the check after the loop sees only
    // the final board.
    const Case boards[] = {{"board_9x9", 9, 9}, {"board_30x30", 30, 30}, {"board_5x5", 5, 5}};
    for (const Case& c : boards) {
        SCOPED_TRACE(c.name);
        Core().invoke(QStringLiteral("DialogManager.NewGame"));
        Frames(15);  // the dialog takes touches once it has opened
        // Custom is chosen before the sliders are set, and play comes last because it starts the
        // board from those values.
        Core().invoke(QStringLiteral("DialogManager.NewGameSelector"), QStringLiteral("custom"));
        Core().invoke(QStringLiteral("GameUI.WidthSlider"), c.width);
        Core().invoke(QStringLiteral("GameUI.HeightSlider"), c.height);
        Core().invoke(QStringLiteral("DialogManager.PlayNewGameButton"));
        Frames(60);
        // Confirms the new board has replaced the previous one; otherwise the checks below would
        // measure the old one.
        ASSERT_EQ(Game().board.boardWidth, c.width);
        Screenshot(QString::fromLatin1(c.name));

        const Zoom& zoom = Game().zoom;
        // The drawn scale must be the one core chose, not one the window worked out for itself.
        EXPECT_FLOAT_EQ(BoardView()->scale(), zoom.zoomScale);
        const Rect view = zoom.View();
        const Rect area = app_->scene().platform().layout.BoardViewport();
        // The view has to lie inside the area the layout leaves for the board; the 0.01 on the far
        // edges absorbs float rounding.
        EXPECT_GE(view.x, area.x);
        EXPECT_LE(view.x + view.width, area.x + area.width + 0.01f);
        EXPECT_LE(view.y + view.height, area.y + area.height + 0.01f);
        // The viewport's rectangle is mapped to the canvas, the space core's view is given in, so
        // the two positions can be compared to within half a unit.
        const QRectF shown =
            Item("board/viewport")
                ->mapRectToItem(Item("canvas"), QRectF(0, 0, view.width, view.height));
        EXPECT_NEAR(shown.x(), view.x, 0.5);
        EXPECT_NEAR(shown.y(), view.y, 0.5);
    }
    // Shrink to fit, never enlarge: no board here needs more than the area, none is drawn larger.
    EXPECT_FLOAT_EQ(Game().zoom.zoomScale, 1.0f);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
