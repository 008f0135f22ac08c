// Where things are on screen, answered from the loaded QML: the window in reference units, the
// rectangle of the item named after an element path, and the board's viewport.
#pragma once

#include <QPointF>
#include <QPointer>

#include "platform/layout.h"

class QQuickItem;
class QString;

namespace sapper::shell {

class QmlLayout : public Layout {
  public:
    // The item whose coordinates are the reference canvas; its scale fits it to the window.
    void SetCanvas(QQuickItem* canvas);

    Vec2 ScreenSize() const override;
    std::optional<Rect> ElementRect(std::string_view path) const override;
    Rect BoardViewport() const override;

    // A window position in reference-canvas units.
    Vec2 ToCanvas(QPointF windowPosition) const;

    // The first item under root, depth first, whose objectName is name.
    static QQuickItem* FindItem(QQuickItem* root, const QString& name);

    // The area the board is fitted into, whatever part of it the board takes.
    static constexpr const char* kBoardViewport = "board/area";
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

  private:
    Rect CanvasRect(const QQuickItem& item) const;

    QPointer<QQuickItem> canvas_;
    // Asked every frame: found once, and again only after its screen was unloaded.
    mutable QPointer<QQuickItem> boardArea_;
};

}  // namespace sapper::shell
