// Captions are made once for every key the table has, then only their texts change.
#include "presentation/captions.h"

#include <string>

#include "presentation/localisation.h"

namespace sapper {

namespace {
constexpr std::string_view kPrefix = "caption/";
}  // namespace

Captions::Captions(const Localisation& localisation, ui::ElementRegistry& elements)
    : localisation_(localisation) {
    for (const std::string_view key : localisation.Keys()) {
        elements_.push_back(
            std::make_unique<ui::Element>(elements, std::string(kPrefix) + std::string(key)));
    }
    Refresh();
}

void Captions::Refresh() {
    for (const auto& element : elements_) {
        element->SetText(
            localisation_.Text(std::string_view(element->path()).substr(kPrefix.size())));
    }
}

}  // namespace sapper
