// The board on the software renderer, which draws no custom material: one render node that
// paints every tile with the window's painter, from an atlas scaled once to the tiles' pixel size.
#pragma once

#include <QImage>
#include <QSGRenderNode>
#include <array>
#include <bitset>
#include <vector>

#include "board/mark_state.h"
#include "shell/tile_quads.h"

class QQuickWindow;

namespace sapper::shell {

class TileAtlas;

class BoardPainterNode : public QSGRenderNode, public TileLayer {
  public:
    BoardPainterNode(QQuickWindow& window, const TileAtlas& atlas);

    void SetCount(int count) override;
    int count() const override { return static_cast<int>(tiles_.size()); }
    void Set(int index, const TileQuads& quads) override;
    void Commit() override;

    void render(const RenderState* state) override;
    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds_; }

  private:
    // Steps of grey between black and white for pre-tinted covers: one step moves a channel by at
    // most four levels.
    static constexpr int kShades = 64;

    // Lays each face out again at `pixels` square, side by side, for unscaled copies, and below
    // them the cover face at each grey.
    void Rescale(int pixels);
    // A face, and a cover at a grey, at the current size; each made on first use.
    QRect Scaled(int face);
    QRect Tinted(float grey);
    void PaintTransformed(QPainter& p, const QTransform& t, qreal opacity) const;

    QQuickWindow& window_;
    QImage atlas_;
    std::array<QRectF, kMarkStateCount> sources_;
    QImage scaled_;
    int scaledPixels_ = 0;
    std::bitset<kMarkStateCount> scaledFaces_;
    std::bitset<kShades> tinted_;
    std::vector<TileQuads> tiles_;
    QRectF bounds_;
};

}  // namespace sapper::shell
