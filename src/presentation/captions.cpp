// Captions are made when first asked for; their responders keep them in the current language.
#include "presentation/captions.h"

#include <tuple>

namespace sapper {

// Keeps one element and its responder per localisation key in a map, making the pair the first
// time the key is asked for, beside two font elements made at construction.
Captions::Captions(LanguageManager& manager, const Localisation& localisation,
                   ui::ElementRegistry& elements)
    : manager_(manager),
      localisation_(localisation),
      registry_(elements),
      regular_(elements, "font/regular", manager, localisation, false, ""),
      bold_(elements, "font/bold", manager, localisation, true, "") {}

const ui::Element& Captions::Caption(std::string_view key) {
    if (const auto it = captions_.find(key); it != captions_.end()) return it->second.element;
    // Built in place inside the map node, which keeps its address as the map grows, so references
    // returned earlier stay valid.
    const auto [it, added] =
        captions_.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(registry_, "caption/" + std::string(key), manager_,
                                                localisation_, false, std::string(key)));
    return it->second.element;
}

}  // namespace sapper
