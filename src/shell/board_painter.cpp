// Faces are copied pixel for pixel from the scaled atlas; covers are scaled from a row of cover
// faces tinted in advance at 64 greys, faded by the painter's opacity. (Drawn through a transform,
// a cover is darkened by black at 1 - grey instead, which matches the tint while a cover is either
// opaque or untinted, the only two states core gives it.)
#include "shell/board_painter.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "shell/tile_atlas.h"

namespace sapper::shell {

namespace {

constexpr int kCovered = static_cast<int>(MarkState::Covered);

QRect Pixels(const QTransform& t, const QRectF& rect) {
    const QRectF mapped = t.mapRect(rect);
    const QPoint topLeft(qRound(mapped.left()), qRound(mapped.top()));
    const QPoint bottomRight(qRound(mapped.right()), qRound(mapped.bottom()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

QColor Shade(float grey) {
    return QColor::fromRgbF(0, 0, 0, 1.0f - grey);
}

}  // namespace

BoardPainterNode::BoardPainterNode(QQuickWindow& window, const TileAtlas& atlas)
    : window_(window), atlas_(atlas.image()) {
    for (int face = 0; face < kMarkStateCount; ++face) {
        sources_[static_cast<std::size_t>(face)] = atlas.Face(face);
    }
}

void BoardPainterNode::SetCount(int count) {
    tiles_.assign(static_cast<std::size_t>(count), TileQuads{});
    bounds_ = QRectF();
}

void BoardPainterNode::Set(int index, const TileQuads& quads) {
    tiles_[static_cast<std::size_t>(index)] = quads;
    bounds_ |= quads.face;
}

void BoardPainterNode::Commit() {
    markDirty(DirtyMaterial);
}

void BoardPainterNode::Rescale(int pixels) {
    if (pixels == scaledPixels_) return;
    scaledPixels_ = pixels;
    // A zoom asks for a new size every frame: a smaller one reuses the image, and each cell is
    // written whole, so nothing needs clearing.
    const QSize needed((pixels + 1) * std::max(kMarkStateCount, kShades), 2 * pixels + 1);
    if (scaled_.width() < needed.width() || scaled_.height() < needed.height()) {
        scaled_ = QImage(needed, QImage::Format_ARGB32_Premultiplied);
    }
    // Faces and tinted covers are made as they are first asked for: a pinch changes the size
    // every frame, and a board in play shows few of the faces and greys.
    scaledFaces_.reset();
    tinted_.reset();
}

QRect BoardPainterNode::Scaled(int face) {
    const QRect cell(face * (scaledPixels_ + 1), 0, scaledPixels_, scaledPixels_);
    if (!scaledFaces_.test(static_cast<std::size_t>(face))) {
        scaledFaces_.set(static_cast<std::size_t>(face));
        const QImage source = atlas_.copy(sources_[static_cast<std::size_t>(face)].toRect());
        QPainter p(&scaled_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(cell.topLeft(),
                    source.scaled(cell.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return cell;
}

QRect BoardPainterNode::Tinted(float grey) {
    const int shade = std::clamp(qRound(grey * (kShades - 1)), 0, kShades - 1);
    const QRect cell(shade * (scaledPixels_ + 1), scaledPixels_ + 1, scaledPixels_, scaledPixels_);
    if (!tinted_.test(static_cast<std::size_t>(shade))) {
        tinted_.set(static_cast<std::size_t>(shade));
        const QRect face = Scaled(kCovered);
        QPainter p(&scaled_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(cell.topLeft(), scaled_, face);
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(cell, Shade(static_cast<float>(shade) / (kShades - 1)));
    }
    return cell;
}

void BoardPainterNode::PaintTransformed(QPainter& p, const QTransform& t, qreal opacity) const {
    p.setTransform(t);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF covered = sources_[kCovered];
    for (const TileQuads& q : tiles_) {
        p.drawImage(q.face, atlas_, sources_[static_cast<std::size_t>(q.image)]);
    }
    for (const TileQuads& q : tiles_) {
        if (q.cover.isEmpty()) continue;
        p.setOpacity(opacity * q.alpha);
        p.drawImage(q.cover, atlas_, covered);
        if (q.grey < 1.0f) p.fillRect(q.cover, Shade(q.grey));
    }
}

void BoardPainterNode::render(const RenderState* state) {
    auto* p = static_cast<QPainter*>(
        window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    if (!p || tiles_.empty()) return;
    p->save();
    // Within the renderer's own clip (the region it repaints), never beyond it.
    const QRegion* clip = state->clipRegion();
    if (clip && !clip->isEmpty()) p->setClipRegion(*clip, Qt::IntersectClip);
    const QTransform t = matrix()->toTransform();
    const qreal opacity = inheritedOpacity();
    p->setOpacity(opacity);
    // Pixel copies need a plain, even scale and a move; anything else is drawn through the
    // transform, scaled per tile.
    if (t.type() > QTransform::TxScale || std::abs(t.m11() - t.m22()) > 1e-6) {
        PaintTransformed(*p, t, opacity);
        p->restore();
        return;
    }
    p->resetTransform();
    Rescale(std::max(1, qRound(tiles_.front().face.width() * t.m11())));
    // A zoomed board shows a part of itself: tiles outside the clip cost no call.
    const QRectF shown = p->hasClipping() ? p->clipBoundingRect() : QRectF(p->viewport());
    for (const TileQuads& q : tiles_) {
        const QRect target = Pixels(t, q.face);
        if (shown.intersects(target)) p->drawImage(target.topLeft(), scaled_, Scaled(q.image));
    }
    for (const TileQuads& q : tiles_) {
        if (q.cover.isEmpty()) continue;
        const QRect target = Pixels(t, q.cover);
        if (target.isEmpty() || !shown.intersects(target)) continue;
        p->setOpacity(opacity * q.alpha);
        p->drawImage(target, scaled_, Tinted(q.grey));
    }
    p->restore();
}

}  // namespace sapper::shell
