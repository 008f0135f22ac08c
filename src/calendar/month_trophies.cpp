// A colour per month, round the year from winter blues through spring greens and summer yellows
// to autumn reds and purples.
#include "calendar/month_trophies.h"

#include <array>

namespace sapper {

Color MonthTrophies::Colour(int month) {
    static constexpr std::array<unsigned, 12> kColours{0x4FA3E0, 0x7B7FE8, 0x52C49A, 0x8BD154,
                                                       0xE5C93B, 0xF2A93B, 0xF07F3C, 0xE85B5B,
                                                       0xD45BA8, 0xA05CD6, 0x5C9E6B, 0x3FB7C9};
    const int index = month >= 1 && month <= 12 ? month - 1 : 0;
    return Color::Hex(kColours[static_cast<std::size_t>(index)]);
}

Color MonthTrophies::Grey() {
    return Color::Hex(0x9A9A9A);
}

void MonthTrophies::Paint(ui::Element& image, int month, bool coloured) {
    image.SetSprite(coloured ? kSprite : kGreySprite);
    image.SetColor(coloured ? Colour(month) : Grey());
}

}  // namespace sapper
