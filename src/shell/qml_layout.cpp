// Items are found by objectName, which the QML element components set to their core path.
#include "shell/qml_layout.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace sapper::shell {

// Looks only below root, so root's own name is not compared. A null root finds nothing, which lets
// callers pass a canvas that is not set.
QQuickItem* QmlLayout::FindItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = FindItem(child, name)) return found;
    }
    return nullptr;
}

void QmlLayout::SetCanvas(QQuickItem* canvas) {
    canvas_ = canvas;
    // The remembered area belongs to the former canvas, so BoardViewport() has to search the new
    // one.
    boardArea_ = nullptr;
}

Vec2 QmlLayout::ScreenSize() const {
    // Also keeps the divisions below from dividing by zero.
    if (!canvas_ || !canvas_->window() || canvas_->scale() <= 0) {
        return {kCanvasWidth, kCanvasHeight};
    }
    // A window 540 pixels wide at scale 0.5 is 1080 units wide.
    const qreal scale = canvas_->scale();
    return {static_cast<float>(canvas_->window()->width() / scale),
            static_cast<float>(canvas_->window()->height() / scale)};
}

std::optional<Rect> QmlLayout::ElementRect(std::string_view path) const {
    if (!canvas_) return std::nullopt;
    QQuickItem* item = FindItem(canvas_, QString::fromUtf8(path.data(), path.size()));
    if (!item) return std::nullopt;
    return CanvasRect(*item);
}

Rect QmlLayout::BoardViewport() const {
    // The QPointer turns null when its item is destroyed, which starts a new search. While nothing
    // is found, each call searches again and returns an empty Rect.
    if (!boardArea_) boardArea_ = FindItem(canvas_, QString::fromLatin1(kBoardViewport));
    return boardArea_ ? CanvasRect(*boardArea_) : Rect{};
}

Rect QmlLayout::CanvasRect(const QQuickItem& item) const {
    // The mapping takes in the scales and offsets of the items between this one and the canvas.
    const QRectF r = item.mapRectToItem(canvas_, QRectF(0, 0, item.width(), item.height()));
    return Rect{static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                static_cast<float>(r.height())};
}

Vec2 QmlLayout::ToCanvas(QPointF windowPosition) const {
    const QPointF p = canvas_ ? canvas_->mapFromScene(windowPosition) : windowPosition;
    return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

}  // namespace sapper::shell
