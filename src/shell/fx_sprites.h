// The small effects' pictures: the won day's star and its sparkles, the events page's snow, fog
// and fireflies, and the frames of a puff of smoke.
#pragma once

#include <QPainter>
#include <QString>
#include <map>

#include "presentation/palette.h"

namespace sapper::shell {

using SpritePainter = void (*)(QPainter&, const PaletteColours&);

void AddFxSprites(std::map<QString, SpritePainter>& sprites);

}  // namespace sapper::shell
