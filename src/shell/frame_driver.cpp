// The window renders only when an item changed (core's changes reach items through the bridge and
// the board item) or a QML animation runs; this driver never asks for a frame itself. While
// frames are drawn, core runs just before each one; the timer, restarted at every run, steps in
// only when no frame comes, and a little later than one would, so the two rarely both run.
#include "shell/frame_driver.h"

#include <QQuickWindow>
#include <utility>

namespace sapper::shell {

namespace {
constexpr int kIdleFrameMs = 17;
}  // namespace

FrameDriver::FrameDriver(QQuickWindow& window, Frame frame) : frame_(std::move(frame)) {
    elapsed_.start();
    idle_.setTimerType(Qt::PreciseTimer);
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleFrameMs);
    connect(&idle_, &QTimer::timeout, this, &FrameDriver::Tick);
    connect(&window, &QQuickWindow::afterAnimating, this, &FrameDriver::Tick);
    idle_.start();
}

void FrameDriver::Tick() {
    const double dt = static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    elapsed_.restart();
    frame_(dt);
    idle_.start();
}

}  // namespace sapper::shell
