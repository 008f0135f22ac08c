// Every picture is painted on the 256-unit square the sprite provider scales; the soft ones fade
// to nothing at their edge, so they need no blur.
#include "shell/fx_sprites.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "shell/qt_colour.h"

namespace sapper::shell {

namespace {

using Colours = PaletteColours;

// Ten corners alternate between the two radii, starting at the top. The centre is at y = 136, not
// 128, because a five-pointed star reaches less far down than up: with an outer radius of 118 it
// spans about 18 to 231.
QPainterPath StarPath(qreal outer, qreal inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF at(128 + r * std::cos(a), 136 + r * std::sin(a));
        // The first corner must open the path; a lineTo there would draw an edge from the origin.
        i == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

void Star(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.coinRim), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ToQColor(c.gold));
    p.drawPath(StarPath(118, 50));
    p.setPen(Qt::NoPen);
    QColor shine = ToQColor(c.spritePaper);
    shine.setAlphaF(0.55);
    p.setBrush(shine);
    p.drawPath(StarPath(64, 26));
}

// Solid out to 45 percent of the radius, then fading to nothing at the rim. The radius comes from
// the width alone, so the box should be square.
void Glow(QPainter& p, QColor colour, QRectF box) {
    QRadialGradient glow(box.center(), box.width() / 2);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(0.45, colour);
    // The stops set above hold their own copies of the colour, so clearing the alpha now affects
    // only the outermost one.
    colour.setAlphaF(0.0);
    glow.setColorAt(1.0, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(box);
}

void Snowflake(QPainter& p, const Colours&) {
    Glow(p, QColor(255, 255, 255), QRectF(0, 0, 256, 256));
}

void Fog(QPainter& p, const Colours&) {
    // Unlike Glow there is no solid core: the white thins from the very centre.
    QRadialGradient mist(QPointF(128, 128), 128);
    mist.setColorAt(0.0, QColor(255, 255, 255, 255));
    mist.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(mist);
    p.drawEllipse(QRectF(0, 0, 256, 256));
}

void Firefly(QPainter& p, const Colours&) {
    // The wide, half-clear halo goes first and the small bright core, centred on the same point,
    // over it.
    Glow(p, QColor(255, 243, 160, 150), QRectF(0, 0, 256, 256));
    Glow(p, QColor(255, 250, 220), QRectF(88, 88, 80, 80));
}

// A puff of smoke growing and thinning over its frames.
template <int Frame>
void Smoke(QPainter& p, const Colours& c) {
    constexpr int kFrames = 6;
    // Runs from 0 at the first frame to 1 at the last, hence kFrames - 1; the cast avoids integer
    // division. Over that range the alpha falls from 0.85 to 0.17 and r grows from 50 to 120.
    const qreal t = static_cast<qreal>(Frame) / (kFrames - 1);
    QColor grey = ToQColor(c.tileOpenLine);
    grey.setAlphaF(0.85 * (1.0 - 0.8 * t));
    const qreal r = 50 + 70 * t;
    for (int i = 0; i < 5; ++i) {
        // Five puffs, 72 degrees apart; adding t turns the whole cloud by up to one radian as it
        // grows.
        const qreal a = i * 2 * std::numbers::pi / 5 + t;
        const QPointF at(128 + 0.55 * r * std::cos(a), 128 + 0.55 * r * std::sin(a));
        Glow(p, grey, QRectF(at.x() - r / 1.5, at.y() - r / 1.5, r * 1.33, r * 1.33));
    }
}

}  // namespace

// emplace leaves an entry that is already there, so a painter registered earlier under one of
// these names stays.
void AddFxSprites(std::map<QString, SpritePainter>& sprites) {
    sprites.emplace(QStringLiteral("star"), Star);
    sprites.emplace(QStringLiteral("snowflake"), Snowflake);
    sprites.emplace(QStringLiteral("fog"), Fog);
    sprites.emplace(QStringLiteral("firefly"), Firefly);
    sprites.emplace(QStringLiteral("smoke_0"), Smoke<0>);
    sprites.emplace(QStringLiteral("smoke_1"), Smoke<1>);
    sprites.emplace(QStringLiteral("smoke_2"), Smoke<2>);
    sprites.emplace(QStringLiteral("smoke_3"), Smoke<3>);
    sprites.emplace(QStringLiteral("smoke_4"), Smoke<4>);
    sprites.emplace(QStringLiteral("smoke_5"), Smoke<5>);
}

}  // namespace sapper::shell
