// The settings screen's icons: the gear, the way back, the five switches' subjects, the mail,
// privacy and terms entries, an entry's arrow, and a badge for each language code.
#pragma once

#include <QPainter>
#include <QString>
#include <map>

#include "presentation/palette.h"

namespace sapper::shell {

using SpritePainter = void (*)(QPainter&, const PaletteColours&);

void AddSettingsSprites(std::map<QString, SpritePainter>& sprites);

}  // namespace sapper::shell
