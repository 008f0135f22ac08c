// Runs core's frames: one per displayed frame while the window draws, and on a timer of about a
// frame when nothing is drawn, so an idle game keeps its clock without rendering anything.
#pragma once

#include <QElapsedTimer>
#include <QObject>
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

    Frame frame_;
    QElapsedTimer elapsed_;
    QTimer idle_;
};

}  // namespace sapper::shell
