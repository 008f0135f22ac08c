// The twelve month trophies, coloured when the month is won and grey otherwise: the sprite an
// element shows and the colour it is painted in.
#pragma once

#include "platform/element.h"

namespace sapper {

struct MonthTrophies {
    static constexpr const char* kSprite = "trophy";
    static constexpr const char* kGreySprite = "trophyGrey";

    // January is 1; another month reads as January.
    static Color Colour(int month);
    static Color Grey();
    // The coloured (spr_tophies) or the grey (spr_trophiesGrey) trophy of the month.
    static void Paint(ui::Element& image, int month, bool coloured);
};

}  // namespace sapper
