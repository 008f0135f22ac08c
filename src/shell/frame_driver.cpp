// Frame pacing follows the window so core never runs faster than the screen shows.
#include "shell/frame_driver.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <utility>

namespace sapper::shell {

FrameDriver::FrameDriver(QQuickWindow& window, Frame frame)
    : window_(&window), frame_(std::move(frame)) {
    const QString platform = QGuiApplication::platformName();
    timed_ = platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    elapsed_.start();
    if (timed_) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(16);
        connect(&timer_, &QTimer::timeout, this, &FrameDriver::Tick);
        timer_.start();
    } else {
        connect(&window, &QQuickWindow::afterAnimating, this, &FrameDriver::Tick);
        window.update();
    }
}

void FrameDriver::Tick() {
    const double dt = static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
    elapsed_.restart();
    frame_(dt);
    if (!timed_ && window_) window_->update();
}

}  // namespace sapper::shell
