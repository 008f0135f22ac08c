// The board: one item that draws every tile from core's board through the scene graph, from one
// texture atlas, and hands presses on tiles to core.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <memory>

#include "board/tile_changes.h"
#include "shell/tile_atlas.h"

namespace sapper {
class Board;
class GameManager;
class Tile;
}  // namespace sapper

namespace sapper::shell {

class BoardItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoardView)

  public:
    explicit BoardItem(QQuickItem* parent = nullptr);

    // Until the atlas asked for is painted and taken (for tests, which must not race it).
    void WaitForAtlas();

  protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

  private:
    void AfterFrame();
    Tile* TileAt(QPointF position) const;
    void Release();

    // Painted from the palette off the interface thread, again when a theme replaces it; the
    // board shows the atlas it has until the new one is taken.
    void PaintAtlas();
    void TakeAtlas();

    AtlasPainter atlases_;
    std::shared_ptr<const TileAtlas> atlas_;
    bool atlasStale_ = false;
    bool atlasRepainted_ = false;
    const Palette* palette_ = nullptr;
    // Tiles changed since the last drawing; several core frames may run between two.
    TileChanges pending_;
    // The tile size last drawn at: a new one moves every tile.
    float drawnTileSize_ = 0.0f;
    Board* board_ = nullptr;
    GameManager* gameManager_ = nullptr;
    Tile* pressed_ = nullptr;
    // A right click is a long press: its release waits until core has taken the hold.
    bool releaseAfterHold_ = false;
};

}  // namespace sapper::shell
