// Every sprite is drawn on a 256-unit square and scaled to the size QML asks for.
#include "shell/sprite_provider.h"

#include <QPainter>
#include <QPainterPath>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "presentation/theme_catalogue.h"
#include "shell/event_sprites.h"
#include "shell/fx_sprites.h"
#include "shell/qt_colour.h"
#include "shell/settings_sprites.h"
#include "shell/tile_atlas.h"

namespace sapper::shell {

namespace {

using Colours = PaletteColours;

// Stands in for a requested width or height of zero or less, each side on its own.
constexpr int kDefaultPixels = 256;
// Large decorative sprites (the win's rays) are soft: painted no larger, and scaled up.
constexpr int kMaxPixels = 1024;
// requestImage scales its painter by the pixel size over this, so the sprite painters work in
// coordinates from 0 to 256 whatever size is asked for.
constexpr qreal kUnits = 256;

// A pixel of the retro faces: the 256-unit square is 16 of them a side.
constexpr qreal kPixel = 16;

// Draws the bare head: the palette's smiley set picks the shape and the caller passes the skin,
// which is how Sad gets its own colour. The pen and brush set here stay on the painter, so
// whatever is drawn next has to set its own, or use fillRect, which ignores both.
void Face(QPainter& p, const Colours& c, const Color& skin) {
    switch (c.smileys) {
        case SmileySet::Modern:
            // A pen straddles its outline, so radius 112 with a pen of 9 reaches 116.5 from the
            // centre and still fits within 128.
            p.setPen(QPen(ToQColor(c.smileyRim), 9));
            p.setBrush(ToQColor(skin));
            p.drawEllipse(QPointF(128, 128), 112, 112);
            break;
        case SmileySet::Halloween: {
            // Three lobes of a pumpkin under a curled stem.
            p.setPen(QPen(ToQColor(c.smileyRim), 8));
            p.setBrush(ToQColor(skin));
            p.drawEllipse(QRectF(14, 46, 130, 196));
            p.drawEllipse(QRectF(112, 46, 130, 196));
            // The middle lobe goes last so that its whole rim shows; the side lobes overlap each
            // other beneath it from x 112 to 144.
            p.drawEllipse(QRectF(62, 40, 132, 208));
            p.setPen(Qt::NoPen);
            p.setBrush(ToQColor(c.flag));
            // The stem runs from y 8 to 50 and the middle lobe starts at 40, so drawing it last
            // hides the rim where the two join.
            p.drawRoundedRect(QRectF(116, 8, 26, 42), 8, 8);
            break;
        }
        case SmileySet::Retro: {
            // A circle of square pixels: the rim's rows, and the skin's one pixel inside them.
            const int rim[] = {6, 10, 12, 14, 14, 16, 16, 16, 16, 16, 16, 14, 14, 12, 10, 6};
            // Each entry is a row's width in pixels. The widths are even, so a centred row still
            // lands on the pixel grid, and a 0 paints nothing, which leaves the top and bottom
            // rows all rim.
            const int fill[] = {0, 6, 10, 12, 12, 14, 14, 14, 14, 14, 14, 12, 12, 10, 6, 0};
            // A little taller than a pixel, and the skin after the whole rim, so scaled rows
            // leave no seam.
            const auto bands = [&](const int(&pixels)[16], const Color& colour) {
                for (int row = 0; row < 16; ++row) {
                    // For example, the rim's first row is 6 pixels, or 96 units, and starts at
                    // (256 - 96) / 2 = 80, five whole pixels in.
                    const qreal width = pixels[row] * kPixel;
                    p.fillRect(QRectF((256 - width) / 2, row * kPixel, width, kPixel + 1),
                               ToQColor(colour));
                }
            };
            bands(rim, c.smileyRim);
            bands(fill, skin);
            break;
        }
    }
}

void Eyes(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.spriteInk));
    // The eyes sit 38 units either side of the middle at 128. Sad puts its crosses at the same two
    // places.
    for (const qreal x : {90.0, 166.0}) {
        switch (c.smileys) {
            case SmileySet::Modern:
                p.drawEllipse(QPointF(x, 100), 15, 19);
                break;
            case SmileySet::Halloween:
                p.drawPolygon(QPolygonF({{x - 24, 118}, {x + 24, 118}, {x, 78}}));
                break;
            case SmileySet::Retro:
                p.fillRect(QRectF(x - kPixel, 80, 2 * kPixel, 2 * kPixel), ToQColor(c.spriteInk));
                break;
        }
    }
}

// A positive bend smiles and a negative one frowns. The retro and Halloween mouths look at the
// sign alone; the size of the bend matters just to the modern curve.
void Mouth(QPainter& p, const Colours& c, qreal bend) {
    if (c.smileys == SmileySet::Retro) {
        // The curve in square steps: the corners a pixel above or below the middle.
        const qreal lift = bend > 0 ? -kPixel : kPixel;
        // A smile puts the corners at y 144, a frown at 176, against a middle bar at 160. The
        // three pieces touch at x 96 and 160, so they read as one stepped line.
        p.fillRect(QRectF(80, 160 + lift, kPixel, kPixel), ToQColor(c.spriteInk));
        p.fillRect(QRectF(160, 160 + lift, kPixel, kPixel), ToQColor(c.spriteInk));
        p.fillRect(QRectF(96, 160, 64, kPixel), ToQColor(c.spriteInk));
        return;
    }
    if (c.smileys == SmileySet::Halloween) {
        // A carved grin with two teeth, turned down when sad.
        const qreal y = bend > 0 ? 150 : 196;
        // The dip runs from the flat edge to the points. Happy has its flat edge at 150, points at
        // 200 and notches at 180; sad has the flat edge at the bottom, 196, with points rising to
        // 160. The factor 0.6 is what cuts the notches.
        const qreal dip = bend > 0 ? 50 : -36;
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(c.spriteInk));
        p.drawPolygon(QPolygonF({{60, y},
                                 {196, y},
                                 {170, y + dip},
                                 {150, y + dip * 0.6},
                                 {128, y + dip},
                                 {106, y + dip * 0.6},
                                 {86, y + dip}}));
        return;
    }
    QPainterPath mouth;
    mouth.moveTo(74, 160);
    // A quadratic curve reaches half way to its control point, so a bend of 52 lowers the middle
    // of the mouth by 26, to y 186.
    mouth.quadTo(128, 160 + bend, 182, 160);
    p.setPen(QPen(ToQColor(c.spriteInk), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

void Happy(QPainter& p, const Colours& c) {
    Face(p, c, c.smileySkin);
    Eyes(p, c);
    Mouth(p, c, 52);
}

void Worried(QPainter& p, const Colours& c) {
    Face(p, c, c.smileySkin);
    Eyes(p, c);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.spriteInk));
    // An open oval replaces Mouth here, the same one for all three smiley sets.
    p.drawEllipse(QPointF(128, 172), 22, 27);
}

void Sad(QPainter& p, const Colours& c) {
    Face(p, c, c.smileySadSkin);
    p.setPen(QPen(ToQColor(c.spriteInk), 11, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {90.0, 166.0}) {
        // Crosses of 32 units take the place of Eyes, so the eyes of a sad face do not vary with
        // the smiley set.
        p.drawLine(QPointF(x - 16, 84), QPointF(x + 16, 116));
        p.drawLine(QPointF(x + 16, 84), QPointF(x - 16, 116));
    }
    Mouth(p, c, -44);
}

void Cool(QPainter& p, const Colours& c) {
    Face(p, c, c.smileySkin);
    p.setPen(QPen(ToQColor(c.spriteInk), 8));
    // The bar runs past both lenses and also bridges the 16-unit gap between them, from x 120 to
    // 136.
    p.drawLine(QPointF(30, 96), QPointF(226, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.spriteInk));
    // The lenses need the pen off, or the bar's 8-unit pen would thicken them by 4 on each side.
    p.drawRoundedRect(QRectF(56, 84, 64, 42), 14, 14);
    p.drawRoundedRect(QRectF(136, 84, 64, 42), 14, 14);
    Mouth(p, c, 44);
}

void Flag(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.spriteOutline));
    p.drawRect(QRectF(64, 196, 128, 22));
    // Each part of the stand overlaps the next, the step reaching 2 units into the base and the
    // pole 4 into the step, so that smoothed edges leave no gap between them.
    p.drawRect(QRectF(92, 176, 72, 22));
    p.drawRect(QRectF(124, 40, 16, 140));
    p.setBrush(ToQColor(c.flag));
    // The cloth's straight side lies on the pole's right edge, x 140, so the cloth must come after
    // the pole to cover it.
    p.drawPolygon(QPolygonF({{140, 34}, {140, 124}, {44, 79}}));
}

void Mine(QPainter& p, const Colours& c) {
    const QPointF centre(128, 128);
    p.setPen(QPen(ToQColor(c.spriteOutline), 18, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        // Four full lines through the centre, 45 degrees apart, make eight spikes. For i = 1 the
        // arm is about (68, 68), so the line runs from (60, 60) to (196, 196).
        const qreal angle = M_PI / 4 * i;
        const QPointF arm(std::cos(angle) * 96, std::sin(angle) * 96);
        p.drawLine(centre - arm, centre + arm);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.spriteOutline));
    // The body is painted over the spikes and hides where they cross.
    p.drawEllipse(centre, 64, 64);
    p.setBrush(ToQColor(c.spritePaper));
    // The shine goes on last, up and to the left of the centre, at (104, 104).
    p.drawEllipse(centre - QPointF(24, 24), 17, 17);
}

// The icon of Halloween's mines.
void Pumpkin(QPainter& p, const Colours& c) {
    // The face functions choose their shapes by the palette's smiley set, so a copy with that one
    // field changed gives a pumpkin under any theme, still in the colours of the palette passed
    // in.
    Colours pumpkin = c;
    pumpkin.smileys = SmileySet::Halloween;
    Face(p, pumpkin, c.smileySkin);
    Eyes(p, pumpkin);
    Mouth(p, pumpkin, 40);
}

// The retro mine in square pixels.
void RetroMine(QPainter& p, const Colours& c) {
    const QColor ink = ToQColor(c.spriteInk);
    // Takes positions and sizes in retro pixels, 0 to 16, rather than units.
    const auto px = [&](qreal x, qreal y, qreal w, qreal h, const QColor& colour) {
        p.fillRect(QRectF(x * kPixel, y * kPixel, w * kPixel, h * kPixel), colour);
    };
    // The middle of a 16-pixel square falls between two pixels, so a bar one pixel thick has to
    // start at 7.5 to be centred.
    px(7.5, 1, 1, 14, ink);
    px(1, 7.5, 14, 1, ink);
    for (const qreal x : {3.0, 12.0}) {
        px(x, 3, 1, 1, ink);
        px(x, 12, 1, 1, ink);
    }
    // Three overlapping rectangles, 8 by 8, 10 by 6 and 6 by 10, build a round body out of steps.
    px(4, 4, 8, 8, ink);
    px(3, 5, 10, 6, ink);
    px(5, 3, 6, 10, ink);
    px(5.5, 5.5, 2, 2, ToQColor(c.spritePaper));
}

// A themed button's faces: raised, and pressed in.
void Button(QPainter& p, const Colours& c, bool pressed) {
    p.setPen(Qt::NoPen);
    // The back slab shows as a lip under the face. Pressing swaps the colours, with the light one
    // behind and the shade on the face.
    p.setBrush(ToQColor(pressed ? c.faceLit : c.faceShade));
    p.drawRoundedRect(QRectF(8, 24, 240, 216), 40, 40);
    p.setBrush(ToQColor(pressed ? c.faceShade : c.face));
    // Raised, the face ends at y 224 and leaves 16 units of the slab below it. Pressed, it moves
    // down by 8 to end at 232 and leaves 8.
    p.drawRoundedRect(QRectF(8, pressed ? 24 : 16, 240, 208), 40, 40);
}

void ButtonUp(QPainter& p, const Colours& c) {
    Button(p, c, false);
}

void ButtonDown(QPainter& p, const Colours& c) {
    Button(p, c, true);
}

void Play(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.go));
    p.drawPolygon(QPolygonF({{76, 44}, {76, 212}, {212, 128}}));
}

// Play's arrow turned to point back.
void Back(QPainter& p, const Colours& c) {
    // The move has to come before the flip: together they send x to 256 - x, so the arrow's tip
    // goes from 212 to 44. The transform is not restored, which holds as long as nothing else is
    // drawn on this painter afterwards.
    p.translate(256, 0);
    p.scale(-1, 1);
    Play(p, c);
}

// A question mark: a hook and its dot.
void Help(QPainter& p, const Colours& c) {
    QPainterPath hook;
    hook.moveTo(84, 92);
    hook.cubicTo(84, 30, 180, 30, 180, 90);
    // The second curve starts where the first ends and comes down to y 172. Its round cap adds 15
    // and the dot's top is at 200, which keeps a gap of 13.
    hook.cubicTo(180, 130, 128, 130, 128, 172);
    p.setPen(QPen(ToQColor(c.blue), 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.blue));
    p.drawEllipse(QPointF(128, 218), 18, 18);
}

void Close(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.stop), 34, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, 64), QPointF(192, 192));
    p.drawLine(QPointF(192, 64), QPointF(64, 192));
}

void Tick(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.go), 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{52, 136}, {108, 190}, {206, 72}}));
}

// The new-game button: a small covered board.
void NewGame(QPainter& p, const Colours& c) {
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells of 56 every 60 units leave gaps of 4, and the board spans 40 to 216, so its
            // margins are equal.
            const QRectF cell(40 + col * 60, 40 + row * 60, 56, 56);
            // The bevel comes from three stacked fills: the light one stops 6 short on the right
            // and bottom, where the shade stays visible, and the face is inset by 6 on every side.
            p.fillRect(cell, ToQColor(c.faceShade));
            p.fillRect(cell.adjusted(0, 0, -6, -6), ToQColor(c.faceLit));
            p.fillRect(cell.adjusted(6, 6, -6, -6), ToQColor(c.face));
        }
    }
}

void Coin(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.coinRim), 12));
    p.setBrush(ToQColor(c.coinFace));
    // Shop draws this same coin at a smaller scale. With its pen the disc reaches 114 from the
    // centre.
    p.drawEllipse(QPointF(128, 128), 108, 108);
    p.setPen(QPen(ToQColor(c.coinRing), 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(128, 128), 76, 76);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.coinMark));
    p.drawPolygon(QPolygonF({{128, 78}, {176, 128}, {128, 178}, {80, 128}}));
}

// The daily bonus's gift: a box in the alert colour with a gold ribbon and bow.
void Gift(QPainter& p, const Colours& c) {
    const QPen outline(ToQColor(c.spriteOutline), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(ToQColor(c.gold));
    // The bow's loops come first so that the lid, from y 76, covers their lower ends.
    p.drawEllipse(QRectF(58, 22, 72, 56));
    p.drawEllipse(QRectF(126, 22, 72, 56));
    p.setBrush(ToQColor(c.alert));
    p.drawRect(QRectF(40, 118, 176, 116));
    p.drawRect(QRectF(26, 76, 204, 48));
    p.setBrush(ToQColor(c.gold));
    // The ribbon starts at the lid's top and ends with the box at y 234. The knot is painted after
    // it, over the point where ribbon and loops meet.
    p.drawRect(QRectF(110, 76, 36, 158));
    p.drawEllipse(QRectF(108, 58, 40, 36));
}

// The hint: a lit bulb.
void Bulb(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.bulbRim), 9));
    p.setBrush(ToQColor(c.bulbGlass));
    QPainterPath glass;
    glass.moveTo(96, 176);
    glass.cubicTo(96, 140, 48, 128, 48, 92);
    // QPainterPath angles are in degrees, counted anticlockwise from the right. Starting at 180
    // and sweeping by -180 goes from the left side over the top to the right; a positive sweep
    // would go round the bottom.
    glass.arcTo(QRectF(48, 16, 160, 160), 180, -180);
    glass.cubicTo(208, 128, 160, 140, 160, 176);
    glass.closeSubpath();
    p.drawPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.bulbBase));
    p.drawRoundedRect(QRectF(92, 184, 72, 20), 8, 8);
    p.drawRoundedRect(QRectF(100, 210, 56, 18), 8, 8);
    p.setBrush(ToQColor(c.spritePaper));
    p.drawEllipse(QPointF(100, 80), 16, 22);
}

void Bullseye(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        // The discs go from large to small, with radii 112, 90, 68, 46 and 24, each covering the
        // middle of the one before. An odd number of them makes the rim and the centre the same
        // colour.
        p.setBrush(ToQColor(i % 2 == 0 ? c.target : c.spritePaper));
        p.drawEllipse(QPointF(128, 128), 112 - i * 22, 112 - i * 22);
    }
}

// The skip: a fast-forward mark.
void Skip(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.blue));
    p.drawPolygon(QPolygonF({{36, 56}, {36, 200}, {128, 128}}));
    // The second triangle starts at x 124, just left of the first one's tip at 128, so the two
    // join.
    p.drawPolygon(QPolygonF({{124, 56}, {124, 200}, {216, 128}}));
}

void Home(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ToQColor(c.roof));
    p.drawPolygon(QPolygonF({{128, 32}, {228, 124}, {28, 124}}));
    p.setBrush(ToQColor(c.wall));
    p.drawRect(QRectF(56, 124, 144, 96));
    p.setBrush(ToQColor(c.door));
    p.drawRect(QRectF(108, 156, 40, 64));
}

void Stats(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 10));
    const qreal heights[] = {70, 130, 100, 176};
    // Pointers into the palette, matched by index to the heights above, so the two arrays must
    // keep the same length.
    const Color* colours[] = {&c.blue, &c.go, &c.amber, &c.target};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(ToQColor(*colours[i]));
        // Y grows downwards, so a bar that stands on y 216 has its top at 216 less its height: the
        // tallest, 176, starts at 40.
        p.drawRect(QRectF(36 + i * 48, 216 - heights[i], 40, heights[i]));
    }
}

// The shop: a shopping bag with a coin on it.
void Shop(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 14, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, unlike the path's arcTo, so 180 * 16 is the upper
    // half of the oval. The handle ends at y 74 and the bag, drawn next, covers its ends.
    p.drawArc(QRectF(84, 24, 88, 100), 0, 180 * 16);
    p.setPen(QPen(ToQColor(c.spriteOutline), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ToQColor(c.roof));
    p.drawPolygon(QPolygonF({{44, 76}, {212, 76}, {228, 232}, {28, 232}}));
    p.save();
    // A point passes through these transforms from the last to the first: the coin's centre moves
    // to the origin, is shrunk there, and lands at (128, 158). Its reach of 114 becomes about 48.
    p.translate(128, 158);
    p.scale(0.42, 0.42);
    p.translate(-128, -128);
    Coin(p, c);
    p.restore();
}

// A locked theme: a padlock.
void Lock(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 26, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The arc ends at y 92, the middle of its rectangle, and the two lines carry it straight down.
    // They stop at 120, behind the body that starts at 112.
    p.drawArc(QRectF(72, 28, 112, 128), 0, 180 * 16);
    p.drawLine(QPointF(72, 92), QPointF(72, 120));
    p.drawLine(QPointF(184, 92), QPointF(184, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.coinFace));
    p.drawRoundedRect(QRectF(40, 112, 176, 128), 22, 22);
    p.setBrush(ToQColor(c.spriteOutline));
    p.drawEllipse(QPointF(128, 162), 18, 18);
    // The slot starts at y 168, inside the hole that ends at 180, so the two make one keyhole.
    p.drawRect(QRectF(120, 168, 16, 40));
}

// More of something: a plus on a round badge.
void Plus(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.go));
    p.drawEllipse(QPointF(128, 128), 112, 112);
    p.setPen(QPen(ToQColor(c.spritePaper), 36, Qt::SolidLine, Qt::RoundCap));
    // The round caps add 18 to each end, so an arm reaches 78 from the centre and stays well
    // inside the badge's 112.
    p.drawLine(QPointF(128, 68), QPointF(128, 188));
    p.drawLine(QPointF(68, 128), QPointF(188, 128));
}

// A page of a wall calendar with its two rings and a day marked.
void Calendar(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ToQColor(c.wall));
    p.drawRoundedRect(QRectF(36, 52, 184, 168), 18, 18);
    p.setBrush(ToQColor(c.target));
    p.drawRoundedRect(QRectF(36, 52, 184, 52), 18, 18);
    p.setBrush(ToQColor(c.spriteOutline));
    for (const qreal x : {84.0, 172.0}) p.drawRoundedRect(QRectF(x - 8, 30, 16, 44), 8, 8);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // Dots fill two rows of three. The marked one, i = 4, is in column 1 of row 1, at (128,
        // 184).
        p.setBrush(ToQColor(i == 4 ? c.go : c.spriteOutline));
        p.drawEllipse(QPointF(72 + (i % 3) * 56, 136 + (i / 3) * 48), 13, 13);
    }
}

// A cup on a stand.
void Trophy(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The handles are whole ovals; the cup is painted over their inner halves, so they have to
    // come first.
    p.drawEllipse(QRectF(28, 56, 60, 64));
    p.drawEllipse(QRectF(168, 56, 60, 64));
    p.setBrush(ToQColor(c.gold));
    QPainterPath cup;
    cup.moveTo(64, 40);
    cup.lineTo(192, 40);
    cup.cubicTo(192, 120, 160, 150, 128, 154);
    cup.cubicTo(96, 150, 64, 120, 64, 40);
    p.drawPath(cup);
    p.drawRect(QRectF(112, 154, 32, 30));
    p.drawRoundedRect(QRectF(72, 184, 112, 32), 8, 8);
}

void Heart(QPainter& p, const Colours& c) {
    QPainterPath heart;
    heart.moveTo(128, 220);
    // The right half mirrors the left about x 128 (20 with 236, 88 with 168, 112 with 144), so a
    // change to one side needs the same change on the other.
    heart.cubicTo(20, 150, 20, 40, 88, 40);
    heart.cubicTo(112, 40, 128, 60, 128, 80);
    heart.cubicTo(128, 60, 144, 40, 168, 40);
    heart.cubicTo(236, 40, 236, 150, 128, 220);
    p.setPen(QPen(ToQColor(c.heartRim), 10));
    p.setBrush(ToQColor(c.heart));
    p.drawPath(heart);
}

void Eye(QPainter& p, const Colours& c) {
    QPainterPath lid;
    lid.moveTo(20, 128);
    // The control points are at y 20 and 236, but the curve goes half way to them, so the lids
    // reach 74 and 182. That leaves 54 either side of the middle, enough for the iris of 46.
    lid.quadTo(128, 20, 236, 128);
    lid.quadTo(128, 236, 20, 128);
    p.setPen(QPen(ToQColor(c.spriteOutline), 10));
    p.setBrush(ToQColor(c.spritePaper));
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.blue));
    p.drawEllipse(QPointF(128, 128), 46, 46);
    p.setBrush(ToQColor(c.spriteInk));
    p.drawEllipse(QPointF(128, 128), 22, 22);
}

// Light rays from the centre, for behind a win.
void Rays(QPainter& p, const Colours& c) {
    const QPointF centre(128, 128);
    QRadialGradient fade(centre, 128);
    QColor glow = ToQColor(c.rays);
    fade.setColorAt(0.0, glow);
    // Lowering the alpha of the same colour, after the solid stop has been set, makes the rays
    // fade out without drifting towards another hue.
    glow.setAlpha(0);
    fade.setColorAt(1.0, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    constexpr int kRays = 12;
    // A ray is twice this wide, about 12.9 degrees, and one starts every 30, so the gaps are wider
    // than the rays.
    constexpr qreal kHalfWidth = M_PI / 28;
    for (int i = 0; i < kRays; ++i) {
        const qreal a = 2 * M_PI * i / kRays;
        const QPointF left(std::cos(a - kHalfWidth), std::sin(a - kHalfWidth));
        const QPointF right(std::cos(a + kHalfWidth), std::sin(a + kHalfWidth));
        // 181 is about 128 times the square root of 2, the distance to a corner. The gradient is
        // already clear at 128, so the straight outer ends of the triangles are not seen.
        p.drawPolygon(QPolygonF({centre, centre + left * 181, centre + right * 181}));
    }
}

// A theme's icon: four of its own tile faces, painted in that theme's palette whichever is current.
void ThemeIcon(QPainter& p, const Colours& c) {
    // Paints a whole atlas for one icon, so the four faces are the same pictures the board's atlas
    // gives for this palette.
    const TileAtlas atlas(TileLook::From(c));
    const MarkState faces[] = {MarkState::Covered, MarkState::Flagged, MarkState::num_1,
                               MarkState::num_3};
    for (int i = 0; i < 4; ++i) {
        // The faces fill two rows of two: covered and flagged above, 1 and 3 below. Cells of 108
        // every 116 units leave gaps of 8 and margins of 16.
        const QRectF cell(16 + (i % 2) * 116, 16 + (i / 2) * 116, 108, 108);
        p.drawImage(cell, atlas.image(), atlas.Face(static_cast<int>(faces[i])));
    }
}

// The effects' pictures: an open tile's face, rings, the hint's square, the first hint's bubble
// and its arrow, and a spark.
void TileOpen(QPainter& p, const Colours& c) {
    p.fillRect(QRectF(0, 0, 256, 256), ToQColor(c.tileOpenLine));
    // Starting at 6 rather than 0 leaves the line colour showing along the top and left edges
    // alone.
    p.fillRect(QRectF(6, 6, 250, 250), ToQColor(c.tileOpen));
}

void Ring(QPainter& p, const Colours& c, const Color& colour, qreal width) {
    p.setPen(QPen(ToQColor(colour), width));
    p.setBrush(Qt::NoBrush);
    // Half the pen lies outside the radius, so taking off width / 2 makes the ring just touch the
    // square: for a width of 26 the radius is 115 and the edge 128.
    p.drawEllipse(QPointF(128, 128), 128 - width / 2, 128 - width / 2);
    p.setPen(QPen(ToQColor(c.spritePaper), width / 3));
    // The paler line is centred on the coloured ring's inner edge, at 102 for a width of 26, so
    // half of it covers the ring.
    p.drawEllipse(QPointF(128, 128), 128 - width, 128 - width);
}

void FlagRing(QPainter& p, const Colours& c) {
    Ring(p, c, c.flag, 26);
}

void Ripple(QPainter& p, const Colours& c) {
    Ring(p, c, c.target, 34);
}

void HintSquare(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.tileHint), 28, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen, so the frame covers exactly the outer 28 units and its mitred corners
    // fill the square's corners.
    p.drawRect(QRectF(14, 14, 228, 228));
    p.setPen(QPen(ToQColor(c.spritePaper), 8));
    // This line covers 30 to 38 and leaves 2 clear units inside the frame.
    p.drawRect(QRectF(34, 34, 188, 188));
}

void Bubble(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 6));
    p.setBrush(ToQColor(c.spritePaper));
    // Inset by 4 with a pen of 6, the outline comes to within 1 unit of the edge and is not cut
    // off.
    p.drawRoundedRect(QRectF(4, 4, 248, 248), 40, 40);
}

void BubbleArrow(QPainter& p, const Colours& c) {
    p.setPen(QPen(ToQColor(c.spriteOutline), 6));
    p.setBrush(ToQColor(c.spritePaper));
    p.drawPolygon(QPolygonF({{128, 4}, {244, 252}, {12, 252}}));
}

void CoinTrail(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.coinTrail));
    p.drawEllipse(QPointF(128, 128), 128, 128);
}

void Spark(QPainter& p, const Colours& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(c.gold));
    // The points alternate between the middles of the square's sides and the corners of an inner
    // square from 96 to 160, which gives four sharp tips.
    p.drawPolygon(QPolygonF(
        {{128, 0}, {160, 96}, {256, 128}, {160, 160}, {128, 256}, {96, 160}, {0, 128}, {96, 96}}));
}

using Painter = void (*)(QPainter&, const Colours&);
using Painter = SpritePainter;

// Maps the first part of an image id to its painter. The table is built on the first call, and C++
// runs that initialiser once even when two threads arrive together; after that it is just read.
const std::map<QString, Painter>& Sprites() {
    static const std::map<QString, Painter> sprites = [] {
        std::map<QString, Painter> sprites = {
            {QStringLiteral("smiley_happy"), Happy},
            {QStringLiteral("smiley_sad"), Sad},
            {QStringLiteral("smiley_cool"), Cool},
            {QStringLiteral("smiley_worried"), Worried},
            {QStringLiteral("flag"), Flag},
            {QStringLiteral("mine"), Mine},
            {QStringLiteral("play"), Play},
            {QStringLiteral("back"), Back},
            {QStringLiteral("help"), Help},
            {QStringLiteral("close"), Close},
            {QStringLiteral("tick"), Tick},
            {QStringLiteral("newgame"), NewGame},
            {QStringLiteral("coin"), Coin},
            {QStringLiteral("gift"), Gift},
            {QStringLiteral("hint"), Bulb},
            {QStringLiteral("bullseye"), Bullseye},
            {QStringLiteral("skip"), Skip},
            {QStringLiteral("home"), Home},
            {QStringLiteral("stats"), Stats},
            {QStringLiteral("shop"), Shop},
            {QStringLiteral("lock"), Lock},
            {QStringLiteral("plus"), Plus},
            {QStringLiteral("calendar"), Calendar},
            {QStringLiteral("trophy"), Trophy},
            {QStringLiteral("heart"), Heart},
            {QStringLiteral("eye"), Eye},
            {QStringLiteral("rays"), Rays},
            {QStringLiteral("pumpkin"), Pumpkin},
            {QStringLiteral("mine_retro"), RetroMine},
            {QStringLiteral("button"), ButtonUp},
            {QStringLiteral("button_pressed"), ButtonDown},
            {QStringLiteral("tile_open"), TileOpen},
            {QStringLiteral("ring"), FlagRing},
            {QStringLiteral("ripple"), Ripple},
            {QStringLiteral("hint_square"), HintSquare},
            {QStringLiteral("bubble"), Bubble},
            {QStringLiteral("bubble_arrow"), BubbleArrow},
            {QStringLiteral("spark"), Spark},
            {QStringLiteral("coin_trail"), CoinTrail},
        };
        // Each theme's icon is the theme's name.
        for (const std::string_view theme : kThemeNames) {
            // emplace keeps an entry that is already there, so a theme named like a sprite above
            // would not get its icon. The length is passed because a string_view need not end in a
            // null.
            sprites.emplace(QString::fromLatin1(theme.data(), theme.size()), ThemeIcon);
        }
        AddSettingsSprites(sprites);
        AddFxSprites(sprites);
        return sprites;
    }();
    return sprites;
}

// The palette a sprite of this name is painted in: a theme's icon takes its own theme's.
const PaletteColours& PaletteFor(const QString& name, const PaletteColours& current) {
    // The catalogue is kept in a static because the function returns a reference into it, which
    // has to outlive the call.
    static const std::array<Theme, kThemeCount> themes = ThemeCatalogue();
    for (const Theme& theme : themes) {
        if (name == QLatin1String(theme.name.data(), static_cast<qsizetype>(theme.name.size())))
            return theme.palette;
    }
    // Ordinary sprites match no theme name and follow the current palette.
    return current;
}

}  // namespace

// Keeps a reference, not a copy, so the palette has to outlive the provider.
SpriteProvider::SpriteProvider(const Palette& palette)
    : QQuickImageProvider(QQuickImageProvider::Image), palette_(palette) {}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The two sides are defaulted and capped separately, so a request for 2000 by 500 gives 1024
    // by 500.
    const int w =
        std::min(requestedSize.width() > 0 ? requestedSize.width() : kDefaultPixels, kMaxPixels);
    const int h =
        std::min(requestedSize.height() > 0 ? requestedSize.height() : kDefaultPixels, kMaxPixels);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it gives sprites their transparent
    // surroundings and makes the result for an unknown name blank.
    image.fill(Qt::transparent);
    // Set before the name is looked up, so the caller gets a size for an unknown name too.
    if (size) *size = image.size();
    // After the name comes the palette's revision, so a new palette is never served from a cache.
    const QString name = id.section(QLatin1Char('/'), 0, 0);
    const auto it = Sprites().find(name);
    // The event sprites are asked just when the table has no such name, so the table wins where
    // both know one.
    const Painter painter = it != Sprites().end() ? it->second : FindEventSprite(name);
    if (!painter) {
        qWarning("Unknown sprite \"%s\"", qUtf8Printable(name));
        return image;
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis has its own scale, so a request that is not square stretches the sprite to fill
    // the image.
    p.scale(w / kUnits, h / kUnits);
    painter(p, PaletteFor(name, palette_.colours()));
    return image;
}

}  // namespace sapper::shell
