// Every sprite is drawn on a 256-unit square and scaled to the size QML asks for.
#include "shell/sprite_provider.h"

#include <QPainter>
#include <QPainterPath>
#include <QtDebug>
#include <cmath>
#include <functional>
#include <map>

namespace sapper::shell {

namespace {

constexpr int kDefaultPixels = 256;
constexpr qreal kUnits = 256;

void Face(QPainter& p, const QColor& skin) {
    p.setPen(QPen(QColor(0x3A2A00), 9));
    p.setBrush(skin);
    p.drawEllipse(QPointF(128, 128), 112, 112);
}

void Eyes(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(90, 100), 15, 19);
    p.drawEllipse(QPointF(166, 100), 15, 19);
}

void Mouth(QPainter& p, qreal bend) {
    QPainterPath mouth;
    mouth.moveTo(74, 160);
    mouth.quadTo(128, 160 + bend, 182, 160);
    p.setPen(QPen(Qt::black, 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void Happy(QPainter& p) {
    Face(p, QColor(0xFFD83A));
    Eyes(p);
    Mouth(p, 52);
}

void Worried(QPainter& p) {
    Face(p, QColor(0xFFD83A));
    Eyes(p);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(128, 172), 22, 27);
}

void Sad(QPainter& p) {
    Face(p, QColor(0xFFC23A));
    p.setPen(QPen(Qt::black, 11, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {90.0, 166.0}) {
        p.drawLine(QPointF(x - 16, 84), QPointF(x + 16, 116));
        p.drawLine(QPointF(x + 16, 84), QPointF(x - 16, 116));
    }
    Mouth(p, -44);
}

void Cool(QPainter& p) {
    Face(p, QColor(0xFFD83A));
    p.setPen(QPen(Qt::black, 8));
    p.drawLine(QPointF(30, 96), QPointF(226, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(56, 84, 64, 42), 14, 14);
    p.drawRoundedRect(QRectF(136, 84, 64, 42), 14, 14);
    Mouth(p, 44);
}

void Flag(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(64, 196, 128, 22));
    p.drawRect(QRectF(92, 176, 72, 22));
    p.drawRect(QRectF(124, 40, 16, 140));
    p.setBrush(QColor(0xFF0000));
    p.drawPolygon(QPolygonF({{140, 34}, {140, 124}, {44, 79}}));
}

void Mine(QPainter& p) {
    const QPointF centre(128, 128);
    p.setPen(QPen(Qt::black, 18, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const qreal angle = M_PI / 4 * i;
        const QPointF arm(std::cos(angle) * 96, std::sin(angle) * 96);
        p.drawLine(centre - arm, centre + arm);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 64, 64);
    p.setBrush(Qt::white);
    p.drawEllipse(centre - QPointF(24, 24), 17, 17);
}

void Play(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1F8A3B));
    p.drawPolygon(QPolygonF({{76, 44}, {76, 212}, {212, 128}}));
}

void Close(QPainter& p) {
    p.setPen(QPen(QColor(0xB0201C), 34, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 64), QPointF(192, 192));
    p.drawLine(QPointF(192, 64), QPointF(64, 192));
}

void Tick(QPainter& p) {
    p.setPen(QPen(QColor(0x1F8A3B), 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{52, 136}, {108, 190}, {206, 72}}));
}

// The new-game button: a small covered board.
void NewGame(QPainter& p) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QRectF cell(40 + c * 60, 40 + r * 60, 56, 56);
            p.fillRect(cell, QColor(0x7D7D7D));
            p.fillRect(cell.adjusted(0, 0, -6, -6), Qt::white);
            p.fillRect(cell.adjusted(6, 6, -6, -6), QColor(0xC0C0C0));
        }
    }
}

void Coin(QPainter& p) {
    p.setPen(QPen(QColor(0x9A6A00), 12));
    p.setBrush(QColor(0xFFC21A));
    p.drawEllipse(QPointF(128, 128), 108, 108);
    p.setPen(QPen(QColor(0xFFE27A), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(128, 128), 76, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC98A00));
    p.drawPolygon(QPolygonF({{128, 78}, {176, 128}, {128, 178}, {80, 128}}));
}

// The hint: a lit bulb.
void Bulb(QPainter& p) {
    p.setPen(QPen(QColor(0x8A6A00), 9));
    p.setBrush(QColor(0xFFE04A));
    QPainterPath glass;
    glass.moveTo(96, 176);
    glass.cubicTo(96, 140, 48, 128, 48, 92);
    glass.arcTo(QRectF(48, 16, 160, 160), 180, -180);
    glass.cubicTo(208, 128, 160, 140, 160, 176);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x5A5A5A));
    p.drawRoundedRect(QRectF(92, 184, 72, 20), 8, 8);
    p.drawRoundedRect(QRectF(100, 210, 56, 18), 8, 8);
    p.setBrush(QColor(0xFFFFFF));
    p.drawEllipse(QPointF(100, 80), 16, 22);
}

void Bullseye(QPainter& p) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 == 0 ? QColor(0xD42A1E) : QColor(Qt::white));
        p.drawEllipse(QPointF(128, 128), 112 - i * 22, 112 - i * 22);
    }
}

// The skip: a fast-forward mark.
void Skip(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A6FDB));
    p.drawPolygon(QPolygonF({{36, 56}, {36, 200}, {128, 128}}));
    p.drawPolygon(QPolygonF({{124, 56}, {124, 200}, {216, 128}}));
}

void Home(QPainter& p) {
    p.setPen(QPen(QColor(0x202020), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xE25A3A));
    p.drawPolygon(QPolygonF({{128, 32}, {228, 124}, {28, 124}}));
    p.setBrush(QColor(0xF2F2F2));
    p.drawRect(QRectF(56, 124, 144, 96));
    p.setBrush(QColor(0x8A5A2A));
    p.drawRect(QRectF(108, 156, 40, 64));
}

void Stats(QPainter& p) {
    p.setPen(QPen(QColor(0x202020), 10));
    const qreal heights[] = {70, 130, 100, 176};
    const QColor colours[] = {QColor(0x2A6FDB), QColor(0x1F8A3B), QColor(0xE2A21A),
                              QColor(0xD42A1E)};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(36 + i * 48, 216 - heights[i], 40, heights[i]));
    }
}

void Heart(QPainter& p) {
    QPainterPath heart;
    heart.moveTo(128, 220);
    heart.cubicTo(20, 150, 20, 40, 88, 40);
    heart.cubicTo(112, 40, 128, 60, 128, 80);
    heart.cubicTo(128, 60, 144, 40, 168, 40);
    heart.cubicTo(236, 40, 236, 150, 128, 220);
    p.setPen(QPen(QColor(0x7A0A0A), 10));
    p.setBrush(QColor(0xE0262E));
    p.drawPath(heart);
}

void Eye(QPainter& p) {
    QPainterPath lid;
    lid.moveTo(20, 128);
    lid.quadTo(128, 20, 236, 128);
    lid.quadTo(128, 236, 20, 128);
    p.setPen(QPen(QColor(0x202020), 10));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A6FDB));
    p.drawEllipse(QPointF(128, 128), 46, 46);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(128, 128), 22, 22);
}

// Light rays from the centre, for behind a win.
void Rays(QPainter& p) {
    const QPointF centre(128, 128);
    QRadialGradient fade(centre, 128);
    fade.setColorAt(0.0, QColor(255, 236, 150, 150));
    fade.setColorAt(1.0, QColor(255, 236, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    constexpr int kRays = 12;
    constexpr qreal kHalfWidth = M_PI / 28;
    for (int i = 0; i < kRays; ++i) {
        const qreal a = 2 * M_PI * i / kRays;
        const QPointF left(std::cos(a - kHalfWidth), std::sin(a - kHalfWidth));
        const QPointF right(std::cos(a + kHalfWidth), std::sin(a + kHalfWidth));
        p.drawPolygon(QPolygonF({centre, centre + left * 181, centre + right * 181}));
    }
}

using Painter = void (*)(QPainter&);

const std::map<QString, Painter>& Sprites() {
    static const std::map<QString, Painter> sprites = {
        {QStringLiteral("smiley_happy"), Happy}, {QStringLiteral("smiley_sad"), Sad},
        {QStringLiteral("smiley_cool"), Cool},   {QStringLiteral("smiley_worried"), Worried},
        {QStringLiteral("flag"), Flag},          {QStringLiteral("mine"), Mine},
        {QStringLiteral("play"), Play},          {QStringLiteral("close"), Close},
        {QStringLiteral("tick"), Tick},          {QStringLiteral("newgame"), NewGame},
        {QStringLiteral("coin"), Coin},          {QStringLiteral("hint"), Bulb},
        {QStringLiteral("bullseye"), Bullseye},  {QStringLiteral("skip"), Skip},
        {QStringLiteral("home"), Home},          {QStringLiteral("stats"), Stats},
        {QStringLiteral("heart"), Heart},        {QStringLiteral("eye"), Eye},
        {QStringLiteral("rays"), Rays},
    };
    return sprites;
}

}  // namespace

SpriteProvider::SpriteProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    const int w = requestedSize.width() > 0 ? requestedSize.width() : kDefaultPixels;
    const int h = requestedSize.height() > 0 ? requestedSize.height() : kDefaultPixels;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size) *size = image.size();
    const auto it = Sprites().find(id);
    if (it == Sprites().end()) {
        qWarning("Unknown sprite \"%s\"", qUtf8Printable(id));
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(w / kUnits, h / kUnits);
    it->second(p);
    return image;
}

}  // namespace sapper::shell
