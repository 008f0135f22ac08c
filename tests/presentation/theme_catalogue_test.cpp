// The eight themes' data: every number legible on its uncovered tile, the tables the switch
// copies, and the fixed colour slots the themes share or keep apart.
#include "presentation/theme_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sapper {
namespace {

// Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted. The
// weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
double Luminance(const Color& c) {
    const auto linear = [](double v) {
        // Very dark values lie on a straight segment, the rest on a power curve: a channel of 0.5
        // becomes about 0.214.
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant, and 0.05
    // keeps the divisor above zero. White on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ThemeCatalogue, EveryNumberReadsAtLeastThreeToOneOnItsUncoveredTile) {
    for (const Theme& theme : ThemeCatalogue()) {
        const PaletteColours& p = theme.palette;
        for (std::size_t n = 0; n < p.tileNumbers.size(); ++n) {
            EXPECT_GE(Contrast(p.tileNumbers[n], p.tileOpen), 3.0)
                << theme.name << " number " << n + 1;
            // The contrast ignores alpha, so a see-through number could pass it and still look
            // faint; full opacity is therefore required separately.
            EXPECT_EQ(p.tileNumbers[n].a, 1.0f) << theme.name << " number " << n + 1;
        }
        // The counters' digits on their face, and text on the screens' faces, read as well.
        EXPECT_GE(Contrast(p.counterInk, p.counterFace), 3.0) << theme.name << " counters";
        EXPECT_GE(Contrast(p.ink, p.face), 3.0) << theme.name << " ink";
        EXPECT_GE(Contrast(p.tileMine, p.tileOpen), 3.0) << theme.name << " mine";
    }
}

TEST(ThemeCatalogue, EightThemesInTheSettingsOrderEachWithItsOwnLook) {
    const auto themes = ThemeCatalogue();
    for (int i = 0; i < kThemeCount; ++i) {
        EXPECT_EQ(themes[i].name, kThemeNames[i]);
        // The tick equals the theme's place in the catalogue, so moving a theme means changing its
        // tick as well.
        EXPECT_EQ(themes[i].tick, i);
        // Comparing with earlier themes only takes each pair once and never sets a theme against
        // itself.
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(themes[i].palette, themes[j].palette) << themes[i].name << themes[j].name;
        }
    }
    EXPECT_EQ(themes[0].size, (Vec2{31, 31}));
    for (int i = 1; i < kThemeCount; ++i) EXPECT_EQ(themes[i].size, (Vec2{42, 42}));
    EXPECT_EQ(themes[0].palette, PaletteColours::Classic());
    EXPECT_EQ(themes[6].smileyType, "halloween");
    EXPECT_EQ(themes[7].smileyType, "retro");
    EXPECT_EQ(themes[7].counterFont, "Tlwg Mono");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(themes[i].counterFont, "DejaVu Sans Mono");
}

TEST(ThemeCatalogue, FixedColourSlotsAsTheTableGivesThem) {
    const auto themes = ThemeCatalogue();
    const Color white = Rgba(0xFFFFFFFF);
    // Both clear colours are invisible but differ in their RGB part, and the slots below keep them
    // apart: 22 uses white with zero alpha, 30 uses all zeros.
    const Color clearWhite = Rgba(0xFFFFFF00);
    const Color clear = Rgba(0x00000000);
    for (const Theme& theme : themes) {
        const bool classicLook = theme.name == "Classic" || theme.name == "Retro";
        EXPECT_EQ(theme.colours[22], classicLook ? white : clearWhite) << theme.name;
        EXPECT_EQ(theme.colours[30], classicLook ? white : clear) << theme.name;
        EXPECT_EQ(theme.colours[9], Rgba(0x007AFFFF)) << theme.name;
        EXPECT_EQ(theme.colours[25], Rgba(0xFA541BFF)) << theme.name;
        // The counter digits' colour is held twice, in the palette and in the colour table, and
        // the two must change together.
        EXPECT_EQ(theme.palette.counterInk, theme.colours[kCounterDigitsColour]) << theme.name;
    }
    EXPECT_EQ(themes[2].colours[16], Rgba(0xD70B4EFF));
    EXPECT_EQ(themes[3].colours[21], (Color{1, 1, 1, 100 / 255.0f}));
    EXPECT_EQ(themes[5].colours[20], Rgba(0x583A1DFF));
    EXPECT_EQ(themes[6].colours[8], Rgba(0x50477EFF));
}

// An empty sprite name means the theme has none of its own. Classic must therefore fill every
// slot, while the others may leave gaps after the tiles.
TEST(ThemeCatalogue, OnlyClassicNamesEverySpriteOthersNameTilesAndWhatDiffers) {
    const auto themes = ThemeCatalogue();
    for (const std::string& sprite : themes[0].sprites) EXPECT_FALSE(sprite.empty());
    for (const Theme& theme : themes) {
        for (int i = 0; i < kMarkStateSprites; ++i) {
            // The tile sprites occupy the first slots under the same names in every theme: slot 0
            // is tile_0, slot 1 is tile_1 and so on.
            EXPECT_EQ(theme.sprites[i], "tile_" + std::to_string(i)) << theme.name;
        }
    }
    EXPECT_TRUE(themes[2].sprites[kHomeSprite].empty());
    EXPECT_EQ(themes[6].sprites[kMineIconSprite], "pumpkin");
    EXPECT_EQ(themes[7].sprites[kMineIconSprite], "mine_retro");
}

}  // namespace
}  // namespace sapper
