// The classic theme's colours, and the revision a replacement moves.
#include "presentation/palette.h"

namespace sapper {

// Supplies the classic colour set and holds the set in use. Classic is both what a new Palette
// starts with and the base that the other themes copy and partly overwrite. Replace swaps the
// whole set and moves the revision, which is how a drawer holding painted pictures learns that
// they are stale.
PaletteColours PaletteColours::Classic() {
    // Alpha defaults to opaque; a translucent slot gives its alpha as a byte over 255, so 0x66 /
    // 255.0f is 0.4.
    const auto hex = [](unsigned rgb, float alpha = 1.0f) { return Color::Hex(rgb, alpha); };
    const Color white = hex(0xFFFFFF);
    const Color black = hex(0x000000);
    const Color red = hex(0xFF0000);
    // Designated initialisers must follow the order of the struct's fields, so a new slot goes in
    // the same place in both. tileShape and smileys are not listed and keep their defaults, Bevel
    // and Modern.
    return {
        .backdrop = hex(0x919191),
        .face = hex(0xC0C0C0),
        .faceLit = white,
        .faceShade = hex(0x7D7D7D),
        .chosenFace = hex(0xD8E6FF),
        .ink = hex(0x202020),
        .inkSoft = hex(0x4A4A4A),
        .inkTab = hex(0x303030),
        .inkChosen = hex(0x0A246A),
        .inkDanger = hex(0xB0201C),
        .inkLight = white,
        .titleStart = hex(0x0A246A),
        .titleEnd = hex(0x3A6EA5),
        .dim = black,
        .panel = hex(0x1E2A3A),
        .panelInk = hex(0xD8DDE6),
        .gold = hex(0xFFD84A),
        .coinTrail = hex(0xFFD84A, 0x66 / 255.0f),
        .toast = hex(0x101820, 0xE6 / 255.0f),
        .badge = hex(0x2A6FDB),
        .accent = hex(0x2A6FDB),
        .alert = hex(0xFF3B30),
        .flagModeRing = hex(0xFFCC00),
        .counterFace = hex(0x140000),
        .counterInk = red,
        .clear = hex(0x000000, 0.0f),
        .confetti = {hex(0xFF3B30), hex(0xFFCC00), hex(0x34C759), hex(0x2A6FDB), hex(0xFF2D92),
                     white},
        .tileCover = hex(0xC0C0C0),
        .tileCoverLight = white,
        .tileCoverShadow = hex(0x7D7D7D),
        .tileOpen = hex(0xBDBDBD),
        .tileOpenLine = hex(0x7D7D7D),
        // The classic hues, the green, red and teal a shade deeper so they read on the grey.
        .tileNumbers = {hex(0x2000FF), hex(0x006F00), hex(0xC40000), hex(0x10007E), hex(0x920010),
                        hex(0x006A69), black, hex(0x9B2FA8)},
        .tileFlag = red,
        .tileMine = black,
        .tileMineShine = white,
        .tileHitMine = red,
        .tileHint = hex(0x00B999),
        .spriteInk = black,
        .spritePaper = white,
        .spriteOutline = hex(0x202020),
        .smileyRim = hex(0x3A2A00),
        .smileySkin = hex(0xFFD83A),
        .smileySadSkin = hex(0xFFC23A),
        .flag = red,
        .go = hex(0x1F8A3B),
        .stop = hex(0xB0201C),
        .blue = hex(0x2A6FDB),
        .coinRim = hex(0x9A6A00),
        .coinFace = hex(0xFFC21A),
        .coinRing = hex(0xFFE27A),
        .coinMark = hex(0xC98A00),
        .bulbRim = hex(0x8A6A00),
        .bulbGlass = hex(0xFFE04A),
        .bulbBase = hex(0x5A5A5A),
        .target = hex(0xD42A1E),
        .amber = hex(0xE2A21A),
        .roof = hex(0xE25A3A),
        .wall = hex(0xF2F2F2),
        .door = hex(0x8A5A2A),
        .heartRim = hex(0x7A0A0A),
        .heart = hex(0xE0262E),
        .rays = hex(0xFFEC96, 150 / 255.0f),
    };
}

Palette::Palette() : colours_(PaletteColours::Classic()) {}

void Palette::Replace(const PaletteColours& colours) {
    // Setting the same colours again leaves the revision alone and causes no repaint. The
    // comparison also covers tileShape and smileys, so a set differing only in those still counts
    // as a change.
    if (colours == colours_) return;
    colours_ = colours;
    ++revision_;
}

}  // namespace sapper
