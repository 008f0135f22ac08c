// The window renders only when an item changed (core's changes reach items through the bridge and
// the board item) or a QML animation runs; this driver never asks for a frame itself. While
// frames are drawn, core runs just before each one that is due at the asked rate; the timer,
// restarted at every run, steps in only when no frame comes, and a little later than one would,
// so the two rarely both run. At 30 frames a second core changes, and so draws, half as often.
#include "shell/frame_driver.h"

#include <QQuickWindow>
#include <algorithm>
#include <utility>

namespace sapper::shell {

namespace {
// A displayed frame this much early still runs core: displays do not keep time to the
// microsecond.
constexpr qint64 kSlackNs = 2'000'000;
constexpr qint64 kIdleLateNs = 1'000'000;
}  // namespace

void FramePacing::SetTargetFrameRate(int framesPerSecond) {
    rate_ = std::clamp(framesPerSecond, 1, 240);
}

FrameDriver::FrameDriver(QQuickWindow& window, const FramePacing& pacing, Frame frame)
    : pacing_(pacing), frame_(std::move(frame)) {
    elapsed_.start();
    idle_.setTimerType(Qt::PreciseTimer);
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &FrameDriver::Tick);
    connect(&window, &QQuickWindow::afterAnimating, this, &FrameDriver::Tick);
    StartIdle(IntervalNs());
}

qint64 FrameDriver::IntervalNs() const {
    return 1'000'000'000 / pacing_.targetFrameRate();
}

void FrameDriver::StartIdle(qint64 inNs) {
    idle_.start(static_cast<int>((inNs + kIdleLateNs + 999'999) / 1'000'000));
}

void FrameDriver::Tick() {
    const qint64 since = elapsed_.nsecsElapsed();
    const qint64 interval = IntervalNs();
    if (since < interval - kSlackNs) {
        StartIdle(interval - since);
        return;
    }
    elapsed_.restart();
    frame_(static_cast<double>(since) / 1e9);
    StartIdle(interval);
}

}  // namespace sapper::shell
