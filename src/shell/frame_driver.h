// Runs one core frame per displayed frame: after the window's animations advance, then asks for
// the next frame. Without a display (offscreen) a 60 Hz timer stands in for the vertical sync.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QQuickWindow;

namespace sapper::shell {

class FrameDriver : public QObject {
    Q_OBJECT

  public:
    using Frame = std::function<void(double dt)>;

    FrameDriver(QQuickWindow& window, Frame frame);

  private:
    void Tick();

    QPointer<QQuickWindow> window_;
    Frame frame_;
    QElapsedTimer elapsed_;
    QTimer timer_;
    bool timed_ = false;
};

}  // namespace sapper::shell
