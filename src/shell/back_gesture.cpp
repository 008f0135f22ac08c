// Turning the back keys and button into core's step back.
#include "shell/back_gesture.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "shell/bridge.h"

namespace sapper::shell {

// Catches Escape or Back key presses and the mouse's back button, runs the Navigation.Back action
// on the bridge for each, and leaves other events to the base filter.
bool BackGesture::eventFilter(QObject* watched, QEvent* event) {
    bool back = false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        back = key == Qt::Key_Escape || key == Qt::Key_Back;
    } else if (event->type() == QEvent::MouseButtonPress) {
        back = static_cast<QMouseEvent*>(event)->button() == Qt::BackButton;
    }
    if (!back) return QObject::eventFilter(watched, event);
    bridge_.invoke(QStringLiteral("Navigation.Back"));
    // Returned whatever invoke reports, so the watched object does not receive the press.
    return true;
}

}  // namespace sapper::shell
