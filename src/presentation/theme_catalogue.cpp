// The themes' fixed colour tables, their sprite tables and the palette each one paints with.
#include "presentation/theme_catalogue.h"

#include <utility>

namespace sapper {

namespace {

// Builds the complete list of themes. For each one, ThemeCatalogue hands Make a table of packed
// colours, a palette and a sprite table; Make unpacks the colours and joins the parts into a
// Theme. The palettes of the other themes start as copies of the classic one and overwrite what
// differs. Two palette slots, the counter digits and the backdrop, are then taken from the
// unpacked colour table, so the table decides them whatever the palette says.
Color Hex(unsigned rgb) {
    return Color::Hex(rgb);
}

// Slot i of the result comes from value i, so the order of a row in the catalogue is its meaning.
// A row with too few values still compiles: std::array fills the rest with 0, which unpacks to
// fully transparent black.
ThemeColours Table(const std::array<std::uint32_t, kThemeColourSlots>& rgba) {
    ThemeColours colours;
    for (std::size_t i = 0; i < rgba.size(); ++i) colours[i] = Rgba(rgba[i]);
    return colours;
}

// Tile faces are painted from the palette, so every theme names the same tile sprites.
void NameTiles(ThemeSprites& sprites) {
    // Relies on the tiles holding the lowest slots, from 0 up; slot 0 becomes "tile_0".
    for (int i = 0; i < kMarkStateSprites; ++i) sprites[i] = "tile_" + std::to_string(i);
}

// Tiles first (the board's own copy of them), then the game screen's icons and the themed button.
ThemeSprites ClassicSprites() {
    ThemeSprites sprites;
    NameTiles(sprites);
    // The order here is the slot order after the tiles: the first slot past them takes "home", the
    // next "flag". The sixteen names must reach as far as kThemeSpriteSlots, since the loop below
    // reads one for each remaining slot and would run past the array if a slot were added without
    // a name.
    const char* rest[] = {"home",  "flag",   "newgame",        "stats",    "coin", "mine",
                          "hint",  "button", "button_pressed", "bullseye", "skip", "play",
                          "close", "tick",   "heart",          "eye"};
    for (int i = kMarkStateSprites; i < kThemeSpriteSlots; ++i) {
        sprites[i] = rest[i - kMarkStateSprites];
    }
    return sprites;
}

// A theme's own sprite table names its tiles and what differs: an empty slot takes the classic
// sprite.
ThemeSprites Only(std::initializer_list<std::pair<int, const char*>> slots) {
    ThemeSprites sprites;
    NameTiles(sprites);
    // Runs after NameTiles, so a pair that names a tile slot would replace the tile's name, and of
    // two pairs for one slot the later wins. An empty list leaves just the tiles named.
    for (const auto& [slot, name] : slots) sprites[slot] = name;
    return sprites;
}

// Cool greys on white, flat tiles with soft corners.
PaletteColours ModernPalette() {
    // Begins with a full classic copy, so a slot not assigned below, such as inkDanger, gold or
    // smileySkin, keeps its classic colour.
    PaletteColours c = PaletteColours::Classic();
    c.face = Hex(0xFFFFFF);
    c.faceLit = Hex(0xFFFFFF);
    c.faceShade = Hex(0xC8CDD1);
    c.chosenFace = Hex(0xE3F0FF);
    c.ink = Hex(0x323232);
    c.inkSoft = Hex(0x6A7176);
    c.inkTab = Hex(0x50575C);
    c.inkChosen = Hex(0x0858BB);
    c.titleStart = Hex(0x3699FF);
    c.titleEnd = Hex(0x0858BB);
    c.panel = Hex(0x375054);
    c.panelInk = Hex(0xF2F6F7);
    c.badge = Hex(0x3699FF);
    c.accent = Hex(0x3699FF);
    c.flagModeRing = Hex(0xFA541B);
    // A pale counter face needs dark digits, and those are set in the theme's row of the colour
    // table, not here.
    c.counterFace = Hex(0xF4F6F7);
    // The cover's three colours run from light through cover to shadow, brightest to darkest, here
    // 0xDDE3E8, 0xC9D2D9 and 0xA3AFB9. The other palettes keep the same order, which makes a
    // covered tile look raised.
    c.tileCover = Hex(0xC9D2D9);
    c.tileCoverLight = Hex(0xDDE3E8);
    c.tileCoverShadow = Hex(0xA3AFB9);
    c.tileOpen = Hex(0xFFFFFF);
    c.tileOpenLine = Hex(0xE5E9EB);
    // The entries are for the numbers 1 to 8 in order, so a 3 is the third, 0xE0302F. They have to
    // read against tileOpen, the ground they are drawn on.
    c.tileNumbers = {Hex(0x1F7AE0), Hex(0x12963A), Hex(0xE0302F), Hex(0x0858BB),
                     Hex(0x9E1313), Hex(0x138C9E), Hex(0x375054), Hex(0x6B418B)};
    c.tileFlag = Hex(0xFF4141);
    c.tileMine = Hex(0x375054);
    c.tileHitMine = Hex(0xFF8A80);
    // The flag on a tile and the flag in painted pictures are separate slots; both are set so that
    // they match.
    c.flag = Hex(0xFF4141);
    // Without this line the tiles would keep the bevel that comes with the classic copy.
    c.tileShape = TileShape::Flat;
    return c;
}

// Deep navy with pale steel ink and lit, rounded tiles.
PaletteColours NightPalette() {
    PaletteColours c = PaletteColours::Classic();
    c.face = Hex(0x151C30);
    c.faceLit = Hex(0x2F3C5D);
    c.faceShade = Hex(0x0D111D);
    c.chosenFace = Hex(0x2F3C5D);
    // The classic ink, 0x202020, would all but vanish on the dark face 0x151C30, so each ink used
    // on a face is set again, the one for destructive choices included. Changing the face means
    // checking all five.
    c.ink = Hex(0x7F92B2);
    c.inkSoft = Hex(0x6A7C9C);
    c.inkTab = Hex(0x7F92B2);
    c.inkChosen = Hex(0xD7E3FF);
    c.inkDanger = Hex(0xFF6B6B);
    c.titleStart = Hex(0x1B243A);
    c.titleEnd = Hex(0x354267);
    c.panel = Hex(0x0D111D);
    c.panelInk = Hex(0x9FB0D0);
    c.badge = Hex(0x354267);
    c.accent = Hex(0x00A8FF);
    c.flagModeRing = Hex(0xFCBA00);
    c.counterFace = Hex(0x05070C);
    c.tileCover = Hex(0x2F384A);
    c.tileCoverLight = Hex(0x45526B);
    c.tileCoverShadow = Hex(0x1B2232);
    c.tileOpen = Hex(0x151C30);
    c.tileOpenLine = Hex(0x0D111D);
    // Classic draws the 7 in black, which would be lost on this dark open tile; here it is the
    // light grey 0xC8C8C8.
    c.tileNumbers = {Hex(0x6FA8FF), Hex(0x5CD67A), Hex(0xFF5C5C), Hex(0xB58CFF),
                     Hex(0xFCBA00), Hex(0x3FD8D0), Hex(0xC8C8C8), Hex(0xFF7FC8)};
    c.tileFlag = Hex(0xFF4B4B);
    c.tileMine = Hex(0x9FB0D0);
    c.tileMineShine = Hex(0xFFFFFF);
    c.tileHitMine = Hex(0xD70B4E);
    c.smileyRim = Hex(0x0D111D);
    c.smileySkin = Hex(0xE8D98A);
    c.smileySadSkin = Hex(0xD9C27A);
    // Outlines turn pale for the same reason as the ink: the classic 0x202020 is nearly as dark as
    // the face.
    c.spriteOutline = Hex(0x9FB0D0);
    c.tileShape = TileShape::Rounded;
    return c;
}

// Slate blue, white ink, flat tiles.
PaletteColours BluePalette() {
    PaletteColours c = PaletteColours::Classic();
    c.face = Hex(0x3E4A55);
    c.faceLit = Hex(0x50606F);
    c.faceShade = Hex(0x2F353B);
    c.chosenFace = Hex(0x50606F);
    c.ink = Hex(0xFFFFFF);
    c.inkSoft = Hex(0xB8C4CF);
    c.inkTab = Hex(0xD0DAE3);
    c.inkChosen = Hex(0x8CC8FF);
    c.inkDanger = Hex(0xFF9A8A);
    c.titleStart = Hex(0x2F7FD0);
    c.titleEnd = Hex(0x1F5FA8);
    c.panel = Hex(0x2F353B);
    c.panelInk = Hex(0xD0DAE3);
    c.badge = Hex(0x42A6FF);
    c.accent = Hex(0x42A6FF);
    c.flagModeRing = Hex(0x42A6FF);
    c.counterFace = Hex(0x1E2328);
    c.tileCover = Hex(0x6D8193);
    c.tileCoverLight = Hex(0x8597A8);
    c.tileCoverShadow = Hex(0x50606F);
    c.tileOpen = Hex(0x3E4A55);
    c.tileOpenLine = Hex(0x2F353B);
    c.tileNumbers = {Hex(0x8CC8FF), Hex(0x8EE08E), Hex(0xFF9A8A), Hex(0xC9B3FF),
                     Hex(0xFFC870), Hex(0x7FE3E0), Hex(0xF0F0F0), Hex(0xFFA6D9)};
    c.tileFlag = Hex(0xFF5A4A);
    c.tileMine = Hex(0xE8EEF3);
    // The mine itself is pale here, so its shine is the darker of the two; the classic white shine
    // would hardly show on 0xE8EEF3.
    c.tileMineShine = Hex(0x8597A8);
    c.tileHitMine = Hex(0xE0484A);
    c.spriteOutline = Hex(0xE8EEF3);
    c.tileShape = TileShape::Flat;
    return c;
}

// Old paper and brown ink, bevelled like card.
PaletteColours SepiaPalette() {
    // No tile shape is set below, so the classic bevel stays.
    PaletteColours c = PaletteColours::Classic();
    c.face = Hex(0xF2D9AD);
    c.faceLit = Hex(0xFFEED0);
    c.faceShade = Hex(0xC0A87F);
    c.chosenFace = Hex(0xFFEED0);
    c.ink = Hex(0x5A4837);
    c.inkSoft = Hex(0x75614B);
    c.inkTab = Hex(0x5A4837);
    c.inkChosen = Hex(0x8A3B12);
    c.inkDanger = Hex(0x9A2A1A);
    // Text on dark or coloured fills is cream here; the other palettes leave this slot at the
    // classic white.
    c.inkLight = Hex(0xFFEED0);
    c.titleStart = Hex(0x6B5238);
    c.titleEnd = Hex(0x9F8870);
    c.panel = Hex(0x5A4837);
    c.panelInk = Hex(0xFFEED0);
    c.badge = Hex(0x8A5A2A);
    c.accent = Hex(0x9F8870);
    c.flagModeRing = Hex(0xB5651D);
    c.counterFace = Hex(0xEED7B0);
    c.tileCover = Hex(0xE8CE9F);
    c.tileCoverLight = Hex(0xFFEED0);
    c.tileCoverShadow = Hex(0xC0A87F);
    c.tileOpen = Hex(0xFFEED0);
    c.tileOpenLine = Hex(0xD9C29A);
    c.tileNumbers = {Hex(0x2E4F8A), Hex(0x3E6B24), Hex(0xA3321E), Hex(0x27285E),
                     Hex(0x7A1E14), Hex(0x1F615A), Hex(0x3A2A1A), Hex(0x6E2F6B)};
    c.tileFlag = Hex(0xA3321E);
    c.tileMine = Hex(0x3A2A1A);
    c.tileMineShine = Hex(0xFFEED0);
    c.tileHitMine = Hex(0xD9826A);
    c.tileHint = Hex(0x1F8A73);
    c.smileyRim = Hex(0x5A4837);
    c.smileySkin = Hex(0xE8C68A);
    c.smileySadSkin = Hex(0xD9B27A);
    c.flag = Hex(0xA3321E);
    // Eyes, mouths and poles take the same brown as the mine in place of the classic black.
    c.spriteInk = Hex(0x3A2A1A);
    return c;
}

// Grass over sandy soil: covers are turf, an uncovered tile is the ground beneath.
PaletteColours MeadowPalette() {
    PaletteColours c = PaletteColours::Classic();
    c.face = Hex(0x007600);
    c.faceLit = Hex(0x318A05);
    c.faceShade = Hex(0x005200);
    c.chosenFace = Hex(0x519708);
    // The face is dark green, so its text is white or pale, while the open tiles below are light
    // sand and carry dark numbers. The two grounds need their colours chosen separately.
    c.ink = Hex(0xFFFFFF);
    c.inkSoft = Hex(0xD6EFC0);
    c.inkTab = Hex(0xE8F5DA);
    c.inkChosen = Hex(0xFFE066);
    c.inkDanger = Hex(0xFFB0A0);
    c.titleStart = Hex(0x318A05);
    c.titleEnd = Hex(0x145C00);
    c.panel = Hex(0x145C00);
    c.panelInk = Hex(0xF2FBEA);
    c.badge = Hex(0xEF5408);
    c.accent = Hex(0x8BCD00);
    c.flagModeRing = Hex(0xFFE066);
    c.counterFace = Hex(0x0E3D00);
    c.tileCover = Hex(0x519708);
    c.tileCoverLight = Hex(0x7CC21F);
    c.tileCoverShadow = Hex(0x318A05);
    c.tileOpen = Hex(0xE9D8A6);
    c.tileOpenLine = Hex(0xC9B27A);
    c.tileNumbers = {Hex(0x0060C8), Hex(0x2E7D00), Hex(0xC62800), Hex(0x0B3D91),
                     Hex(0x8A1C00), Hex(0x006E6E), Hex(0x583A1D), Hex(0x6B418B)};
    c.tileFlag = Hex(0xEF5408);
    c.tileMine = Hex(0x3B2A12);
    c.tileHitMine = Hex(0xEF5408);
    // The classic hint, 0x00B999, is itself greenish and would stand out less among turf covers,
    // so this theme uses cyan.
    c.tileHint = Hex(0x00CFED);
    c.flag = Hex(0xEF5408);
    c.tileShape = TileShape::Rounded;
    return c;
}

// Midnight purple with pumpkin orange: the mines are pumpkins and so is the smiley.
PaletteColours HalloweenPalette() {
    PaletteColours c = PaletteColours::Classic();
    c.face = Hex(0x20123B);
    c.faceLit = Hex(0x402D65);
    c.faceShade = Hex(0x0D0020);
    c.chosenFace = Hex(0x402D65);
    c.ink = Hex(0xFFFFFF);
    c.inkSoft = Hex(0xC9B8F0);
    c.inkTab = Hex(0xD9CCF5);
    c.inkChosen = Hex(0xFF9A1F);
    c.inkDanger = Hex(0xFF6B6B);
    c.titleStart = Hex(0x524B7F);
    c.titleEnd = Hex(0x20123B);
    c.panel = Hex(0x2E1A52);
    c.panelInk = Hex(0xE6DAFF);
    c.badge = Hex(0xFA541B);
    c.accent = Hex(0xFA541B);
    c.flagModeRing = Hex(0xFF9A1F);
    c.counterFace = Hex(0x0D0020);
    c.tileCover = Hex(0x402D65);
    c.tileCoverLight = Hex(0x5E4A8C);
    c.tileCoverShadow = Hex(0x20123B);
    c.tileOpen = Hex(0x1A0E30);
    c.tileOpenLine = Hex(0x0D0020);
    c.tileNumbers = {Hex(0xFF9A1F), Hex(0x9BE03A), Hex(0xFF5C7A), Hex(0xB98CFF),
                     Hex(0xFFD23F), Hex(0x4FE0C8), Hex(0xF2F2F2), Hex(0xFF8FE0)};
    c.tileFlag = Hex(0x9BE03A);
    // The mine shares 0xFA7A12 with the smiley's skin below; change both to keep them alike.
    c.tileMine = Hex(0xFA7A12);
    c.tileMineShine = Hex(0xFFD23F);
    c.tileHitMine = Hex(0x8A1030);
    c.spriteInk = Hex(0x2A0E00);
    c.smileyRim = Hex(0x7A2E00);
    c.smileySkin = Hex(0xFA7A12);
    c.smileySadSkin = Hex(0xD9620A);
    c.flag = Hex(0x9BE03A);
    c.spriteOutline = Hex(0xC9B8F0);
    c.tileShape = TileShape::Rounded;
    // Besides choosing the faces, this is what makes Make set the smiley type to "halloween".
    c.smileys = SmileySet::Halloween;
    return c;
}

// The old desktop: grey windows, square pixels, navy title bars.
PaletteColours RetroPalette() {
    PaletteColours c = PaletteColours::Classic();
    // The face and its lit edges are not set and stay the classic 0xC0C0C0 and white.
    c.faceShade = Hex(0x808080);
    c.ink = Hex(0x000000);
    c.inkChosen = Hex(0x000080);
    c.titleStart = Hex(0x000080);
    c.titleEnd = Hex(0x1084D0);
    c.panel = Hex(0x000080);
    c.panelInk = Hex(0xFFFFFF);
    c.badge = Hex(0x000080);
    c.accent = Hex(0x000080);
    c.counterFace = Hex(0x000000);
    c.tileCoverShadow = Hex(0x808080);
    // The same grey as the cover, which stays classic, so an empty open tile differs from a
    // covered one by its edges and line and not by its fill.
    c.tileOpen = Hex(0xC0C0C0);
    c.tileOpenLine = Hex(0x808080);
    c.tileNumbers = {Hex(0x0000FF), Hex(0x006E00), Hex(0xC00000), Hex(0x000080),
                     Hex(0x800000), Hex(0x006464), Hex(0x000000), Hex(0x5A5A5A)};
    c.smileyRim = Hex(0x000000);
    // Both skins are one yellow, where classic gives the sad face a deeper shade.
    c.smileySkin = Hex(0xFFFF00);
    c.smileySadSkin = Hex(0xFFFF00);
    c.tileShape = TileShape::Pixel;
    c.smileys = SmileySet::Retro;
    return c;
}

// The retro flag picks the counters' font and nothing else; the smiley type follows the palette.
// side is used for both dimensions, so a theme's size is square.
Theme Make(std::string name, int tick, const std::array<std::uint32_t, kThemeColourSlots>& rgba,
           PaletteColours palette, ThemeSprites sprites, float side, bool retro) {
    // Copies the palette first, because two of its slots are overwritten afterwards. A counterInk
    // or backdrop set in one of the palette functions above would therefore be lost; change the
    // theme's colour row instead.
    Theme theme{
        .name = std::move(name),
        .tick = tick,
        .counterFont = retro ? "Tlwg Mono" : "DejaVu Sans Mono",
        .smileyType = "modern",
        .colours = Table(rgba),
        .sprites = std::move(sprites),
        .size = {side, side},
        .palette = palette,
    };
    // The counters' digits are a themed text; the palette keeps the same colour for its readers.
    theme.palette.counterInk = theme.colours[kCounterDigitsColour];
    // A screen taller or wider than the canvas shows the window behind it: the screens' own
    // background, so the game fills a tall phone without bands of another colour.
    theme.palette.backdrop = theme.colours[kScreenBackgroundColour];
    // The type is derived from the palette's smiley set so the two cannot disagree;
    // SmileySet::Modern keeps the "modern" given above. A new set needs its own line here, or it
    // would be called "modern" too.
    if (palette.smileys == SmileySet::Halloween) theme.smileyType = "halloween";
    if (palette.smileys == SmileySet::Retro) theme.smileyType = "retro";
    return theme;
}

}  // namespace

// Unpacks 0xRRGGBBAA with red in the top byte and alpha in the lowest: 0xFFFFFF64 is white with
// alpha 100 / 255, about 0.39. The alpha digits are required, unlike in Hex: a bare 0x323232 would
// be read as no red, with 0x32 for green, blue and alpha alike.
Color Rgba(std::uint32_t rgba) {
    const auto channel = [rgba](int shift) { return ((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Builds all the themes anew on each call, so a caller that needs them often should keep the
// result. Each row's tick equals its position, 0 for Classic to 7 for Retro; a row put in the
// middle means renumbering those after it. kThemeCount must grow with the list, because surplus
// rows do not compile, while missing ones would become blank themes.
std::array<Theme, kThemeCount> ThemeCatalogue() {
    // Classic and Retro have identical colour rows and get their different looks from the palette,
    // the sprites, the size and the font, so an edit to one row usually belongs in the other as
    // well. In any row 0x00000000 is wholly transparent, not black.
    return {
        Make("Classic", 0,
             {0x323232FF, 0xC0C0C0FF, 0xC0C0C0FF, 0x7D7D7DFF, 0x919191FF, 0x7D7D7DFF, 0xFFFFFFFF,
              0x6E6E6EFF, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x2000FFFF, 0x008800FF, 0xFF0000FF,
              0x10007EFF, 0x920010FF, 0x00807EFF, 0x000000FF, 0x9B2FA8FF, 0xC0C0C0FF, 0xB2B2B2FF,
              0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0x919191FF, 0x919191FF,
              0xFFFFFFFF, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF},
             PaletteColours::Classic(), ClassicSprites(), 31, false),
        Make("Modern", 1,
             {0x323232FF, 0xFFFFFFFF, 0xE5E9EBFF, 0xC8C8C8FF, 0xEAEEF0FF, 0xAAAAAAFF, 0xFFFFFFFF,
              0x787F84FF, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x3699FFFF, 0x15BE45FF, 0xFF4141FF,
              0x0858BBFF, 0x9E1313FF, 0x138C9EFF, 0x375054FF, 0x6B418BFF, 0xFFFFFFFF, 0xFFFFFFFF,
              0xFFFFFFFF, 0xFFFFFF00, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0xAFAFB4FF, 0xAFAFB4FF,
              0xFFFFFFFF, 0x323232FF, 0x00000000, 0x323232FF},
             ModernPalette(), Only({}), 42, false),
        Make("Night", 2,
             {0x7F92B2FF, 0x000000FF, 0x151C30FF, 0x2F384AFF, 0x000000FF, 0x2F384AFF, 0x2F3C5DFF,
              0x00000000, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x2000FFFF, 0x008800FF, 0xFF0000FF,
              0x00A8FFFF, 0xFCBA00FF, 0xD70B4EFF, 0xC8C8C8FF, 0x732FA8FF, 0x0D111DFF, 0x1B243AFF,
              0x354267FF, 0xFFFFFF00, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0x2F384AFF, 0x000000FF,
              0x7F92B2FF, 0x7F92B2FF, 0x00000000, 0x7F92B2FF},
             NightPalette(), Only({}), 42, false),
        Make("Blue", 3,
             {0xFFFFFFFF, 0x2F353BFF, 0x3E4A55FF, 0x6D8193FF, 0x50606FFF, 0x6D8193FF, 0x42A6FFFF,
              0x00000000, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x2000FFFF, 0x008800FF, 0xFF0000FF,
              0x10007EFF, 0x920010FF, 0x00807EFF, 0x000000FF, 0x732FA8FF, 0x5F7080FF, 0xFFFFFFFF,
              0xFFFFFF64, 0xFFFFFF00, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0x2F384AFF, 0x3E4A55FF,
              0x7F92B2FF, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF},
             BluePalette(), Only({}), 42, false),
        Make("Sepia", 4,
             {0x5A4837FF, 0xFFEED0FF, 0xF2D9ADFF, 0xEED7B0FF, 0xE8CE9FFF, 0xC0A87FFF, 0xFFFFFFFF,
              0x9F8870FF, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x2000FFFF, 0x008800FF, 0xFF0000FF,
              0x10007EFF, 0x920010FF, 0x00807EFF, 0x000000FF, 0x732FA8FF, 0xFFEED0FF, 0xFFEED0FF,
              0xFFEED0FF, 0xFFFFFF00, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0xE2C89BFF, 0x9C8269FF,
              0xFFFFFFFF, 0x5A4837FF, 0x00000000, 0x5A4837FF},
             SepiaPalette(), Only({}), 42, false),
        Make("Meadow", 5,
             {0xFFFFFFFF, 0x007600FF, 0x005200FF, 0x318A05FF, 0x026602FF, 0x318A05FF, 0x519708FF,
              0x145C00FF, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x00CFEDFF, 0x8BCD00FF, 0xEF5408FF,
              0x0070EDFF, 0xCB0000FF, 0x00807EFF, 0xFFFFFFFF, 0x6B418BFF, 0x007600FF, 0x583A1DFF,
              0x519708FF, 0xFFFFFF00, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0x318A05FF, 0x005200FF,
              0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF},
             MeadowPalette(), Only({}), 42, false),
        Make("Halloween", 6,
             {0xFFFFFFFF, 0x0D0020FF, 0x20123BFF, 0x402D65FF, 0x0D0020FF, 0x402D65FF, 0x402D65FF,
              0x20123BFF, 0x50477EFF, 0x007AFFFF, 0x4CD964FF, 0x00000000, 0x00000000, 0x00000000,
              0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
              0x524B7FFF, 0xFFFFFF00, 0xFFFFFF00, 0x00B999FF, 0xFA541BFF, 0x00000000, 0x00000000,
              0x00000000, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF},
             HalloweenPalette(), Only({{kMineIconSprite, "pumpkin"}}), 42, false),
        Make("Retro", 7,
             {0x323232FF, 0xC0C0C0FF, 0xC0C0C0FF, 0x7D7D7DFF, 0x919191FF, 0x7D7D7DFF, 0xFFFFFFFF,
              0x6E6E6EFF, 0xFF0000FF, 0x007AFFFF, 0x4CD964FF, 0x2000FFFF, 0x008800FF, 0xFF0000FF,
              0x10007EFF, 0x920010FF, 0x00807EFF, 0x000000FF, 0x9B2FA8FF, 0xC0C0C0FF, 0xB2B2B2FF,
              0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x00B999FF, 0xFA541BFF, 0x919191FF, 0x919191FF,
              0xFFFFFFFF, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF},
             RetroPalette(), Only({{kMineIconSprite, "mine_retro"}}), 42, true),
    };
}

}  // namespace sapper
