// The game screen: the board played through the window, its top bar, boosters and coins.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

TEST_F(ShellTest, OpensOnAFreshBoardOfTheStoredDifficulty) {
    EnterGame();
    Screenshot(QStringLiteral("easy_fresh"));

    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    const Board& board = *app_->scene().Instance<Board>();
    EXPECT_EQ(board.boardWidth, 9);
    EXPECT_EQ(board.boardHeight, 9);
    EXPECT_EQ(BoardView()->implicitWidth(), board.boardAreaSize.x);
    EXPECT_EQ(Item("game/topbar/mineText")->childItems().value(0)->property("text").toString(),
              QStringLiteral("010"));
}

TEST_F(ShellTest, TapsOnTheBoardPlayToAWin) {
    EnterGame();
    ClearBoard();
    Frames(90);
    Screenshot(QStringLiteral("easy_won"));

    EXPECT_EQ(Game().gameWonLost, 1);
    EXPECT_EQ(app_->bridge().element(QStringLiteral("game/topbar/smiley"))->sprite(),
              QStringLiteral("smiley_cool"));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

TEST_F(ShellTest, ATapOnAMineLoses) {
    EnterGame();
    Click(4, 4);
    const Board& board = *app_->scene().Instance<Board>();
    const auto mine = std::find_if(board.tiles.begin(), board.tiles.end(),
                                   [](const Tile* t) { return t->isMine; });
    ASSERT_NE(mine, board.tiles.end());
    Click((*mine)->row, (*mine)->col);
    Frames(90);
    Screenshot(QStringLiteral("easy_lost"));

    EXPECT_EQ(Game().gameWonLost, 2);
    EXPECT_EQ((*mine)->imageIndex, static_cast<int>(MarkState::Red));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

TEST_F(ShellTest, RightClickFlagsAsALongPressDoes) {
    EnterGame();
    Click(2, 3, Qt::RightButton);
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
    // The view measures drag speed from the events' times.
    press.setTimestamp(1000);
    QCoreApplication::sendEvent(app_->window(), &press);
    for (int i = 0; i < 10; ++i) {
        at += QPointF(0, -12);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &move);
        Frames(1);
    }
    Frames(30);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &release);
    Frames(2);

    EXPECT_GT(Item("board/viewport")->property("contentY").toDouble(), 0.0);
    EXPECT_FALSE(board.TileAt(5, 5).isFlagged);
    EXPECT_FALSE(board.TileAt(5, 5).isVisited);
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsFirstClick);
}

TEST_F(ShellTest, BoosterButtonsSpendTheStockThenAskForCoins) {
    EnterGame();
    // Before the first tap a hint is refused with a message that closes back to the game.
    Tap("game/button/hint");
    ASSERT_TRUE(Shows("dialog/continue"));
    EXPECT_TRUE(TextIn("dialog/continue/text").startsWith(QStringLiteral("Uncover a tile")));
    Tap("dialog/continue/ok");
    EXPECT_FALSE(Shows("dialog/continue"));

    Click(4, 4);
    Tap("game/button/hint");
    Frames(40);
    EXPECT_EQ(TextIn("game/boosters/hint/count"), QStringLiteral("4"));

    // Without stock or coins the price shows and a tap only brings the shop toast.
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    economy.ResetHintCount();
    economy.SetCoins(0);
    Frames(1);
    EXPECT_FALSE(Shows("game/boosters/hint/count"));
    EXPECT_EQ(TextIn("game/boosters/hint/price"), QStringLiteral("150"));
    Tap("game/button/hint");
    EXPECT_TRUE(Shows("game/toast/shop"));
    EXPECT_EQ(TextIn("game/toast/shop"), QStringLiteral("Not enough coins"));
    Screenshot(QStringLiteral("booster_bar"));
    EXPECT_EQ(economy.Coins(), 0);
    ExpectNoWarnings();
}

TEST_F(ShellTest, FlyingCoinsFollowCoreAndTheBalanceCountsUp) {
    EnterGame();
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    const int before = economy.Coins();
    ui::Element& label = *app_->scene().elements().Find("game/coins");
    economy.StartCoinCounter(60, label, label, label, 0.05f);
    Frames(20);

    ASSERT_EQ(Core().count(QStringLiteral("coins/layer/")), 6);
    const ElementProxy* coin = Core().element(QStringLiteral("coins/layer/0"));
    QQuickItem* sprite = Item("coins/layer/0");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_NEAR(sprite->x() + sprite->width() / 2, coin->position().x(), 0.5);
    EXPECT_NEAR(sprite->scale(), coin->scale().x(), 1e-6);

    Frames(120);
    EXPECT_EQ(economy.Coins(), before + 60);
    EXPECT_EQ(TextIn("game/coins"), QString::number(before + 60));
    EXPECT_FALSE(sprite->isVisible());
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
