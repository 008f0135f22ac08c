// Runs core's frames: one per displayed frame while the window draws, and on a timer of about a
// frame when nothing is drawn, so an idle game keeps its clock without rendering anything; never
// faster than the rate the game asked for.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "platform/display.h"

class QQuickWindow;

namespace sapper::shell {

// The rate the game asked for, kept from its start-up on, before the window runs.
class FramePacing : public Display {
  public:
    static constexpr int kDefaultRate = 60;

    void SetTargetFrameRate(int framesPerSecond) override;
    int targetFrameRate() const { return rate_; }

  private:
    int rate_ = kDefaultRate;
};

class FrameDriver : public QObject {
    Q_OBJECT

  public:
    using Frame = std::function<void(double dt)>;

    FrameDriver(QQuickWindow& window, const FramePacing& pacing, Frame frame);

  private:
    void Tick();
    // A frame's length at the asked rate.
    qint64 IntervalNs() const;
    void StartIdle(qint64 inNs);

    const FramePacing& pacing_;
    Frame frame_;
    QElapsedTimer elapsed_;
    QTimer idle_;
};

}  // namespace sapper::shell
