// A tile's look as the two quads the board draws, a face and the cover above it, and the layer
// both renderers' board nodes offer to take them, so the item fills either the same way.
#pragma once

#include <QRectF>

namespace sapper {
class Board;
}

namespace sapper::shell {

struct TileQuads {
    QRectF face;         // board-area units
    int image = 0;       // the atlas face it shows; a cover always shows the covered face
    QRectF cover;        // empty while no cover shows
    float grey = 1.0f;   // the cover's colour multiplies its face
    float alpha = 0.0f;  // the cover's opacity
};

// The look of pooled tile `index` now.
TileQuads QuadsOf(const Board& board, int index);

// A board node: it draws `count` tiles, each set by index, and shows them once committed.
class TileLayer {
  public:
    virtual ~TileLayer() = default;
    // A new count forgets every tile: all must be set again.
    virtual void SetCount(int count) = 0;
    virtual int count() const = 0;
    virtual void Set(int index, const TileQuads& quads) = 0;
    virtual void Commit() = 0;
};

}  // namespace sapper::shell
