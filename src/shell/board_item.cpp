// Every tile is drawn by one node: a geometry node on a graphics API, a painter node on the
// software renderer. Each core frame names the tiles that changed; only those are written, and a
// board with none asks for no drawing.
#include "shell/board_item.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <cmath>
#include <memory>

#include "board/board.h"
#include "board/game_manager.h"
#include "scene/scene.h"
#include "shell/board_geometry.h"
#include "shell/board_painter.h"
#include "shell/bridge.h"
#include "shell/tile_quads.h"

namespace sapper::shell {

namespace {

QSGNode* MakeLayer(QQuickWindow& window, const TileAtlas& atlas) {
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        return new BoardPainterNode(window, atlas);
    }
    return new BoardGeometryNode(
        atlas, std::unique_ptr<QSGTexture>(window.createTextureFromImage(atlas.image())));
}

}  // namespace

BoardItem::BoardItem(QQuickItem* parent) : QQuickItem(parent), pending_(Board::kPoolSize) {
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
    // The atlas is painted when the board first shows, not at start-up, and again when a theme
    // replaces the palette.
    if (isVisible()) PaintAtlas();
    connect(&atlases_, &AtlasPainter::ready, this, &BoardItem::TakeAtlas);
    connect(bridge->palette(), &PaletteProxy::changed, this, [this] {
        atlasStale_ = true;
        if (isVisible()) PaintAtlas();
    });
    connect(bridge, &Bridge::synced, this, &BoardItem::AfterFrame);
    AfterFrame();
}

void BoardItem::PaintAtlas() {
    atlasStale_ = false;
    atlases_.Request(TileLook::From(palette_->colours()));
}

void BoardItem::TakeAtlas() {
    std::shared_ptr<const TileAtlas> latest = atlases_.Latest();
    if (!latest || latest == atlas_) return;
    atlas_ = std::move(latest);
    atlasRepainted_ = true;
    update();
}

void BoardItem::WaitForAtlas() {
    atlases_.Wait();
    TakeAtlas();
}

void BoardItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && palette_ && (!atlas_ || atlasStale_))
        PaintAtlas();
}

void BoardItem::AfterFrame() {
    setImplicitSize(board_->boardAreaSize.x, board_->boardAreaSize.y);
    if (releaseAfterHold_ && (pressed_->tileheld || !pressed_->timertrigger)) Release();
    if (!board_->tileChanges.Any() && drawnTileSize_ == board_->tileSize) return;
    board_->tileChanges.Take([this](int index) { pending_.Mark(index); });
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
    // Core took the press for a drag or a pinch of the board: it ends without a tap.
    if (gameManager_->IsBeingDragged) {
        pressed_ = nullptr;
        return;
    }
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
    // The node holds the old atlas: a new one makes a new node.
    if (old && atlasRepainted_) {
        delete old;
        old = nullptr;
    }
    atlasRepainted_ = false;
    QSGNode* node = old ? old : MakeLayer(*window(), *atlas_);
    auto* layer = dynamic_cast<TileLayer*>(node);
    const int count = board_->tilePoolIdx;
    if (!old || layer->count() != count || drawnTileSize_ != board_->tileSize) {
        drawnTileSize_ = board_->tileSize;
        pending_.Take([](int) {});
        layer->SetCount(count);
        for (int i = 0; i < count; ++i) layer->Set(i, QuadsOf(*board_, i));
    } else {
        pending_.Take([&](int i) {
            if (i < count) layer->Set(i, QuadsOf(*board_, i));
        });
    }
    layer->Commit();
    return node;
}

}  // namespace sapper::shell
