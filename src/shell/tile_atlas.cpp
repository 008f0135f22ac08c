// Faces are drawn at 128 pixels and scaled by the scene graph; every shape is relative to that.
#include "shell/tile_atlas.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "shell/qt_colour.h"

namespace sapper::shell {

namespace {

constexpr qreal kSize = TileAtlas::kFacePixels;
constexpr qreal kBevel = kSize * 0.11;

void PaintCovered(QPainter& p, const TileLook& look) {
    p.fillRect(QRectF(0, 0, kSize, kSize), look.cover);
    p.setPen(Qt::NoPen);
    p.setBrush(look.coverLight);
    p.drawPolygon(QPolygonF({{0, 0},
                             {kSize, 0},
                             {kSize - kBevel, kBevel},
                             {kBevel, kBevel},
                             {kBevel, kSize - kBevel},
                             {0, kSize}}));
    p.setBrush(look.coverShadow);
    p.drawPolygon(QPolygonF({{kSize, kSize},
                             {0, kSize},
                             {kBevel, kSize - kBevel},
                             {kSize - kBevel, kSize - kBevel},
                             {kSize - kBevel, kBevel},
                             {kSize, 0}}));
}

void PaintOpen(QPainter& p, const TileLook& look, const QColor& fill) {
    p.fillRect(QRectF(0, 0, kSize, kSize), fill);
    p.setPen(QPen(look.openLine, kSize * 0.04));
    p.drawRect(QRectF(0, 0, kSize, kSize));
}

void PaintNumber(QPainter& p, int number, const QColor& colour) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(static_cast<int>(kSize * 0.72));
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QString::number(number));
}

void PaintMine(QPainter& p, const TileLook& look) {
    const QPointF centre(kSize / 2, kSize / 2);
    const qreal radius = kSize * 0.24;
    p.setPen(QPen(look.mine, kSize * 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal angle = M_PI / 4 * i;
        const QPointF arm(std::cos(angle) * kSize * 0.36, std::sin(angle) * kSize * 0.36);
        p.drawLine(centre - arm, centre + arm);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.mine);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(look.mineShine);
    p.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.38), radius * 0.26, radius * 0.26);
}

void PaintFlag(QPainter& p, const TileLook& look) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.mine);
    p.drawRect(QRectF(kSize * 0.27, kSize * 0.72, kSize * 0.46, kSize * 0.08));
    p.drawRect(QRectF(kSize * 0.36, kSize * 0.65, kSize * 0.28, kSize * 0.08));
    p.drawRect(QRectF(kSize * 0.5, kSize * 0.2, kSize * 0.06, kSize * 0.5));
    p.setBrush(look.flag);
    p.drawPolygon(QPolygonF(
        {{kSize * 0.56, kSize * 0.18}, {kSize * 0.56, kSize * 0.5}, {kSize * 0.22, kSize * 0.34}}));
}

void PaintQuestion(QPainter& p, const TileLook& look) {
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(static_cast<int>(kSize * 0.66));
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(look.mine);
    p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, QStringLiteral("?"));
}

void PaintDot(QPainter& p, const TileLook& look) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.coverShadow);
    p.drawEllipse(QPointF(kSize / 2, kSize / 2), kSize * 0.09, kSize * 0.09);
}

void PaintHint(QPainter& p, const TileLook& look) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.hint, kSize * 0.09));
    const qreal inset = kSize * 0.2;
    p.drawEllipse(QRectF(inset, inset, kSize - 2 * inset, kSize - 2 * inset));
}

void PaintCross(QPainter& p, const TileLook& look) {
    p.setPen(QPen(look.flag, kSize * 0.09, Qt::SolidLine, Qt::RoundCap));
    const qreal a = kSize * 0.2;
    const qreal b = kSize - a;
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(b, a), QPointF(a, b));
}

}  // namespace

TileLook TileLook::From(const PaletteColours& palette) {
    TileLook look{
        .cover = ToQColor(palette.tileCover),
        .coverLight = ToQColor(palette.tileCoverLight),
        .coverShadow = ToQColor(palette.tileCoverShadow),
        .open = ToQColor(palette.tileOpen),
        .openLine = ToQColor(palette.tileOpenLine),
        .numbers = {},
        .flag = ToQColor(palette.tileFlag),
        .mine = ToQColor(palette.tileMine),
        .mineShine = ToQColor(palette.tileMineShine),
        .hitMine = ToQColor(palette.tileHitMine),
        .hint = ToQColor(palette.tileHint),
    };
    for (std::size_t i = 0; i < look.numbers.size(); ++i) {
        look.numbers[i] = ToQColor(palette.tileNumbers[i]);
    }
    return look;
}

TileAtlas::TileAtlas(const TileLook& look)
    : image_(kColumns * kCell, (kMarkStateCount + kColumns - 1) / kColumns * kCell,
             QImage::Format_RGBA8888_Premultiplied) {
    image_.fill(Qt::transparent);
    for (int i = 0; i < kMarkStateCount; ++i) Paint(static_cast<MarkState>(i), look);
}

QRectF TileAtlas::Face(int index) const {
    return QRectF((index % kColumns) * kCell + kGutter, (index / kColumns) * kCell + kGutter,
                  kFacePixels, kFacePixels);
}

void TileAtlas::Paint(MarkState face, const TileLook& look) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(Face(static_cast<int>(face)).topLeft());
    p.setClipRect(QRectF(0, 0, kSize, kSize));
    const int value = static_cast<int>(face);
    switch (face) {
        case MarkState::Covered:
            PaintCovered(p, look);
            break;
        case MarkState::Flagged:
            PaintCovered(p, look);
            PaintFlag(p, look);
            break;
        case MarkState::Marked:
            PaintCovered(p, look);
            PaintQuestion(p, look);
            break;
        case MarkState::Dot:
            PaintCovered(p, look);
            PaintDot(p, look);
            break;
        case MarkState::Mine:
            PaintOpen(p, look, look.open);
            PaintMine(p, look);
            break;
        case MarkState::MineCross:
            PaintOpen(p, look, look.open);
            PaintMine(p, look);
            PaintCross(p, look);
            break;
        case MarkState::Red:
            PaintOpen(p, look, look.hitMine);
            PaintMine(p, look);
            break;
        case MarkState::Hinted:
            PaintCovered(p, look);
            PaintHint(p, look);
            break;
        case MarkState::HintedDot:
            PaintCovered(p, look);
            PaintHint(p, look);
            PaintDot(p, look);
            break;
        default:
            PaintOpen(p, look, look.open);
            if (value > 0) PaintNumber(p, value, look.numbers[value - 1]);
            break;
    }
}

}  // namespace sapper::shell
