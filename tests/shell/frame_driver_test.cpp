// Frames come only when something changed: an idle game draws nothing while core keeps running on
// its own timer, and what core then changes is drawn.
#include <atomic>
#include <memory>

#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// Runs the event loop, with the driver's frames, for about `ms` milliseconds.
void RunFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

TEST_F(ShellTest, AnIdleGameDrawsNothingWhileCoreRunsAndAHoldIsDrawn) {
    EnterGame();
    app_->Run();
    // The render thread swaps frames, also while the window is torn down after the test: the count
    // it writes outlives this function.
    auto drawn = std::make_shared<std::atomic<int>>(0);
    QObject::connect(app_->window(), &QQuickWindow::frameSwapped, [drawn] { ++*drawn; });
    RunFor(300);

    *drawn = 0;
    RunFor(300);
    EXPECT_EQ(*drawn, 0);

    // A press held with no frame drawn: core's own timer runs the hold, which plants a flag.
    Tile& tile = app_->scene().Instance<Board>()->TileAt(2, 2);
    tile.OnTouchDown();
    RunFor(400);
    EXPECT_TRUE(tile.isFlagged);
    EXPECT_GT(*drawn, 0);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell

namespace sapper::shell {
namespace {

// Battery saving halves the rate core runs at, and so the rate its changes are drawn: no frame
// comes sooner than a thirtieth of a second after the one before, even while the window draws.
TEST_F(ShellTest, BatterySavingRunsCoreAtThirtyFramesASecond) {
    EnterGame();
    Core().invoke(QStringLiteral("GameUI.ToggleBatterySaver"));
    app_->Run();
    double shortest = 1.0;
    int frames = 0;
    app_->scene().OnFrame([&](double dt) {
        shortest = std::min(shortest, dt);
        ++frames;
    });
    // A held press keeps core changing the board, so the window keeps drawing.
    app_->scene().Instance<Board>()->TileAt(2, 2).OnTouchDown();
    RunFor(600);
    EXPECT_GT(frames, 5);
    EXPECT_GE(shortest, 1.0 / 30 - 0.0025);
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
