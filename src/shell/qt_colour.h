// Core's colours as Qt's, for the proxies and the painters.
#pragma once

#include <QColor>

#include "platform/geometry.h"

namespace sapper::shell {

inline QColor ToQColor(const Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

}  // namespace sapper::shell
