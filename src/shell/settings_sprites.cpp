// Every icon is painted on the 256-unit square the sprite provider scales.
#include "shell/settings_sprites.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <utility>

#include "presentation/language_manager.h"
#include "shell/qt_colour.h"

namespace sapper::shell {

namespace {

using Colours = PaletteColours;

QPen Outline(const Colours& c, qreal width = 12) {
    return QPen(ToQColor(c.spriteOutline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sixteen points around the centre, alternating between radius 112 and 88, make eight pointed
// teeth.
void Gear(QPainter& p, const Colours& c) {
    QPainterPath gear;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 2; ++i) {
        // Steps of 22.5 degrees: i = 0 gives (240, 128), and i = 4 gives (128, 240), the bottom,
        // as y grows downwards.
        const qreal a = i * std::numbers::pi / kTeeth;
        const qreal r = i % 2 == 0 ? 112 : 88;
        const QPointF at(128 + r * std::cos(a), 128 + r * std::sin(a));
        i == 0 ? gear.moveTo(at) : gear.lineTo(at);
    }
    gear.closeSubpath();
    // A path fills by the odd-even rule by default, so this inner circle becomes a hole that shows
    // what is behind the gear.
    gear.addEllipse(QPointF(128, 128), 36, 36);
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.faceShade));
    p.drawPath(gear);
}

// An open line with its tip at x = 70, pointing left; the round caps and join soften its thick
// ends and corner.
void Back(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{150, 48}, {70, 128}, {150, 208}}));
}

// Points right, the mirror of Back's direction, and is drawn in faceShade, so Outline() does not
// serve here.
void Chevron(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.faceShade), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{100, 56}, {172, 128}, {100, 200}}));
}

void Speaker(QPainter& p, const Colours& c) {
    p.setPen(Outline(c));
    p.setBrush(ToQColor(c.blue));
    p.drawPolygon(QPolygonF({{36, 100}, {84, 100}, {140, 48}, {140, 208}, {84, 156}, {36, 156}}));
    p.setBrush(Qt::NoBrush);
    for (const qreal r : {44.0, 80.0}) {
        // Qt counts arc angles in sixteenths of a degree from three o'clock, so this spans -45 to
        // 45 degrees and opens to the right. Both arcs centre on the cone's edge at x = 140; the
        // larger reaches x = 220.
        p.drawArc(QRectF(140 - r, 128 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

void Music(QPainter& p, const Colours& c) {
    p.setPen(Outline(c));
    p.setBrush(ToQColor(c.go));
    p.drawEllipse(QPointF(78, 190), 36, 28);
    p.drawEllipse(QPointF(186, 166), 36, 28);
    // The stems stand 2 units inside the right edge of their heads (78 + 36 = 114), so stroke and
    // head join without a gap.
    p.drawLine(QPointF(112, 190), QPointF(112, 52));
    p.drawLine(QPointF(220, 166), QPointF(220, 28));
    p.setBrush(ToQColor(c.spriteOutline));
    // The beam's upper corners are the tops of the two stems, 52 and 28; moving a stem means
    // moving these too.
    p.drawPolygon(QPolygonF({{112, 52}, {220, 28}, {220, 64}, {112, 88}}));
}

void Vibration(QPainter& p, const Colours& c) {
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.faceLit));
    p.drawRoundedRect(QRectF(84, 28, 88, 200), 18, 18);
    p.setBrush(ToQColor(c.blue));
    p.drawRect(QRectF(98, 52, 60, 132));
    p.setBrush(Qt::NoBrush);
    // One zigzag mirrored on both sides of the phone: x is 52 or 204, and side * 16 pushes its
    // outer points away from the body, to 36 or 220.
    for (const qreal side : {-1.0, 1.0}) {
        const qreal x = 128 + side * 76;
        p.drawPolyline(
            QPolygonF({{x, 76}, {x + side * 16, 100}, {x, 124}, {x + side * 16, 148}, {x, 172}}));
    }
}

void Question(QPainter& p, const Colours& c) {
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.amber));
    p.drawEllipse(QPointF(128, 128), 108, 108);
    QPainterPath hook;
    hook.moveTo(88, 100);
    // The first curve arches over the top to the right side; the second starts where it ends and
    // bends back to the middle, above the dot.
    hook.cubicTo(88, 48, 170, 48, 170, 96);
    hook.cubicTo(170, 130, 128, 128, 128, 164);
    p.setPen(QPen(ToQColor(c.spriteOutline), 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    // With the 26-unit pen still on, the dot would grow from radius 16 to 29.
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.spriteOutline));
    p.drawEllipse(QPointF(128, 204), 16, 16);
}

void Battery(QPainter& p, const Colours& c) {
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.faceLit));
    p.drawRoundedRect(QRectF(28, 76, 184, 104), 16, 16);
    p.setBrush(ToQColor(c.spriteOutline));
    // Starts at x = 212, exactly the right edge of the body (28 + 184).
    p.drawRoundedRect(QRectF(212, 104, 20, 48), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.go));
    // Bars start at 46, 100 and 154; the last ends at 196, inside the body's edge at 212.
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(46 + i * 54, 94, 42, 68));
}

void Mail(QPainter& p, const Colours& c) {
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.spritePaper));
    p.drawRoundedRect(QRectF(28, 60, 200, 136), 12, 12);
    p.setBrush(Qt::NoBrush);
    // The flap is an open line over the envelope, its fold at the centre x = 128.
    p.drawPolyline(QPolygonF({{32, 68}, {128, 144}, {224, 68}}));
}

void Privacy(QPainter& p, const Colours& c) {
    QPainterPath shield;
    shield.moveTo(128, 24);
    shield.lineTo(216, 60);
    shield.cubicTo(216, 150, 180, 200, 128, 232);
    // Mirrors the right side around x = 128: 216 and 40 both lie 88 away. Closing the path draws
    // the last edge back to the top.
    shield.cubicTo(76, 200, 40, 150, 40, 60);
    shield.closeSubpath();
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.blue));
    p.drawPath(shield);
    p.setPen(QPen(ToQColor(c.spritePaper), 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{88, 128}, {118, 158}, {170, 98}}));
}

void Terms(QPainter& p, const Colours& c) {
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.spritePaper));
    // The cut from (164, 24) to (204, 64) is the page's missing corner.
    p.drawPolygon(QPolygonF({{56, 24}, {164, 24}, {204, 64}, {204, 232}, {56, 232}}));
    p.setPen(QPen(ToQColor(c.faceShade), 12, Qt::SolidLine, Qt::RoundCap));
    // Lines at y = 84, 114, 144, 174 and 204; the last one is shorter, like the end of a
    // paragraph.
    for (int i = 0; i < 5; ++i) {
        const qreal y = 84 + i * 30;
        p.drawLine(QPointF(84, y), QPointF(i == 4 ? 140 : 176, y));
    }
}

// A speech bubble with the language's code in it.
void Badge(QPainter& p, const Colours& c, std::string_view code) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(16, 32, 224, 160), 40, 40);
    bubble.moveTo(72, 188);
    bubble.lineTo(64, 236);
    bubble.lineTo(120, 188);
    p.setPen(Outline(c, 10));
    p.setBrush(ToQColor(c.blue));
    // The tail overlaps the body by 4 units. Merging the two shapes removes the outline between
    // them and the unfilled strip the odd-even rule would leave there.
    p.drawPath(bubble.simplified());
    QFont font(QStringLiteral("Noto Sans"));
    font.setBold(true);
    // "PT_BR" shows its language, "PT".
    const QString letters = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()))
                                .section(QLatin1Char('_'), 0, 0);
    font.setPixelSize(104);
    p.setFont(font);
    p.setPen(ToQColor(c.spritePaper));
    // Centred in the body's rectangle alone, so the tail does not pull the letters down.
    p.drawText(QRectF(16, 32, 224, 160), Qt::AlignCenter, letters);
}

// SpritePainter is a plain function pointer and cannot carry a code, so each language gets its own
// function, with its index fixed at compile time.
template <std::size_t I>
void LanguageBadge(QPainter& p, const Colours& c) {
    Badge(p, c, LanguageManager::kLanguages[I]);
}

// Adds one entry for each index. The key is the whole code, "PT_BR", although its badge shows only
// "PT".
template <std::size_t... I>
void AddBadges(std::map<QString, SpritePainter>& sprites, std::index_sequence<I...>) {
    (sprites.emplace(QString::fromLatin1(LanguageManager::kLanguages[I].data(),
                                         LanguageManager::kLanguages[I].size()),
                     LanguageBadge<I>),
     ...);
}

}  // namespace

// emplace keeps an entry already in the map, so a name used before is not replaced.
void AddSettingsSprites(std::map<QString, SpritePainter>& sprites) {
    const std::pair<const char*, SpritePainter> icons[] = {
        {"settings", Gear}, {"back", Back},           {"chevron", Chevron},   {"sound", Speaker},
        {"music", Music},   {"vibration", Vibration}, {"question", Question}, {"battery", Battery},
        {"mail", Mail},     {"privacy", Privacy},     {"terms", Terms},
    };
    for (const auto& [name, painter] : icons) sprites.emplace(QString::fromLatin1(name), painter);
    // The count comes from kLanguages, so a language added there gets its badge without a change
    // here.
    AddBadges(sprites, std::make_index_sequence<LanguageManager::kLanguages.size()>());
}

}  // namespace sapper::shell
