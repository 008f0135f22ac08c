// Each tile is a face node and a cover above it (scaled, shaded and faded as core animates it).
// Nodes are kept between frames and touched only when their tile's look changed.
#include "shell/board_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <cmath>
#include <memory>
#include <vector>

#include "board/board.h"
#include "board/game_manager.h"
#include "scene/scene.h"
#include "shell/bridge.h"

namespace sapper::shell {

namespace {

struct TileNodes {
    QSGImageNode* face = nullptr;
    QSGOpacityNode* cover = nullptr;
    QSGImageNode* coverFace = nullptr;
    QSGRectangleNode* coverShade = nullptr;
};

// Covers live in a layer above every face, so a growing cover is never overlapped by a neighbour.
class BoardNode : public QSGNode {
  public:
    BoardNode() {
        appendChildNode(faces);
        appendChildNode(covers);
    }
    QSGNode* faces = new QSGNode;
    QSGNode* covers = new QSGNode;
    std::unique_ptr<QSGTexture> texture;
    std::vector<TileNodes> tiles;
};

template <typename Node, typename Value>
void SetRect(Node* node, const Value& rect) {
    if (node->rect() != rect) node->setRect(rect);
}

TileNodes MakeTileNodes(QQuickWindow& window, QSGTexture* texture) {
    TileNodes t;
    t.face = window.createImageNode();
    t.face->setTexture(texture);
    t.face->setFiltering(QSGTexture::Linear);
    t.cover = new QSGOpacityNode;
    t.coverFace = window.createImageNode();
    t.coverFace->setTexture(texture);
    t.coverFace->setFiltering(QSGTexture::Linear);
    t.coverShade = window.createRectangleNode();
    t.cover->appendChildNode(t.coverFace);
    t.cover->appendChildNode(t.coverShade);
    return t;
}

}  // namespace

BoardItem::BoardItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

void BoardItem::componentComplete() {
    QQuickItem::componentComplete();
    Bridge* bridge = Bridge::From(qmlEngine(this));
    if (!bridge) {
        qWarning("The board view has no core to draw");
        return;
    }
    board_ = bridge->scene().Instance<Board>();
    gameManager_ = bridge->scene().Instance<GameManager>();
    if (!board_ || !gameManager_) {
        qWarning("The scene has no board");
        return;
    }
    palette_ = &bridge->scene().palette();
    PaintAtlas();
    connect(bridge->palette(), &PaletteProxy::changed, this, &BoardItem::PaintAtlas);
    connect(bridge, &Bridge::synced, this, &BoardItem::AfterFrame);
    AfterFrame();
}

void BoardItem::PaintAtlas() {
    atlas_ = std::make_unique<TileAtlas>(TileLook::From(palette_->colours()));
    atlasRepainted_ = true;
    update();
}

void BoardItem::setDragging(bool dragging) {
    if (dragging_ == dragging) return;
    dragging_ = dragging;
    if (gameManager_) gameManager_->IsBeingDragged = dragging;
    emit draggingChanged();
}

void BoardItem::AfterFrame() {
    setImplicitSize(board_->boardAreaSize.x, board_->boardAreaSize.y);
    if (releaseAfterHold_ && (pressed_->tileheld || !pressed_->timertrigger)) Release();
    update();
}

Tile* BoardItem::TileAt(QPointF position) const {
    if (!board_ || position.x() < 0 || position.y() < 0) return nullptr;
    const qreal step = board_->tileSize + board_->SPACE;
    const int row = static_cast<int>(position.x() / step);
    const int col = static_cast<int>(position.y() / step);
    // The gap between tiles belongs to no tile.
    if (std::fmod(position.x(), step) > board_->tileSize) return nullptr;
    if (std::fmod(position.y(), step) > board_->tileSize) return nullptr;
    return board_->OnBoard(row, col) ? &board_->TileAt(row, col) : nullptr;
}

void BoardItem::mousePressEvent(QMouseEvent* event) {
    if (pressed_) return;
    pressed_ = TileAt(event->position());
    if (!pressed_) {
        event->ignore();
        return;
    }
    pressed_->OnTouchDown();
    releaseAfterHold_ = false;
}

void BoardItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    if (event->button() == Qt::RightButton) {
        releaseAfterHold_ = true;
        return;
    }
    Release();
}

void BoardItem::mouseUngrabEvent() {
    // The view took the pointer for a drag: the press ends without a tap (and core stops its hold
    // timer while the board is dragged).
    if (!releaseAfterHold_) pressed_ = nullptr;
}

void BoardItem::Release() {
    Tile* tile = pressed_;
    pressed_ = nullptr;
    releaseAfterHold_ = false;
    tile->OnTouchUp();
}

QSGNode* BoardItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (!board_ || !atlas_) return old;
    auto* root = static_cast<BoardNode*>(old);
    // Every tile node holds the old texture: a new atlas rebuilds the tree.
    if (root && atlasRepainted_) {
        delete root;
        root = nullptr;
    }
    atlasRepainted_ = false;
    if (!root) {
        root = new BoardNode;
        root->texture.reset(window()->createTextureFromImage(atlas_->image()));
    }
    const auto count = static_cast<std::size_t>(board_->tilePoolIdx);
    while (root->tiles.size() > count) {
        const TileNodes& t = root->tiles.back();
        root->faces->removeChildNode(t.face);
        root->covers->removeChildNode(t.cover);
        delete t.face;
        delete t.cover;  // and the cover's children
        root->tiles.pop_back();
    }
    while (root->tiles.size() < count) {
        root->tiles.push_back(MakeTileNodes(*window(), root->texture.get()));
        root->faces->appendChildNode(root->tiles.back().face);
        root->covers->appendChildNode(root->tiles.back().cover);
    }

    const qreal size = board_->tileSize;
    for (std::size_t i = 0; i < count; ++i) {
        const Tile& tile = board_->tilePool[i];
        const TileNodes& t = root->tiles[i];
        const Vec2 place = board_->tileRectTransforms[i];
        const QRectF rect(place.x, place.y, size, size);
        SetRect(t.face, rect);
        const QRectF face = atlas_->Face(tile.imageIndex);
        if (t.face->sourceRect() != face) {
            t.face->setSourceRect(face);
            t.face->markDirty(QSGNode::DirtyMaterial);
        }

        const qreal alpha = tile.tilecoverA.a;
        const bool coverShows = alpha > 0 && tile.tilecoverT.x > 0 && tile.tilecoverT.y > 0;
        const qreal opacity = coverShows ? alpha : 0.0;
        if (t.cover->opacity() != opacity) t.cover->setOpacity(opacity);
        if (!coverShows) continue;
        const qreal w = size * tile.tilecoverT.x;
        const qreal h = size * tile.tilecoverT.y;
        const QRectF coverRect(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
        SetRect(t.coverFace, coverRect);
        const QRectF covered = atlas_->Face(static_cast<int>(MarkState::Covered));
        if (t.coverFace->sourceRect() != covered) t.coverFace->setSourceRect(covered);
        SetRect(t.coverShade, coverRect);
        // The cover's colour multiplies its face; black over it at 1 - grey does the same.
        const QColor shade =
            QColor::fromRgbF(0, 0, 0, std::clamp(1.0f - tile.tilecoverA.r, 0.f, 1.f));
        if (t.coverShade->color() != shade) t.coverShade->setColor(shade);
    }
    return root;
}

}  // namespace sapper::shell
