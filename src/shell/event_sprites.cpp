// Every event sprite after the square ones is painted on the device's own width and height.
#include "shell/event_sprites.h"

#include <QPainterPath>
#include <cmath>
#include <map>

#include "shell/qt_colour.h"

namespace sapper::shell {

namespace {

using Colours = PaletteColours;

// Metals and the themes' own colours are the art's, not the game theme's.
const QColor kBronze(0xC9, 0x7B, 0x3F);
const QColor kSilver(0xC8, 0xCE, 0xD6);
const QColor kGold(0xF2, 0xC1, 0x2E);
const QColor kRibbonRed(0xC8, 0x2E, 0x3C);
const QColor kRibbonBlue(0x2E, 0x5B, 0xC8);

// The device's size, with the 256-unit scale the provider set undone.
QSizeF Plain(QPainter& p) {
    // The painter is left in device pixels, so whatever the caller draws afterwards must be
    // measured from the returned size, not in 256-unit coordinates.
    p.resetTransform();
    return QSizeF(p.device()->width(), p.device()->height());
}

// Painted from back to front. The ribbons mirror each other about x = 128 and run down to y = 120,
// while the disc begins at 160 - 82 = 78, so it hides their lower ends.
void Medal(QPainter& p, const Colours& c, const QColor& metal) {
    p.setPen(Qt::NoPen);
    p.setBrush(kRibbonBlue);
    p.drawPolygon(QPolygonF({{70, 10}, {120, 10}, {150, 120}, {100, 120}}));
    p.setBrush(kRibbonRed);
    p.drawPolygon(QPolygonF({{186, 10}, {136, 10}, {106, 120}, {156, 120}}));
    p.setPen(QPen(metal.darker(140), 10));
    p.setBrush(metal);
    p.drawEllipse(QPointF(128, 160), 82, 82);
    p.setPen(QPen(metal.lighter(125), 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(128, 160), 56, 56);
    // A star struck in the middle.
    QPolygonF star;
    // Ten corners, 36 degrees apart, alternate between radius 40 and 18. Since y grows downwards,
    // -M_PI / 2 points up: i = 0 gives the tip (128, 120) and i = 5 the notch (128, 178).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 18 : 40;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(128 + r * std::cos(a), 160 + r * std::sin(a));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(metal.darker(120));
    p.drawPolygon(star);
    Q_UNUSED(c);
}

// EventSpritePainter is a plain function pointer and can carry no metal with it, so each metal
// needs a function of its own.
void Bronze(QPainter& p, const Colours& c) {
    Medal(p, c, kBronze);
}
void Silver(QPainter& p, const Colours& c) {
    Medal(p, c, kSilver);
}
void GoldMedal(QPainter& p, const Colours& c) {
    Medal(p, c, kGold);
}

// Each shape is outlined over the ones before it. The two crossbars come after the trunk and arms
// because they overlap both: the left one spans x = 60 to 110, between an arm ending at 80 and a
// trunk starting at 104. The ground is last and covers the trunk's foot.
void Cactus(QPainter& p, const Colours& c) {
    const QColor green(0x3E, 0x8E, 0x4A);
    p.setPen(QPen(ToQColor(c.spriteOutline), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawRoundedRect(QRectF(104, 30, 48, 200), 24, 24);
    p.drawRoundedRect(QRectF(40, 90, 40, 90), 20, 20);
    p.drawRoundedRect(QRectF(176, 60, 40, 96), 20, 20);
    p.drawRect(QRectF(60, 150, 50, 30));
    p.drawRect(QRectF(146, 126, 50, 30));
    p.setBrush(QColor(0xD9, 0x9A, 0x52));
    p.drawRect(QRectF(20, 224, 216, 22));
}

void Shamrock(QPainter& p, const Colours& c) {
    const QColor green(0x2E, 0xA0, 0x4E);
    p.setPen(QPen(ToQColor(c.spriteOutline), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    const QPointF leaves[] = {{128, 72}, {76, 140}, {180, 140}};
    // Each leaf is two circles of radius 34 with centres 44 apart, so they overlap by 24 units and
    // read as one lobed leaf.
    for (const QPointF& at : leaves) {
        p.drawEllipse(at + QPointF(-22, 0), 34, 34);
        p.drawEllipse(at + QPointF(22, 0), 34, 34);
    }
    // QPainter fills even an open path, so without clearing the brush the curved stem would get a
    // green area between its ends.
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(128, 130);
    stem.quadTo(140, 200, 110, 240);
    p.drawPath(stem);
}

void Flower(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 8));
    p.setBrush(QColor(0x5C, 0xA8, 0x4A));
    p.drawRoundedRect(QRectF(120, 120, 16, 120), 8, 8);
    p.drawEllipse(QRectF(136, 170, 60, 30));
    p.setBrush(QColor(0xF4, 0x8F, 0xB1));
    // Six petals, 60 degrees apart, sit 44 units from (128, 96); the first is centred at (172,
    // 96). Their inner edges come within 44 - 30 = 14 units of the middle, which the centre disc
    // of radius 28 then covers.
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        p.drawEllipse(QPointF(128 + 44 * std::cos(a), 96 + 44 * std::sin(a)), 30, 30);
    }
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(128, 96), 28, 28);
}

// No event: a flag on a hill.
void NoEventIcon(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ToQColor(c.faceShade));
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this is the
    // upper half of the ellipse. The hill runs from y = 170 to 240, and the pole's foot at 176
    // stands just inside it.
    p.drawChord(QRectF(20, 170, 216, 140), 0, 180 * 16);
    p.drawLine(QPointF(128, 176), QPointF(128, 40));
    p.setBrush(ToQColor(c.flag));
    p.drawPolygon(QPolygonF({{128, 40}, {210, 72}, {128, 104}}));
}

// A cell of the ladder: a rounded tile, its face by state.
void Cell(QPainter& p, const QColor& face, const Colours& c) {
    // The 8-unit pen is centred on the edge, so the outline covers 4 to 252 and stays within the
    // 256-unit square.
    p.setPen(QPen(ToQColor(c.spriteOutline), 8));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 48, 48);
}

void CellLocked(QPainter& p, const Colours& c) {
    Cell(p, ToQColor(c.faceShade), c);
    p.setPen(QPen(ToQColor(c.spriteOutline), 14, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The shackle is drawn before the lock's body. The arc ends at y = 105, half-way down its box,
    // and two straight lines carry it on to 120; the body starts at 116 and hides their round
    // ends.
    p.drawArc(QRectF(90, 60, 76, 90), 0, 180 * 16);
    p.drawLine(QPointF(90, 105), QPointF(90, 120));
    p.drawLine(QPointF(166, 105), QPointF(166, 120));
    p.setPen(QPen(ToQColor(c.spriteOutline), 8));
    p.setBrush(ToQColor(c.gold));
    p.drawRoundedRect(QRectF(74, 116, 108, 86), 14, 14);
}

void CellOpen(QPainter& p, const Colours& c) {
    Cell(p, ToQColor(c.spritePaper), c);
}

void CellComplete(QPainter& p, const Colours& c) {
    Cell(p, ToQColor(c.go), c);
    p.setPen(QPen(ToQColor(c.spritePaper), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({{70, 132}, {112, 176}, {190, 84}}));
}

// The theme's bunting along the top of its page, on the device's aspect.
void Bunting(QPainter& p, const QColor& a, const QColor& b, const Colours& c) {
    const QSizeF size = Plain(p);
    const qreal w = size.width(), h = size.height();
    QPainterPath rope;
    rope.moveTo(0, h * 0.18);
    // The rope is pinned at 0.18 of the height and its control point lies at 0.5, so its middle
    // hangs at 0.25 * 0.18 + 0.5 * 0.5 + 0.25 * 0.18 = 0.34 of the height.
    rope.quadTo(w / 2, h * 0.5, w, h * 0.18);
    p.setPen(QPen(ToQColor(c.spriteOutline), h * 0.03));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rope);
    const int flags = 11;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < flags; ++i) {
        // Each flag takes the middle eight tenths of its eleventh of the rope, which leaves gaps
        // between neighbours. The last one ends at 10.9 / 11, so the fractions stay within the 0
        // to 1 that pointAtPercent accepts.
        const qreal t0 = (i + 0.1) / flags, t1 = (i + 0.9) / flags, tm = (i + 0.5) / flags;
        const QPointF l = rope.pointAtPercent(t0), r = rope.pointAtPercent(t1);
        // The tip hangs below the rope itself, so flags follow its sag: the middle one reaches
        // 0.34 + 0.42 = 0.76 of the height.
        const QPointF m = rope.pointAtPercent(tm) + QPointF(0, h * 0.42);
        p.setBrush(i % 2 ? a : b);
        p.drawPolygon(QPolygonF({l, r, m}));
    }
}

void TopWildWest(QPainter& p, const Colours& c) {
    Bunting(p, QColor(0xB8, 0x4A, 0x22), QColor(0xF2, 0xD0, 0x8A), c);
}
void TopIreland(QPainter& p, const Colours& c) {
    Bunting(p, QColor(0x1E, 0x8A, 0x44), QColor(0xF7, 0x9A, 0x2E), c);
}
void TopSpring(QPainter& p, const Colours& c) {
    Bunting(p, QColor(0xF4, 0x8F, 0xB1), QColor(0xA8, 0xD8, 0x6A), c);
}

// Rolling ground along the bottom of the page: a far and a near line of hills.
void Hills(QPainter& p, const QColor& far, const QColor& near) {
    const QSizeF size = Plain(p);
    const qreal w = size.width(), h = size.height();
    p.setPen(Qt::NoPen);
    // The far line goes first so that the near one can cover its lower part. Both paths run
    // through the bottom corners, which makes the fill reach the page's lower edge.
    QPainterPath back;
    back.moveTo(0, h);
    back.lineTo(0, h * 0.45);
    back.cubicTo(w * 0.25, h * 0.1, w * 0.45, h * 0.6, w * 0.7, h * 0.3);
    // Keeps the slope at the join: the control points on either side of (0.7, 0.3) give -0.3 /
    // 0.25 and -0.18 / 0.15, both -1.2. Moving only one of them puts a kink in the ridge.
    back.cubicTo(w * 0.85, h * 0.12, w * 0.95, h * 0.3, w, h * 0.35);
    back.lineTo(w, h);
    p.setBrush(far);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(0, h);
    front.lineTo(0, h * 0.75);
    front.cubicTo(w * 0.3, h * 0.45, w * 0.6, h * 0.95, w, h * 0.6);
    front.lineTo(w, h);
    p.setBrush(near);
    p.drawPath(front);
}

void BottomWildWest(QPainter& p, const Colours&) {
    Hills(p, QColor(0xD9, 0x8E, 0x4E), QColor(0xB0, 0x62, 0x2E));
}
void BottomIreland(QPainter& p, const Colours&) {
    Hills(p, QColor(0x5F, 0xB8, 0x6A), QColor(0x2F, 0x8A, 0x46));
}
void BottomSpring(QPainter& p, const Colours&) {
    Hills(p, QColor(0xB6, 0xE0, 0x8A), QColor(0x7C, 0xC2, 0x5A));
}

// A soft sun high on the page.
void Background(QPainter& p, const QColor& glow) {
    const QSizeF size = Plain(p);
    // Placed by fractions of the device: on 1000 by 2000 pixels the centre is (800, 300) and the
    // fade's radius 600.
    const QPointF centre(size.width() * 0.8, size.height() * 0.15);
    QRadialGradient fade(centre, size.width() * 0.6);
    fade.setColorAt(0.0, glow);
    // The outer stop keeps the glow's own colour and drops only its alpha.
    QColor clear = glow;
    clear.setAlpha(0);
    fade.setColorAt(1.0, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    // Past the radius the gradient goes on with its last, clear stop, so filling the whole page
    // shows no edge.
    p.drawRect(QRectF(QPointF(0, 0), size));
}

void BgWildWest(QPainter& p, const Colours&) {
    Background(p, QColor(0xFF, 0xE0, 0x9A));
}
void BgIreland(QPainter& p, const Colours&) {
    Background(p, QColor(0xE8, 0xF7, 0xE0));
}
void BgSpring(QPainter& p, const Colours&) {
    Background(p, QColor(0xFF, 0xF6, 0xC8));
}

// A progress ring: a faint track and the arc of its fill, clockwise from the top.
void Ring(QPainter& p, const Colours& c, int percent) {
    const QRectF box(24, 24, 208, 208);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ToQColor(c.faceShade), 22));
    p.drawEllipse(box);
    p.setPen(QPen(ToQColor(c.go), 22, Qt::SolidLine, Qt::RoundCap));
    // The start is the top, and a negative span runs clockwise. Multiplying before dividing keeps
    // the integer arithmetic fine enough: 48 percent gives -276480 / 100 = -2764 sixteenths, about
    // 173 degrees, and 100 gives the full -5760.
    p.drawArc(box, 90 * 16, -percent * 360 * 16 / 100);
}

// Binds the percentage at compile time, because the function pointer handed out has no room for an
// argument of its own.
template <int Percent>
void RingOf(QPainter& p, const Colours& c) {
    Ring(p, c, Percent);
}

// Expands the index sequence into one RingOf instance per index, so element i of the array paints
// i percent.
template <std::size_t... I>
std::array<EventSpritePainter, sizeof...(I)> MakeRings(std::index_sequence<I...>) {
    return {&RingOf<static_cast<int>(I)>...};
}

// The table is built on the first call and kept. Names must match exactly, case included, and the
// medals are listed under two names each with the same painter.
const std::map<QString, EventSpritePainter>& Named() {
    static const std::map<QString, EventSpritePainter> sprites = {
        {QStringLiteral("medalBronze"), Bronze},
        {QStringLiteral("medalSilver"), Silver},
        {QStringLiteral("medalGold"), GoldMedal},
        {QStringLiteral("medalBronzeSprite"), Bronze},
        {QStringLiteral("medalSilverSprite"), Silver},
        {QStringLiteral("medalGoldSprite"), GoldMedal},
        {QStringLiteral("event_icon_wildwest"), Cactus},
        {QStringLiteral("event_icon_ireland"), Shamrock},
        {QStringLiteral("event_icon_spring"), Flower},
        {QStringLiteral("event_icon_none"), NoEventIcon},
        {QStringLiteral("eventLocked"), CellLocked},
        {QStringLiteral("eventInProgress"), CellOpen},
        {QStringLiteral("eventComplete"), CellComplete},
        {QStringLiteral("event_top_wildwest"), TopWildWest},
        {QStringLiteral("event_top_ireland"), TopIreland},
        {QStringLiteral("event_top_spring"), TopSpring},
        {QStringLiteral("event_bottom_wildwest"), BottomWildWest},
        {QStringLiteral("event_bottom_ireland"), BottomIreland},
        {QStringLiteral("event_bottom_spring"), BottomSpring},
        {QStringLiteral("event_bg_wildwest"), BgWildWest},
        {QStringLiteral("event_bg_ireland"), BgIreland},
        {QStringLiteral("event_bg_spring"), BgSpring},
    };
    return sprites;
}

}  // namespace

// Ring names are parsed and the others looked up in Named. A name with the ring prefix never falls
// through to the table, even when its number is unusable.
EventSpritePainter FindEventSprite(const QString& name) {
    // 101 entries, because both 0 and 100 percent are valid fills.
    static const auto rings = MakeRings(std::make_index_sequence<101>());
    static const QString ringPrefix = QStringLiteral("event_ring_");
    if (name.startsWith(ringPrefix)) {
        bool ok = false;
        const int percent = name.mid(ringPrefix.size()).toInt(&ok);
        // The range is checked before the cast to an index. "event_ring_48" picks entry 48, while
        // "event_ring_101" and a bare "event_ring_" give null, the latter because toInt fails on
        // empty text.
        return ok && percent >= 0 && percent <= 100 ? rings[static_cast<std::size_t>(percent)]
                                                    : nullptr;
    }
    const auto it = Named().find(name);
    return it == Named().end() ? nullptr : it->second;
}

}  // namespace sapper::shell
