// Where an element the shell lays out sits on an effect layer: effects start on a cell or a tile
// whose place only the shell knows. The layer's item carries the object name "fx/<layer>".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/effect_layer.h"
#include "platform/layout.h"

namespace sapper {

// The element's rectangle in the layer's units; empty while either is not laid out.
inline std::optional<Rect> PlaceOnLayer(const Layout& layout, std::string_view path,
                                        const EffectLayer& layer) {
    const auto rect = layout.ElementRect(path);
    const auto origin = layout.ElementRect("fx/" + layer.name());
    if (!rect || !origin) return std::nullopt;
    return Rect{rect->x - origin->x, rect->y - origin->y, rect->width, rect->height};
}

}  // namespace sapper
