// The cover grows from the tile's centre, so its quad is the face scaled about the centre.
#include "shell/tile_quads.h"

#include <algorithm>

#include "board/board.h"

namespace sapper::shell {

TileQuads QuadsOf(const Board& board, int index) {
    const Tile& tile = board.tilePool[static_cast<std::size_t>(index)];
    const Vec2 place = board.tileRectTransforms[static_cast<std::size_t>(index)];
    const qreal size = board.tileSize;
    TileQuads q;
    q.face = QRectF(place.x, place.y, size, size);
    q.image = std::clamp(tile.imageIndex, 0, kMarkStateCount - 1);
    const float alpha = tile.tilecoverA.a;
    if (alpha <= 0 || tile.tilecoverT.x <= 0 || tile.tilecoverT.y <= 0) return q;
    const qreal w = size * tile.tilecoverT.x;
    const qreal h = size * tile.tilecoverT.y;
    const QPointF centre = q.face.center();
    q.cover = QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
    q.grey = std::clamp(tile.tilecoverA.r, 0.0f, 1.0f);
    q.alpha = std::min(alpha, 1.0f);
    return q;
}

}  // namespace sapper::shell
