// The events' painted pictures: the three themes' icons and their top and bottom art, the ladder's
// cells and progress rings, the medals. Wide pictures are painted at their own aspect.
#pragma once

#include <QPainter>
#include <QString>

#include "presentation/palette.h"

namespace sapper::shell {

using EventSpritePainter = void (*)(QPainter&, const PaletteColours&);

// The painter of an event sprite's name, or null when the name is none of them. A ring's name
// carries its fill in percent: "event_ring_48".
EventSpritePainter FindEventSprite(const QString& name);

}  // namespace sapper::shell
