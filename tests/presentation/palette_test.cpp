// The palette: the classic colours at start, and a replacement that moves the revision only when
// a colour changed.
#include "presentation/palette.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

TEST(Palette, AReplacementMovesTheRevisionOnlyWhenAColourChanges) {
    Palette palette;
    EXPECT_EQ(palette.colours(), PaletteColours::Classic());
    EXPECT_EQ(palette.colours().tileNumbers[0], Color::Hex(0x2000FF));

    palette.Replace(PaletteColours::Classic());
    EXPECT_EQ(palette.revision(), 0);

    PaletteColours night = PaletteColours::Classic();
    night.tileCover = Color::Hex(0x151C30);
    palette.Replace(night);
    EXPECT_EQ(palette.revision(), 1);
    EXPECT_EQ(palette.colours().tileCover, Color::Hex(0x151C30));
}

}  // namespace
}  // namespace sapper
