// Captions are made when first asked for, then only their texts change.
#include "presentation/captions.h"

#include <tuple>

#include "presentation/localisation.h"

namespace sapper {

Captions::Captions(const Localisation& localisation, ui::ElementRegistry& elements)
    : localisation_(localisation), registry_(elements) {}

const ui::Element& Captions::Caption(std::string_view key) {
    if (const auto it = elements_.find(key); it != elements_.end()) return it->second;
    const auto [it, added] =
        elements_.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(registry_, "caption/" + std::string(key),
                                                ui::ElementState{.text = localisation_.Text(key)}));
    return it->second;
}

void Captions::Refresh() {
    for (auto& [key, element] : elements_) element.SetText(localisation_.Text(key));
}

}  // namespace sapper
