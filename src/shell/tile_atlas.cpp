// Faces are drawn at 128 pixels and scaled by the scene graph; every shape is relative to that.
// Painting into an image needs no interface thread, text included.
#include "shell/tile_atlas.h"

#include <QFont>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "shell/qt_colour.h"

namespace sapper::shell {

namespace {

constexpr qreal kSize = TileAtlas::kFacePixels;
// About 14 pixels on a face of 128.
constexpr qreal kBevel = kSize * 0.11;
// The retro look's pixel: a face is 16 of them a side.
constexpr qreal kPixel = kSize / 16;

// One face in its own coordinates. TileAtlas::Paint moves the painter to the right cell first, so
// the functions below need not know where in the atlas they draw.
const QRectF kWhole(0, 0, kSize, kSize);

// Fills the whole face, then lays a light L along the top and left and a dark one along the bottom
// and right. The two meet on the diagonals of the top right and bottom left corners, and the
// middle keeps the face colour.
void PaintBevel(QPainter& p, const QColor& face, const QColor& lit, const QColor& shade,
                qreal bevel) {
    p.fillRect(kWhole, face);
    p.setPen(Qt::NoPen);
    p.setBrush(lit);
    p.drawPolygon(QPolygonF({{0, 0},
                             {kSize, 0},
                             {kSize - bevel, bevel},
                             {bevel, bevel},
                             {bevel, kSize - bevel},
                             {0, kSize}}));
    p.setBrush(shade);
    p.drawPolygon(QPolygonF({{kSize, kSize},
                             {0, kSize},
                             {bevel, kSize - bevel},
                             {kSize - bevel, kSize - bevel},
                             {kSize - bevel, bevel},
                             {kSize, 0}}));
}

// A flat card with a lip below it, on the uncovered colour so the face stays opaque.
void PaintFlatCover(QPainter& p, const TileLook& look) {
    // Fills the corners that the rounded card leaves bare.
    p.fillRect(kWhole, look.open);
    const qreal inset = kSize * 0.04;
    const qreal radius = kSize * 0.14;
    const QRectF card = kWhole.adjusted(inset, inset, -inset, -inset);
    p.setPen(Qt::NoPen);
    p.setBrush(look.coverShadow);
    p.drawRoundedRect(card, radius, radius);
    p.setBrush(look.cover);
    // The cover stops 0.07 of the face short of the shadow card beneath it, about 9 pixels of 128,
    // and that strip is the lip.
    p.drawRoundedRect(card.adjusted(0, 0, 0, -kSize * 0.07), radius, radius);
    p.setPen(QPen(look.coverLight, kSize * 0.035));
    // The highlight starts and ends one corner radius in, to stay on the straight part of the top
    // edge.
    p.drawLine(QPointF(card.left() + radius, card.top() + kSize * 0.04),
               QPointF(card.right() - radius, card.top() + kSize * 0.04));
}

// A soft, lit pebble, light from above fading into its shade, set in its own shade so a field of
// covers reads as one surface.
void PaintRoundedCover(QPainter& p, const TileLook& look) {
    // darker(115) divides the brightness by 1.15, which sets the surround a little below the
    // pebble's own shade.
    p.fillRect(kWhole, look.coverShadow.darker(115));
    const qreal inset = kSize * 0.045;
    const qreal radius = kSize * 0.24;
    const QRectF pebble = kWhole.adjusted(inset, inset, -inset, -inset);
    // Both ends share the same x, so the light changes from top to bottom only.
    QLinearGradient light(pebble.topLeft(), pebble.bottomLeft());
    light.setColorAt(0.0, look.coverLight);
    light.setColorAt(0.45, look.cover);
    light.setColorAt(1.0, look.coverShadow);
    p.setPen(QPen(look.coverShadow, kSize * 0.03));
    p.setBrush(light);
    p.drawRoundedRect(pebble, radius, radius);
    QColor shine = look.coverLight;
    // Replaces the alpha of a copy, so the pebble's gradient shows through the shine.
    shine.setAlphaF(0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QRectF(kSize * 0.2, kSize * 0.14, kSize * 0.34, kSize * 0.14));
}

void PaintCovered(QPainter& p, const TileLook& look) {
    switch (look.shape) {
        case TileShape::Bevel:
            PaintBevel(p, look.cover, look.coverLight, look.coverShadow, kBevel);
            break;
        case TileShape::Pixel:
            // Two whole pixels, 16 on a face of 128, rather than kBevel's 14.08, keep the edge on
            // the retro grid.
            PaintBevel(p, look.cover, look.coverLight, look.coverShadow, 2 * kPixel);
            break;
        case TileShape::Flat:
            PaintFlatCover(p, look);
            break;
        case TileShape::Rounded:
            PaintRoundedCover(p, look);
            break;
    }
}

// The fill is passed separately from the look because the mine that was hit is drawn on its own
// colour.
void PaintOpen(QPainter& p, const TileLook& look, const QColor& fill) {
    p.fillRect(kWhole, fill);
    switch (look.shape) {
        case TileShape::Rounded: {
            p.setPen(QPen(look.openLine, kSize * 0.04));
            p.setBrush(Qt::NoBrush);
            const qreal inset = kSize * 0.045;
            p.drawRoundedRect(kWhole.adjusted(inset, inset, -inset, -inset), kSize * 0.24,
                              kSize * 0.24);
            break;
        }
        case TileShape::Pixel:
            // The old grid: one pixel along the top and left edges.
            p.fillRect(QRectF(0, 0, kSize, kPixel), look.openLine);
            p.fillRect(QRectF(0, 0, kPixel, kSize), look.openLine);
            break;
        default:
            p.setPen(QPen(look.openLine, kSize * 0.04));
            p.setBrush(Qt::NoBrush);
            // The pen is centred on the face's edge and the clip set in Paint cuts off its outer
            // half, so about 2.5 of its 5 pixels remain on each side.
            p.drawRect(kWhole);
            break;
    }
}

// Glyphs of five by seven pixels, a row a string, for the retro look.
constexpr const char* kPixelGlyphs[][7] = {
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"},  // 2
    {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."},  // ?
};

// Each glyph pixel is a pixel and a half of the face, centred.
void PaintPixelGlyph(QPainter& p, int glyph, const QColor& colour) {
    // On a face of 128 a cell is 12 pixels and the glyph 60 by 84, which puts its corner at (34,
    // 22).
    const qreal cell = kPixel * 1.5;
    const QPointF origin((kSize - 5 * cell) / 2, (kSize - 7 * cell) / 2);
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The glyph index is not checked here; callers must pass 0 to 8.
            if (kPixelGlyphs[glyph][row][col] != '#') continue;
            // Each lit pixel is doubled to the right, as a bold bitmap font thickens its strokes.
            p.fillRect(QRectF(origin.x() + col * cell, origin.y() + row * cell, cell * 1.6, cell),
                       colour);
        }
    }
}

// The digits 1 to 8 take rows 0 to 7 of the table, so the question mark follows at 8.
constexpr int kQuestionGlyph = 8;

void PaintText(QPainter& p, const QString& text, const QColor& colour, qreal scale) {
    QFont font(QStringLiteral("Noto Sans"));
    // A size in pixels rather than points keeps the text the same whatever the screen's density. A
    // scale of 0.72 gives 92 on a face of 128.
    font.setPixelSize(static_cast<int>(kSize * scale));
    font.setWeight(QFont::Black);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(kWhole, Qt::AlignCenter, text);
}

void PaintNumber(QPainter& p, const TileLook& look, int number, const QColor& colour) {
    if (look.shape == TileShape::Pixel) {
        // The table starts at the digit 1, hence the shift by one.
        PaintPixelGlyph(p, number - 1, colour);
        return;
    }
    PaintText(p, QString::number(number), colour, 0.72);
}

void PaintQuestion(QPainter& p, const TileLook& look) {
    if (look.shape == TileShape::Pixel) {
        PaintPixelGlyph(p, kQuestionGlyph, look.mine);
        return;
    }
    PaintText(p, QStringLiteral("?"), look.mine, 0.66);
}

void PaintRoundMine(QPainter& p, const TileLook& look) {
    const QPointF centre(kSize / 2, kSize / 2);
    const qreal radius = kSize * 0.24;
    p.setPen(QPen(look.mine, kSize * 0.07, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal angle = M_PI / 4 * i;
        // Four lines through the centre give eight spikes. With the round cap they reach about
        // 0.395 of the face from the middle, so they stay inside it.
        const QPointF arm(std::cos(angle) * kSize * 0.36, std::sin(angle) * kSize * 0.36);
        p.drawLine(centre - arm, centre + arm);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(look.mine);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(look.mineShine);
    p.drawEllipse(centre - QPointF(radius * 0.38, radius * 0.38), radius * 0.26, radius * 0.26);
}

// The same mine in square pixels: a plus of spikes, a round body and a shine.
void PaintPixelMine(QPainter& p, const TileLook& look) {
    const auto px = [&](qreal x, qreal y, qreal w, qreal h, const QColor& c) {
        p.fillRect(QRectF(x * kPixel, y * kPixel, w * kPixel, h * kPixel), c);
    };
    // Sixteen pixels have no middle one, so a bar one pixel thick starts at 7.5 to be centred.
    px(7.5, 2, 1, 12, look.mine);
    px(2, 7.5, 12, 1, look.mine);
    px(4, 4, 1, 1, look.mine);
    px(11, 4, 1, 1, look.mine);
    px(4, 11, 1, 1, look.mine);
    px(11, 11, 1, 1, look.mine);
    px(5, 4, 6, 8, look.mine);
    px(4, 5, 8, 6, look.mine);
    px(6, 6, 2, 2, look.mineShine);
}

// A carved pumpkin: three lobes, a stem, and eyes and a grin lit from within.
void PaintPumpkin(QPainter& p, const TileLook& look) {
    p.setPen(QPen(look.mine.darker(170), kSize * 0.025));
    p.setBrush(look.mine);
    const qreal top = kSize * 0.28;
    const qreal h = kSize * 0.56;
    p.drawEllipse(QRectF(kSize * 0.14, top, kSize * 0.38, h));
    p.drawEllipse(QRectF(kSize * 0.48, top, kSize * 0.38, h));
    // The middle lobe is drawn last and slightly taller, so its outline stays whole over the side
    // lobes.
    p.drawEllipse(QRectF(kSize * 0.3, top - kSize * 0.01, kSize * 0.4, h + kSize * 0.02));
    p.setPen(Qt::NoPen);
    p.setBrush(look.flag);
    p.drawRoundedRect(QRectF(kSize * 0.46, kSize * 0.14, kSize * 0.09, kSize * 0.16), 3, 3);
    p.setBrush(look.mineShine);
    p.drawPolygon(QPolygonF(
        {{kSize * 0.3, kSize * 0.5}, {kSize * 0.42, kSize * 0.5}, {kSize * 0.36, kSize * 0.4}}));
    p.drawPolygon(QPolygonF(
        {{kSize * 0.58, kSize * 0.5}, {kSize * 0.7, kSize * 0.5}, {kSize * 0.64, kSize * 0.4}}));
    // The grin's top edge is flat at 0.6. Its lower edge goes back up to 0.66 twice between the
    // three points, which leaves two teeth.
    p.drawPolygon(QPolygonF({{kSize * 0.28, kSize * 0.6},
                             {kSize * 0.72, kSize * 0.6},
                             {kSize * 0.64, kSize * 0.72},
                             {kSize * 0.56, kSize * 0.66},
                             {kSize * 0.5, kSize * 0.74},
                             {kSize * 0.44, kSize * 0.66},
                             {kSize * 0.36, kSize * 0.72}}));
}

void PaintMine(QPainter& p, const TileLook& look) {
    // Tested before the shape, so a palette with the Halloween smileys gets pumpkins even when its
    // tiles are in pixels.
    if (look.pumpkins) {
        PaintPumpkin(p, look);
    } else if (look.shape == TileShape::Pixel) {
        PaintPixelMine(p, look);
    } else {
        PaintRoundMine(p, look);
    }
}

void PaintFlag(QPainter& p, const TileLook& look) {
    p.setPen(Qt::NoPen);
    if (look.shape == TileShape::Pixel) {
        p.fillRect(QRectF(4 * kPixel, 12 * kPixel, 8 * kPixel, 1 * kPixel), look.mine);
        p.fillRect(QRectF(6 * kPixel, 11 * kPixel, 4 * kPixel, 1 * kPixel), look.mine);
        p.fillRect(QRectF(8 * kPixel, 3 * kPixel, 1 * kPixel, 8 * kPixel), look.mine);
        for (int row = 0; row < 5; ++row) {
            // The widths go 2, 4, 6, 4, 2. Every row ends at x 8, where the pole begins, so the
            // cloth is a triangle pointing left.
            const int width = row < 3 ? 2 + row * 2 : 2 + (4 - row) * 2;
            p.fillRect(QRectF((8 - width) * kPixel, (3 + row) * kPixel, width * kPixel, kPixel),
                       look.flag);
        }
        return;
    }
    p.setBrush(look.mine);
    p.drawRect(QRectF(kSize * 0.27, kSize * 0.72, kSize * 0.46, kSize * 0.08));
    p.drawRect(QRectF(kSize * 0.36, kSize * 0.65, kSize * 0.28, kSize * 0.08));
    // The parts of the stand overlap a little, so smoothing leaves no gap between pole, step and
    // base.
    p.drawRect(QRectF(kSize * 0.5, kSize * 0.2, kSize * 0.06, kSize * 0.5));
    p.setBrush(look.flag);
    // The cloth's straight side is on the pole's right edge, 0.56, and covers the pole's upper
    // part.
    p.drawPolygon(QPolygonF(
        {{kSize * 0.56, kSize * 0.18}, {kSize * 0.56, kSize * 0.5}, {kSize * 0.22, kSize * 0.34}}));
}

void PaintDot(QPainter& p, const TileLook& look) {
    p.setPen(Qt::NoPen);
    p.setBrush(look.coverShadow);
    p.drawEllipse(QPointF(kSize / 2, kSize / 2), kSize * 0.09, kSize * 0.09);
}

void PaintHint(QPainter& p, const TileLook& look) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look.hint, kSize * 0.09));
    // The ring's radius is 0.3 of the face and its pen 0.09, which leaves plenty of room inside
    // for PaintDot's radius of 0.09 when both are drawn.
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

// Gathers what the painting needs from a palette, with colours already converted to Qt's. Whether
// mines are pumpkins is not a setting of its own but follows from the Halloween smiley set.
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
        .shape = palette.tileShape,
        .pumpkins = palette.smileys == SmileySet::Halloween,
    };
    // Runs over the look's own count, so the palette must have at least that many number colours.
    for (std::size_t i = 0; i < look.numbers.size(); ++i) {
        look.numbers[i] = ToQColor(palette.tileNumbers[i]);
    }
    return look;
}

// The row count is rounded up so that a part-filled last row still gets its space: 14 states in 4
// columns, say, would need (14 + 3) / 4 = 4 rows.
TileAtlas::TileAtlas(const TileLook& look)
    : image_(kColumns * kCell, (kMarkStateCount + kColumns - 1) / kColumns * kCell,
             QImage::Format_RGBA8888_Premultiplied) {
    image_.fill(Qt::transparent);
    // Casting the counter to a MarkState relies on the enumerators running from 0 without gaps.
    for (int i = 0; i < kMarkStateCount; ++i) Paint(static_cast<MarkState>(i), look);
}

// Gives the picture's rectangle in atlas pixels without the gutter around it. Paint places each
// face by it and readers such as ThemeIcon cut the face out by it, so the two cannot disagree.
QRectF TileAtlas::Face(int index) const {
    return QRectF((index % kColumns) * kCell + kGutter, (index / kColumns) * kCell + kGutter,
                  kFacePixels, kFacePixels);
}

void TileAtlas::Paint(MarkState face, const TileLook& look) {
    // A new painter for every face, so the shift, clip, pen and brush of one do not carry over to
    // the next.
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(Face(static_cast<int>(face)).topLeft());
    // The clip is given in the painter's current coordinates, so it has to follow the shift. It
    // keeps wide pens out of the gutter and the neighbouring faces.
    p.setClipRect(QRectF(0, 0, kSize, kSize));
    const int value = static_cast<int>(face);
    // Each case paints from the bottom up: first the cover or the open ground, which fills the
    // face, and then the marks on it.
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
            // Number states use their own value as the digit and value - 1 as the colour's index;
            // 0 leaves the tile blank. A new state above 0 without its own case would end up here
            // and be taken for a number.
            if (value > 0) PaintNumber(p, look, value, look.numbers[value - 1]);
            break;
    }
}

AtlasPainter::AtlasPainter() {
    // With a single thread the atlases are painted one at a time and in the order they were asked
    // for, so the front of the kept list is the one painted longest ago.
    pool_.setMaxThreadCount(1);
}

AtlasPainter::~AtlasPainter() {
    // Jobs use this object's mutex and list, so they must all finish before its members are
    // destroyed.
    pool_.waitForDone();
}

void AtlasPainter::Request(const TileLook& look) {
    {
        QMutexLocker lock(&mutex_);
        if (painting_ && look == wanted_) return;
        // Set before the kept atlases are searched, because Latest finds its atlas by this look.
        wanted_ = look;
        for (const auto& [kept, atlas] : painted_) {
            if (kept == look) {
                // Queued all the same, so a caller hears of every atlas the same way.
                QMetaObject::invokeMethod(this, &AtlasPainter::ready, Qt::QueuedConnection);
                return;
            }
        }
        painting_ = true;
    }
    // Started after the lock is released. The look is captured by value, since the caller's
    // reference may be gone by the time the job runs.
    pool_.start([this, look] {
        // The slow part runs without the lock, so Request and Latest are not held up while an
        // atlas is painted.
        auto atlas = std::make_shared<const TileAtlas>(look);
        QMutexLocker lock(&mutex_);
        // Makes room by dropping the oldest atlas. Whoever still holds its shared pointer keeps it
        // alive.
        if (painted_.size() == kKept) painted_.erase(painted_.begin());
        painted_.emplace_back(look, std::move(atlas));
        // An older request finished after a newer one began: nobody waits for it.
        if (look == wanted_) {
            painting_ = false;
            // This runs on the pool's thread; queuing the call makes the signal go out on the
            // thread this object lives in.
            QMetaObject::invokeMethod(this, &AtlasPainter::ready, Qt::QueuedConnection);
        }
    });
}

// Gives the atlas of the look last asked for, or null while there is none; an atlas of an earlier
// look is not offered in its place.
std::shared_ptr<const TileAtlas> AtlasPainter::Latest() const {
    QMutexLocker lock(&mutex_);
    for (const auto& [kept, atlas] : painted_) {
        if (kept == wanted_) return atlas;
    }
    return nullptr;
}

void AtlasPainter::Wait() {
    // Blocks until the pool has no jobs left. The ready signals of those jobs are queued, so they
    // arrive later, when this object's thread handles its events.
    pool_.waitForDone();
}

}  // namespace sapper::shell
