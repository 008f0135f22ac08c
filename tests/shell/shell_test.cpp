// The window loads its QML offscreen, runs frames and shows core's elements, and every warning,
// unresolved element path or unknown action is caught.
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "board/board.h"
#include "board/game_manager.h"
#include "economy/game_economy.h"
#include "flow/game_ui.h"
#include "platform/element.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "shell/app.h"
#include "shell/board_item.h"
#include "shell/bridge.h"
#include "shell/qml_layout.h"
#include "stats/stats_manager.h"

// The macro refers to the statically linked QML plugin by name, so the linker keeps it and its
// types register at startup. It has to stand outside the namespaces, because the symbol it
// declares is a global one.
Q_IMPORT_QML_PLUGIN(SapperPlugin)

namespace sapper::shell {
namespace {

// Global because Qt's message handler is a plain function pointer and can carry no fixture. SetUp
// empties it, so a test sees just the messages of its own run.
QStringList g_messages;

// Keeps warnings and the more severe types, and drops debug and info output. Nothing is passed on
// to the previous handler, so a kept message becomes visible only through the assertions that
// print g_messages.
void Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) g_messages.append(message);
}

// Builds a whole App for each test on its own temporary data folder, so no progress, coins or
// statistics carry over from one test to the next. Tests act through window events or bridge
// actions, advance time with Frames, then read both core's state and the QML items, because the
// two agree only once a frame has run.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_messages.clear();
        // Installed before the App is built, so messages raised while it is constructed and loaded
        // are caught too.
        previous_ = qInstallMessageHandler(Collect);
        ASSERT_TRUE(data_.isValid());
        app_ = std::make_unique<App>(ShellOptions{.dataFolder = data_.path().toStdString()});
        ASSERT_TRUE(app_->Load()) << g_messages.join('\n').toStdString();
    }

    void TearDown() override {
        // The App goes first, while Collect is still installed, so messages from its destruction
        // do not reach the restored handler.
        app_.reset();
        qInstallMessageHandler(previous_);
    }

    // Advances core by count fixed steps of 1/60 second and delivers pending Qt events after each
    // one. Waits are therefore counted in game time, whatever the machine's speed: Frames(90) is
    // 1.5 seconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app_->Frame(1.0 / 60.0);
            QCoreApplication::processEvents();
        }
    }

    // Searches from the window's content item down. Callers that use the result directly check it
    // for null first.
    QQuickItem* Item(const char* name) const {
        return QmlLayout::FindItem(app_->window()->contentItem(), QString::fromLatin1(name));
    }

    // Saved next to the test program, at the reference canvas's own size, so a look can be
    // opened and judged.
    QImage Screenshot(const QString& name) {
        // The new size stays for the rest of the test. Later clicks still land because their
        // positions are mapped through the items at the time of the click. The frame that follows
        // lets the layout take up the size before the grab.
        app_->window()->resize(1080, 1920);
        Frames(1);
        QImage image = app_->window()->grabWindow();
        // QImage::save does not create folders, so the target has to exist first.
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        image.save(QStringLiteral(SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
        return image;
    }

    // Presses and releases a board tile through the window, as a mouse would.
    void Click(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
        const Board& board = *app_->scene().Instance<Board>();
        // Tiles repeat every tileSize + SPACE. A tile's row runs along x and its column along y,
        // so (2, 3) has its centre at x = 2 * step + tileSize / 2 and y = 3 * step + tileSize / 2.
        // Swapping the two would hit the wrong tile, or miss a board that is not square.
        const float step = board.tileSize + board.SPACE;
        // Mapping through the board item takes in its scale and scroll offset, so the click works
        // on a shrunken or scrolled board as long as the tile lies inside the view.
        const QPointF at = BoardView()->mapToScene(
            QPointF(row * step + board.tileSize / 2, col * step + board.tileSize / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &press);
        // One frame passes with the button held, so core gets an update between press and release.
        Frames(1);
        // The fifth argument is the set of buttons still down after the event, hence none for a
        // release.
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &release);
        Frames(1);
    }

    // Presses and releases the middle of the item named name, as a finger would.
    void Tap(const char* name) {
        QQuickItem* item = Item(name);
        // A failed ASSERT in a helper leaves just the helper. The test is marked as failed but its
        // next lines still run, so code after a Tap can't rely on the tap having happened.
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isVisible()) << name;
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // Unlike Click, press and release arrive with no frame between them, and the two frames
        // afterwards carry the result through core and back to QML.
        QCoreApplication::sendEvent(app_->window(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &release);
        Frames(2);
    }

    // QQuickItem::isVisible is false as well when an ancestor is hidden, so an item in a closed
    // dialog does not count as shown. Neither does a name that finds no item.
    bool Shows(const char* name) const {
        QQuickItem* item = Item(name);
        return item && item->isVisible();
    }

    // The text of the item named name, or of the first text item under it.
    QString TextIn(const char* name) const {
        QQuickItem* item = Item(name);
        if (!item) return {};
        // An item without a text property returns an invalid QVariant, which tells it apart from
        // an item whose text is empty. The item itself is tried before its descendants, and the
        // first descendant having the property wins even if its text is empty.
        if (item->property("text").isValid()) return item->property("text").toString();
        for (QQuickItem* child : item->findChildren<QQuickItem*>()) {
            if (child->property("text").isValid()) return child->property("text").toString();
        }
        return {};
    }

    // Uncovers a safe tile, then a mine.
    void HitAMine() {
        // The first tap may move mines, so the search for one has to come after it.
        Click(4, 4);
        const Board& board = *app_->scene().Instance<Board>();
        // Leaving out visited mines matters when a test calls this twice on the same board, as
        // after a second chance: a mine already uncovered is passed over.
        const auto mine = std::find_if(board.tiles.begin(), board.tiles.end(),
                                       [](const Tile* t) { return t->isMine && !t->isVisited; });
        ASSERT_NE(mine, board.tiles.end());
        Click((*mine)->row, (*mine)->col);
    }

    // Core's own notes on screen transitions it has no timeline for yet aside.
    void ExpectNoWarnings() {
        // QStringList::filter keeps the strings that match. The negative lookahead matches at the
        // start of every message except those that begin with the excluded words, so what remains
        // is the unexpected ones.
        const QStringList warnings = g_messages.filter(
            QRegularExpression(QStringLiteral("^(?!warning: unknown animation state )")));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }

    // Null when the window holds no board item, which is why EnterGame checks it before the tests
    // go on to click.
    BoardItem* BoardView() const { return app_->window()->findChild<BoardItem*>(); }

    Bridge& Core() { return app_->bridge(); }

    GameUI& Game() { return *app_->scene().Instance<GameUI>(); }

    // Starts the waiting home board and lets the covers grow in.
    void EnterGame() {
        // Ten frames let the home screen settle before the action, and the sixty after it give the
        // covers one second.
        Frames(10);
        ASSERT_TRUE(app_->bridge().invoke(QStringLiteral("GameUI.TapToStart")));
        Frames(60);
        ASSERT_NE(BoardView(), nullptr);
    }

    // Uncovers every safe tile, the first tap (which moves mines away) first.
    void ClearBoard() {
        // The mine positions are read only after this click, since it can still change them.
        Click(0, 0);
        Board& board = *app_->scene().Instance<Board>();
        for (int row = 0; row < board.boardWidth; ++row) {
            for (int col = 0; col < board.boardHeight; ++col) {
                // Looked up again on each pass because an earlier click may have uncovered this
                // tile along with others; those are skipped instead of clicked again.
                const Tile& tile = board.TileAt(row, col);
                if (!tile.isMine && !tile.isVisited) Click(row, col);
            }
        }
    }

    // The handler that was active before SetUp, put back by TearDown.
    QtMessageHandler previous_ = nullptr;
    // Declared before app_ and so destroyed after it, which keeps the folder in place for as long
    // as the App may write to it.
    QTemporaryDir data_;
    std::unique_ptr<App> app_;
};

TEST_F(ShellTest, OpensOnTheLoadingScreenWithTheVersionAndNoWarnings) {
    Frames(60);
    QImage image = Screenshot(QStringLiteral("loading"));

    // Checked after the screenshot, so warnings from the resize and the grab count as well.
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    QQuickItem* version = Item("loading/version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->property("text").toString(), QStringLiteral("v" SAPPER_VERSION));
    ASSERT_FALSE(image.isNull());
    // Samples the middle of the picture's top edge, four pixels down, and compares it with the
    // colour core holds, which proves that the frame was really rendered.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 4),
              app_->bridge().element(QStringLiteral("loading/background"))->color());
}

TEST_F(ShellTest, CoreChangesReachQmlAfterTheFrame) {
    ui::Element* label = app_->scene().elements().Find("loading/version");
    ASSERT_NE(label, nullptr);
    label->SetText("v9");
    label->SetActive(false);
    QQuickItem* version = Item("loading/version");

    // Before a frame runs, QML must still show the old text. Core may thus change an element
    // several times within a step without the window seeing the states in between.
    EXPECT_NE(version->property("text").toString(), QStringLiteral("v9"));
    Frames(1);
    EXPECT_EQ(version->property("text").toString(), QStringLiteral("v9"));
    EXPECT_FALSE(version->isVisible());
}

TEST_F(ShellTest, UnknownPathsActionsAndCaptionsWarnByName) {
    app_->bridge().element(QStringLiteral("no/such/element"));
    EXPECT_FALSE(app_->bridge().invoke(QStringLiteral("No.SuchAction")));

    // A caption key without a text shows itself and warns once, however often it is drawn.
    EXPECT_EQ(app_->bridge().text(QStringLiteral("NO_SUCH_KEY")), QStringLiteral("NO_SUCH_KEY"));
    EXPECT_EQ(app_->bridge().text(QStringLiteral("NO_SUCH_KEY")), QStringLiteral("NO_SUCH_KEY"));
    EXPECT_EQ(app_->bridge().text(QStringLiteral("WIN_TITLE")), QStringLiteral("You won!"));

    // An ASSERT, because the indexing below needs three entries: one for the path, one for the
    // action and one for the caption key that was asked for twice.
    ASSERT_EQ(g_messages.size(), 3) << g_messages.join('\n').toStdString();
    EXPECT_TRUE(g_messages[0].contains(QStringLiteral("no/such/element")));
    EXPECT_TRUE(g_messages[1].contains(QStringLiteral("No.SuchAction")));
    EXPECT_TRUE(g_messages[2].contains(QStringLiteral("NO_SUCH_KEY")));
}

TEST_F(ShellTest, ActionsReceiveTheirArgumentAsText) {
    std::vector<std::string> received;
    app_->scene().actions().Register("Test.Record",
                                     [&](const ActionArg& arg) { received.push_back(arg.text); });

    // Whatever type QML passes, the action reads text: the number 3 arrives as "3", and a missing
    // argument as an empty string.
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record"), 3));
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record"), QStringLiteral("easy")));
    EXPECT_TRUE(app_->bridge().invoke(QStringLiteral("Test.Record")));

    EXPECT_EQ(received, (std::vector<std::string>{"3", "easy", ""}));
}

TEST_F(ShellTest, LayoutAndPointersUseReferenceUnits) {
    // A window wider than 9:16 shows the canvas at its full height, centred.
    app_->window()->resize(600, 800);
    Frames(1);
    const Layout& layout = app_->scene().platform().layout;
    // 800 pixels stand for 1920 units, so the scale is 800 / 1920 = 0.4167 and the 600 pixel width
    // is 600 / 0.4167 = 1440 units.
    EXPECT_NEAR(layout.ScreenSize().x, 1440.0f, 0.5f);
    EXPECT_NEAR(layout.ScreenSize().y, 1920.0f, 0.5f);

    const double scale = 800.0 / 1920.0;
    // The canvas is 1080 units wide and centred on pixel 300, so its left edge lies at 300 - 540 *
    // 0.4167 = 75. Adding 100 units gives x = 116.7, and 400 units down gives y = 166.7. Core must
    // turn that back into (100, 400), measured from the canvas edge and not from the window's.
    const QPointF at(300 - 540 * scale + 100 * scale, 400 * scale);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &press);

    // No frame has run since the press: the touch is recorded when the event is delivered. The
    // ASSERT guards the index below.
    ASSERT_EQ(app_->scene().input().touchCount(), 1);
    EXPECT_NEAR(app_->scene().input().touches()[0].position.x, 100.0f, 0.5f);
    EXPECT_NEAR(app_->scene().input().touches()[0].position.y, 400.0f, 0.5f);
}

TEST_F(ShellTest, OpensOnAFreshBoardOfTheStoredDifficulty) {
    EnterGame();
    Screenshot(QStringLiteral("easy_fresh"));

    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    const Board& board = *app_->scene().Instance<Board>();
    EXPECT_EQ(board.boardWidth, 9);
    EXPECT_EQ(board.boardHeight, 9);
    EXPECT_EQ(BoardView()->implicitWidth(), board.boardAreaSize.x);
    // Reads the text from the drawn child item and not from core's element, so it covers the whole
    // way to the screen. The count of 10 mines is padded to three digits.
    EXPECT_EQ(Item("game/topbar/mineText")->childItems().value(0)->property("text").toString(),
              QStringLiteral("010"));
}

TEST_F(ShellTest, TapsOnTheBoardPlayToAWin) {
    EnterGame();
    ClearBoard();
    Frames(90);
    Screenshot(QStringLiteral("easy_won"));

    // As these tests use it, gameWonLost is 0 while a game runs, 1 after a win and 2 after a loss.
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
    // The mine that was tapped gets the red mark, so the player can see which one ended the game.
    EXPECT_EQ((*mine)->imageIndex, static_cast<int>(MarkState::Red));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

TEST_F(ShellTest, RightClickFlagsAsALongPressDoes) {
    EnterGame();
    Click(2, 3, Qt::RightButton);
    Frames(15);

    const Board& board = *app_->scene().Instance<Board>();
    // The tile is flagged without being uncovered, and the counter falls from 010 to 009.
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
    // A point inside tile (5, 5), the tile whose state is checked at the end.
    QPointF at = BoardView()->mapToScene(QPointF(5 * step + 50, 5 * step + 50));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The view measures drag speed from the events' times.
    press.setTimestamp(1000);
    QCoreApplication::sendEvent(app_->window(), &press);
    for (int i = 0; i < 10; ++i) {
        // Ten steps of 12 pixels upwards make 120 in all. Moving the finger up scrolls the content
        // forward, so contentY grows.
        at += QPointF(0, -12);
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &move);
        Frames(1);
    }
    // The button stays down for another half second, giving a hold that outlived the drag time to
    // show up as a flag.
    Frames(30);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(app_->window(), &release);
    Frames(2);

    EXPECT_GT(Item("board/viewport")->property("contentY").toDouble(), 0.0);
    EXPECT_FALSE(board.TileAt(5, 5).isFlagged);
    EXPECT_FALSE(board.TileAt(5, 5).isVisited);
    // Still waiting for the first tap, so the release was not taken as a tap on any tile.
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsFirstClick);
}

TEST_F(ShellTest, CustomSlidersFollowCore) {
    EnterGame();
    Core().invoke(QStringLiteral("GameUI.NewGame"));
    Core().invoke(QStringLiteral("GameUI.NewGameSelector"), QStringLiteral("custom"));
    // The values are set through core's actions and not by moving the QML sliders, so the slider
    // item can show 20 only if it follows core.
    Core().invoke(QStringLiteral("GameUI.WidthSlider"), 20);
    Core().invoke(QStringLiteral("GameUI.MinesSlider"), 60);
    Frames(5);
    Screenshot(QStringLiteral("custom_sliders"));

    QQuickItem* width = Item("newgame/slider/width");
    ASSERT_NE(width, nullptr);
    EXPECT_TRUE(width->isVisible());
    EXPECT_EQ(width->property("value").toDouble(), 20.0);
    EXPECT_EQ(Core().element(QStringLiteral("newgame/label/width"))->text(), QStringLiteral("20"));
    // Each difficulty shows core's caption and board; the custom one follows the sliders.
    EXPECT_EQ(TextIn("newgame/selector/hard/caption"), QStringLiteral("Hard"));
    EXPECT_EQ(TextIn("newgame/selector/hard/size"), QStringLiteral("30 x 16 · 99"));
    // Width and mines were changed and the height was not, so it still reads 9.
    EXPECT_EQ(TextIn("newgame/selector/custom/size"), QStringLiteral("20 x 9 · 60"));
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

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
    // 70 frames are a little over one second of play before the game is left.
    Frames(70);
    Tap("game/button/back");
    Frames(30);
    Screenshot(QStringLiteral("home_board"));

    EXPECT_TRUE(Shows("home/board/tapToContinue"));
    EXPECT_FALSE(Shows("home/board/tapToStart"));
    EXPECT_EQ(TextIn("home/board/difficulty"), QStringLiteral("Easy"));
    // Compared with core's own string, so the test does not depend on how many frames the clock
    // has counted.
    EXPECT_EQ(Core().element(QStringLiteral("home/board/time"))->text(),
              QString::fromStdString(Game().homeBoard.str_playTime));
    EXPECT_TRUE(Shows("home/coins"));
    ExpectNoWarnings();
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
    // Read after exactly one accepted hint; the tap before the first move was refused.
    EXPECT_EQ(TextIn("game/boosters/hint/count"), QStringLiteral("4"));

    // Without stock or coins the price shows and a tap only brings the shop toast.
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    // Both have to be zero: stock left would be spent first, and enough coins would buy the hint
    // instead of bringing up the toast.
    economy.ResetHintCount();
    economy.SetCoins(0);
    Frames(1);
    EXPECT_FALSE(Shows("game/boosters/hint/count"));
    EXPECT_EQ(TextIn("game/boosters/hint/price"), QStringLiteral("150"));
    Tap("game/button/hint");
    EXPECT_TRUE(Shows("game/toast/shop"));
    EXPECT_EQ(TextIn("game/toast/shop"), QStringLiteral("Not enough coins"));
    Screenshot(QStringLiteral("booster_bar"));
    // The refused purchase must not push the balance below zero.
    EXPECT_EQ(economy.Coins(), 0);
    ExpectNoWarnings();
}

TEST_F(ShellTest, ALossOpensTheLoseDialogASecondLaterAndCoinsBuyASecondChance) {
    EnterGame();
    HitAMine();
    // 45 frames are 0.75 seconds and the 30 after them make 1.25, so the two checks bracket the
    // one second delay from both sides.
    Frames(45);
    EXPECT_FALSE(Shows("dialog/lose"));
    Frames(30);
    ASSERT_TRUE(Shows("dialog/lose"));
    Frames(15);
    Screenshot(QStringLiteral("lose_dialog"));
    EXPECT_TRUE(Shows("dialog/lose/revive"));
    EXPECT_EQ(TextIn("dialog/lose/revive/price"), QStringLiteral("250"));

    Tap("dialog/lose/revive");
    Frames(10);
    EXPECT_FALSE(Shows("dialog/lose"));
    EXPECT_EQ(Game().gameWonLost, 0);
    // The price of 250 leaves 50, so the player began with 300 coins.
    EXPECT_EQ(app_->scene().Instance<GameEconomy>()->Coins(), 50);

    // 50 coins buy no second chance: the next loss offers none.
    HitAMine();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/lose"));
    EXPECT_FALSE(Shows("dialog/lose/revive"));
    // Looking at the board hides the dialog without ending the loss: the continue button brings
    // the same dialog back.
    Tap("dialog/lose/viewBoard");
    EXPECT_FALSE(Shows("dialog/lose"));
    Tap("game/viewBoard/continue");
    EXPECT_TRUE(Shows("dialog/lose"));
    Tap("dialog/lose/newGame");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/lose"));
    EXPECT_EQ(Game().gameWonLost, 0);
    ExpectNoWarnings();
}

TEST_F(ShellTest, AWinOpensTheWinDialogWithItsRowsAndLeadsToANewGame) {
    EnterGame();
    ClearBoard();
    Frames(90);
    // An ASSERT, because everything that follows reads or taps items inside this dialog.
    ASSERT_TRUE(Shows("dialog/win"));
    Frames(30);
    Screenshot(QStringLiteral("win_dialog"));

    EXPECT_EQ(TextIn("dialog/win/difficulty"), QStringLiteral("Easy"));
    EXPECT_TRUE(Shows("dialog/win/stats/bestTime"));
    EXPECT_TRUE(Shows("dialog/win/coins"));

    Tap("dialog/win/newGame");
    Frames(30);
    EXPECT_FALSE(Shows("dialog/win"));
    EXPECT_EQ(Game().gameWonLost, 0);
    ExpectNoWarnings();
}

TEST_F(ShellTest, StatisticsOpenFromHomeAndFromAGameAndSwitchTabs) {
    StatsManager& stats = *app_->scene().Instance<StatsManager>();
    // One win and one loss saved under the same difficulty give 2 games played and 1 / 2 = 50% won
    // on its tab.
    stats.SaveStatsWin("hard", 125000);
    stats.SaveStatsLose("hard");
    Frames(60);
    Tap("home/button/stats");
    ASSERT_TRUE(Shows("toast/stats"));
    Tap("stats/tab/3");
    Frames(5);
    Screenshot(QStringLiteral("stats_screen"));

    EXPECT_TRUE(Core().element(QStringLiteral("stats/tab/3/on"))->active());
    EXPECT_EQ(TextIn("stats/text/played"), QStringLiteral("2"));
    EXPECT_EQ(TextIn("stats/text/percentage"), QStringLiteral("50%"));
    Tap("stats/close");
    EXPECT_FALSE(Shows("toast/stats"));

    EnterGame();
    Click(4, 4);
    Tap("game/button/stats");
    ASSERT_TRUE(Shows("toast/stats"));
    // Opening the statistics during a game pauses it, and closing them must resume it, or the
    // clock would stay stopped.
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsPause);
    Tap("stats/tab/0");
    EXPECT_TRUE(Core().element(QStringLiteral("stats/tab/0/on"))->active());
    // The two games saved for the hard difficulty must not show on another tab.
    EXPECT_EQ(TextIn("stats/text/played"), QStringLiteral("0"));
    Tap("stats/close");
    EXPECT_FALSE(app_->scene().Instance<GameManager>()->IsPause);
    ExpectNoWarnings();
}

TEST_F(ShellTest, TheResetButtonErasesOnlyOnceConfirmed) {
    StatsManager& stats = *app_->scene().Instance<StatsManager>();
    // A saved loss makes the count 1, so an erased count can be told from an untouched one.
    stats.SaveStatsLose("easy");
    Frames(60);
    Tap("home/button/stats");
    Tap("stats/reset");
    ASSERT_TRUE(Shows("toast/stats/reset"));
    // This action backs out of the question and must leave the count at 1; GoDialogResetStats
    // further down is the one that confirms.
    Core().invoke(QStringLiteral("GameUI.GoDialogStats"));
    Frames(1);
    EXPECT_EQ(stats.easyGamesPlayed, 1);

    Tap("stats/reset");
    Core().invoke(QStringLiteral("GameUI.GoDialogResetStats"));
    Frames(1);
    EXPECT_EQ(stats.easyGamesPlayed, 0);
    EXPECT_FALSE(Shows("toast/stats/reset"));
    ExpectNoWarnings();
}

TEST_F(ShellTest, FlyingCoinsFollowCoreAndTheBalanceCountsUp) {
    EnterGame();
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    // The balance is compared with this value instead of a fixed number, so the test holds
    // whatever the starting coins are.
    const int before = economy.Coins();
    ui::Element& label = *app_->scene().elements().Find("game/coins");
    economy.StartCoinCounter(60, label, label, label, 0.05f);
    Frames(20);

    // Twenty frames in, the coins are still in flight. The count covers the elements under the
    // given path prefix.
    ASSERT_EQ(Core().count(QStringLiteral("coins/layer/")), 6);
    const ElementProxy* coin = Core().element(QStringLiteral("coins/layer/0"));
    QQuickItem* sprite = Item("coins/layer/0");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isVisible());
    // Core's position is the coin's centre while a QML item's x is its left edge, so half the
    // width is added before comparing. Scaling does not disturb this, as a QML item scales about
    // its centre by default.
    EXPECT_NEAR(sprite->x() + sprite->width() / 2, coin->position().x(), 0.5);
    EXPECT_NEAR(sprite->scale(), coin->scale().x(), 1e-6);

    Frames(120);
    EXPECT_EQ(economy.Coins(), before + 60);
    EXPECT_EQ(TextIn("game/coins"), QString::number(before + 60));
    // The pointer found earlier is used again after 120 frames, so the item has to be hidden when
    // its coin lands, not destroyed.
    EXPECT_FALSE(sprite->isVisible());
    ExpectNoWarnings();
}

TEST_F(ShellTest, FocusPausesTheGameAndQuittingSavesIt) {
    EnterGame();
    Click(4, 4);
    GameManager& gm = *app_->scene().Instance<GameManager>();
    // The signal is emitted by hand because the offscreen platform has no user switching windows.
    // No frame runs before the check, so the pause has to take effect within the signal itself.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_TRUE(gm.IsPause);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(gm.IsPause);

    PreferencesStore& prefs = app_->scene().prefs();
    // Removed first, so that finding the key afterwards proves the quit wrote it and not an
    // earlier save.
    prefs.DeleteKey("StandardProgressParams");
    // aboutToQuit is a private signal that code outside Qt can't emit, but it can be invoked by
    // name. The direct connection runs the connected slots before the call returns, and the
    // application itself keeps running.
    ASSERT_TRUE(QMetaObject::invokeMethod(qGuiApp, "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(prefs.HasKey("StandardProgressParams"));
}

TEST_F(ShellTest, TheBoardIsDrawnAtTheScaleCoreFittedItTo) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // The 5x5 board has to stay last, since the scale check after the loop reads the zoom of the
    // final board.
    const Case boards[] = {{"board_9x9", 9, 9}, {"board_30x30", 30, 30}, {"board_5x5", 5, 5}};
    for (const Case& c : boards) {
        SCOPED_TRACE(c.name);
        Core().invoke(QStringLiteral("GameUI.NewGame"));
        Core().invoke(QStringLiteral("GameUI.NewGameSelector"), QStringLiteral("custom"));
        Core().invoke(QStringLiteral("GameUI.WidthSlider"), c.width);
        Core().invoke(QStringLiteral("GameUI.HeightSlider"), c.height);
        Core().invoke(QStringLiteral("GameUI.PlayNewGameButton"));
        Frames(60);
        Screenshot(QString::fromLatin1(c.name));

        const Zoom& zoom = Game().zoom;
        EXPECT_FLOAT_EQ(BoardView()->scale(), zoom.zoomScale);
        // The view may be dragged only when core allows scrolling in at least one direction.
        EXPECT_EQ(Item("board/viewport")->property("interactive").toBool(), zoom.Hon || zoom.Von);
        const Rect view = zoom.View();
        const Rect area = app_->scene().platform().layout.BoardViewport();
        // The shown part has to lie within the area core reserves for the board; the 0.01 allows
        // for float rounding in the sums.
        EXPECT_GE(view.x, area.x);
        EXPECT_LE(view.x + view.width, area.x + area.width + 0.01f);
        EXPECT_LE(view.y + view.height, area.y + area.height + 0.01f);
        // Maps the drawn viewport into canvas units, the ones core's rectangle uses, so the two
        // corners can be compared directly.
        const QRectF shown = Item("board/viewport")->mapRectToItem(
            Item("canvas"), QRectF(0, 0, view.width, view.height));
        EXPECT_NEAR(shown.x(), view.x, 0.5);
        EXPECT_NEAR(shown.y(), view.y, 0.5);
    }
    // Shrink to fit, never enlarge: no board here needs more than the area, none is drawn larger.
    EXPECT_FLOAT_EQ(Game().zoom.zoomScale, 1.0f);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Has to be set before QGuiApplication is constructed, as the constructor picks the platform
    // plugin. Offscreen lets the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private runtime folder, declared before the application so that it is removed only after
    // the application is gone.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Qt allows one application object per process, so the tests share it while each of them
    // builds its own App.
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
