// The window's test fixture: the whole application loaded on a temporary store, frames run by
// hand, every warning collected, and taps and clicks sent through the window as a finger's.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <memory>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/progress_record.h"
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

namespace sapper::shell {

// Every warning and error Qt or core printed since the test began.
extern QStringList g_messages;
void Collect(QtMsgType type, const QMessageLogContext&, const QString& message);

// Lets the window draw its launch cover, after which it makes the screens behind it.
inline bool WaitForScreens(App& app) {
    QDeadlineTimer deadline(5000);
    while (!app.screensBuilt() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return app.screensBuilt();
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_messages.clear();
        previous_ = qInstallMessageHandler(Collect);
        ASSERT_TRUE(data_.isValid());
        app_ = std::make_unique<App>(Options());
        Seed(app_->scene().prefs());
        ASSERT_TRUE(app_->Load()) << g_messages.join('\n').toStdString();
        ASSERT_NO_FATAL_FAILURE(Launch());
    }

    // The first frame, the screens made behind the launch cover, and the frames until it lifted.
    void Launch() {
        ASSERT_TRUE(WaitForScreens(*app_)) << g_messages.join('\n').toStdString();
        const ui::Element& cover = *app_->scene().elements().Find("loading/cover");
        for (int i = 0; i < 120 && cover.active(); ++i) Frames(1);
        ASSERT_FALSE(cover.active());
    }

    // No rewarded video is offered unless a test asks for one, so the daily bonus and the video
    // offers stay out of screens that are not about them.
    virtual ShellOptions Options() const {
        return {.dataFolder = data_.path().toStdString(), .video = LocalVideo::Offer::None};
    }

    // What the store holds before the game starts: a player who has been through the tutorial,
    // unless a test is about a new one.
    virtual void Seed(PreferencesStore& prefs) { prefs.SetInt("completedTutorial", 1); }

    void TearDown() override {
        app_.reset();
        qInstallMessageHandler(previous_);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The board's atlas is painted off the interface thread: a test sees the one it
            // asked for.
            if (!board_) board_ = BoardView();
            if (board_) board_->WaitForAtlas();
            app_->Frame(1.0 / 60.0);
            QCoreApplication::processEvents();
        }
    }

    QQuickItem* Item(const char* name) const {
        return QmlLayout::FindItem(app_->window()->contentItem(), QString::fromLatin1(name));
    }

    // Resizes the window and waits until it is drawn at that size. The window reports an asked
    // size at once but signals it, and lays its items out, only once the display agreed; and a
    // display may report an older size after the new one (the window's first mapping), so the
    // signalled size must still hold once a frame was drawn and events settled.
    void Resize(int width, int height) {
        QQuickWindow& window = *app_->window();
        QSize shown = window.size();
        const QMetaObject::Connection widthSeen =
            QObject::connect(&window, &QWindow::widthChanged, [&](int w) { shown.setWidth(w); });
        const QMetaObject::Connection heightSeen =
            QObject::connect(&window, &QWindow::heightChanged, [&](int h) { shown.setHeight(h); });
        const auto sized = [&] { return shown == QSize(width, height); };
        window.resize(width, height);
        QDeadlineTimer deadline(3000);
        for (bool settled = false; !settled && !deadline.hasExpired();) {
            while (!sized() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            bool drawn = false;
            const QMetaObject::Connection swapped =
                QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { drawn = true; });
            Frames(1);
            window.update();
            while (!drawn && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QObject::disconnect(swapped);
            QDeadlineTimer settle(50);
            while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            settled = sized();
            if (!settled) window.resize(width, height);
        }
        QObject::disconnect(widthSeen);
        QObject::disconnect(heightSeen);
    }

    // Saved next to the test program, one folder per renderer, at the reference canvas's own
    // size (or a taller phone's), so a look can be opened and judged.
    QImage Screenshot(const QString& name, int height = 1920) {
        Resize(1080, height);
        QQuickWindow& window = *app_->window();
        QImage image = window.grabWindow();
        const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return image;
    }

    // The same look at the reference size and on a taller phone, 1080 x 2400 ("<name>_2400").
    QImage ScreenshotBothHeights(const QString& name) {
        Resize(1080, 2400);
        const QString folder = QStringLiteral(SCREENSHOT_DIR "/") + Renderer();
        QDir().mkpath(folder);
        app_->window()->grabWindow().save(folder + QLatin1Char('/') + name +
                                          QStringLiteral("_2400.png"));
        return Screenshot(name);
    }

    QString Renderer() const {
        switch (app_->window()->rendererInterface()->graphicsApi()) {
            case QSGRendererInterface::Software:
                return QStringLiteral("software");
            case QSGRendererInterface::OpenGL:
                return QStringLiteral("opengl");
            default:
                return QStringLiteral("other");
        }
    }

    // Presses and releases a board tile through the window, as a mouse would, once an onboarding
    // hint and the first board's rating prompt over the board are taken away.
    void Click(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
        DismissOnboarding();
        if (app_->scene().elements().Find("dialog/rate")->active()) {
            app_->scene().actions().Invoke("RatePrompt.NoButton");
            Frames(20);
        }
        const Board& board = *app_->scene().Instance<Board>();
        const float step = board.tileSize + board.SPACE;
        const QPointF at = BoardView()->mapToScene(
            QPointF(row * step + board.tileSize / 2, col * step + board.tileSize / 2));
        QMouseEvent press(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &press);
        Frames(1);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, button, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &release);
        Frames(1);
    }

    // Presses and releases the middle of the item named name, as a finger would; held for some
    // frames in between for a long press.
    void Tap(const char* name, int heldFrames = 0) {
        DismissOnboarding();
        QQuickItem* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isVisible()) << name;
        TapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)), heldFrames);
    }

    // Presses and releases a point of the window, whatever lies there.
    void TapAt(QPointF at, int heldFrames = 0) {
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &press);
        if (heldFrames > 0) Frames(heldFrames);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &release);
        Frames(2);
    }

    void DismissOnboarding() {
        if (!app_->scene().elements().Find("onboarding/overlay")->active()) return;
        app_->scene().actions().Invoke("OnBoardingPart2.Hide");
        // The window lets go of the overlay once it has seen it hide.
        Frames(2);
    }

    bool Shows(const char* name) const {
        QQuickItem* item = Item(name);
        return item && item->isVisible();
    }

    // The text of the item named name, or of the first text item under it.
    QString TextIn(const char* name) const {
        QQuickItem* item = Item(name);
        if (!item) return {};
        if (item->property("text").isValid()) return item->property("text").toString();
        for (QQuickItem* child : item->findChildren<QQuickItem*>()) {
            if (child->property("text").isValid()) return child->property("text").toString();
        }
        return {};
    }

    // Uncovers a safe tile, then a mine.
    void HitAMine() {
        Click(4, 4);
        const Board& board = *app_->scene().Instance<Board>();
        const auto mine = std::find_if(board.tiles.begin(), board.tiles.end(),
                                       [](const Tile* t) { return t->isMine && !t->isVisited; });
        ASSERT_NE(mine, board.tiles.end());
        Click((*mine)->row, (*mine)->col);
    }

    void ExpectNoWarnings() {
        EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
    }

    BoardItem* BoardView() const { return app_->window()->findChild<BoardItem*>(); }

    Bridge& Core() { return app_->bridge(); }

    GameUI& Game() { return *app_->scene().Instance<GameUI>(); }

    // A new run of the window with an event ending three days and five hours from now, whose
    // first levels were cleared in an earlier run.
    void AnnounceEvent(int clearedLevels) {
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
        ASSERT_NO_FATAL_FAILURE(Launch());
        Frames(30);
    }

    // Starts the waiting home board and lets the covers grow in.
    void EnterGame() {
        Frames(10);
        ASSERT_TRUE(app_->bridge().invoke(QStringLiteral("GameUI.TapToStart")));
        Frames(60);
        ASSERT_NE(BoardView(), nullptr);
    }

    // Uncovers every safe tile, the first tap (which moves mines away) first.
    void ClearBoard() {
        Click(0, 0);
        Board& board = *app_->scene().Instance<Board>();
        for (int row = 0; row < board.boardWidth; ++row) {
            for (int col = 0; col < board.boardHeight; ++col) {
                const Tile& tile = board.TileAt(row, col);
                if (!tile.isMine && !tile.isVisited) Click(row, col);
            }
        }
    }

    // A quick touch on a tile through core, wherever the board has it.
    void TouchInCore(Tile& tile) {
        Input& input = app_->scene().input();
        input.PointerDown(1, tile.myCentre);
        tile.OnTouchDown();
        Frames(1);
        tile.OnTouchUp();
        input.PointerUp(1);
        Frames(1);
    }

    // Touches every safe tile through core, for a board larger than the window shows whole.
    void ClearBoardInCore() {
        Board& board = *app_->scene().Instance<Board>();
        for (int row = 0; row < board.boardWidth; ++row) {
            for (int col = 0; col < board.boardHeight; ++col) {
                Tile& tile = board.TileAt(row, col);
                if (!tile.isMine && !tile.isVisited) TouchInCore(tile);
            }
        }
    }

    QtMessageHandler previous_ = nullptr;
    QTemporaryDir data_;
    std::unique_ptr<App> app_;
    QPointer<BoardItem> board_;
};

}  // namespace sapper::shell
