// Mouse events that Qt synthesised from touches are skipped, so a finger counts once.
#include "shell/pointer_router.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include "platform/input.h"
#include "shell/qml_layout.h"

namespace sapper::shell {

namespace {
// Touch point ids from the platform start at 0; the mouse gets an id of its own.
constexpr int kMouseId = -1;
// One notch of a common mouse wheel, and the zoom it asks for: a tenth of the scale, larger when
// turned away from the player (with Ctrl or without).
constexpr float kWheelNotch = 120.0f;
constexpr float kZoomPerNotch = 0.1f;
}  // namespace

PointerRouter::PointerRouter(Input& input, const QmlLayout& layout)
    : input_(input), layout_(layout) {}

bool PointerRouter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->device() && mouse->device()->type() != QInputDevice::DeviceType::Mouse) {
                break;
            }
            const Vec2 at = layout_.ToCanvas(mouse->scenePosition());
            if (event->type() == QEvent::MouseButtonPress) {
                input_.PointerDown(kMouseId, at);
            } else if (event->type() == QEvent::MouseMove) {
                input_.PointerMove(kMouseId, at);
            } else if (mouse->buttons() == Qt::NoButton) {
                input_.PointerUp(kMouseId);
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: {
            auto* touch = static_cast<QTouchEvent*>(event);
            for (const QEventPoint& point : touch->points()) {
                const Vec2 at = layout_.ToCanvas(point.scenePosition());
                if (event->type() == QEvent::TouchCancel) {
                    input_.PointerUp(point.id());
                } else if (point.state() == QEventPoint::Pressed) {
                    input_.PointerDown(point.id(), at);
                } else if (point.state() == QEventPoint::Released) {
                    input_.PointerUp(point.id());
                } else {
                    input_.PointerMove(point.id(), at);
                }
            }
            break;
        }
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            input_.Wheel(-kZoomPerNotch * static_cast<float>(wheel->angleDelta().y()) / kWheelNotch,
                         layout_.ToCanvas(wheel->scenePosition()));
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace sapper::shell
