// A dialog kind's positions, owned or shared, and showing them.
#include "flow/dialog_group.h"

#include <algorithm>

namespace sapper {

namespace {

// Builds one dialog kind's ordered list of elements and switches them by position. SharedAt
// decides who owns the root and each position: null means the group creates the element itself,
// and of duplicate entries the first counts.
ui::Element* SharedAt(const std::vector<DialogGroup::Shared>& shared, std::size_t i) {
    const auto it = std::ranges::find(shared, i, &DialogGroup::Shared::first);
    return it == shared.end() ? nullptr : it->second;
}

}  // namespace

// ownedRoot_ is declared before root in the class, so it is already set when root binds to it.
DialogGroup::DialogGroup(ui::ElementRegistry& registry, const std::string& name, std::size_t count,
                         std::vector<Shared> shared, std::optional<std::size_t> rays)
    : ownedRoot_(SharedAt(shared, kRoot)
                     ? nullptr
                     : std::make_unique<ui::Element>(registry, "dialog/" + name,
                                                     ui::ElementState{.active = false})),
      root(ownedRoot_ ? *ownedRoot_ : *SharedAt(shared, kRoot)),
      name_(name),
      rays_(rays) {
    at_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With count 3 and position 1 shared, the group creates "0" and "2" and the indices still
        // run from 0 to 2.
        if (ui::Element* element = SharedAt(shared, i)) {
            at_.push_back(element);
            continue;
        }
        owned_.push_back(std::make_unique<ui::Element>(
            registry, root.path() + "/" + std::to_string(i), ui::ElementState{.active = false}));
        // The element lives on the heap, so this pointer stays valid when owned_ grows.
        at_.push_back(owned_.back().get());
    }
}

void DialogGroup::ShowAll() {
    root.SetActive(true);
    for (ui::Element* e : at_) e->SetActive(true);
}

void DialogGroup::HideAll() {
    root.SetActive(false);
    for (ui::Element* e : at_) e->SetActive(false);
}

void DialogGroup::Show(std::initializer_list<std::size_t> positions) {
    // The root is left alone, so Showing() does not change; a position out of range throws.
    for (std::size_t i : positions) (*this)[i].SetActive(true);
}

void DialogGroup::Hide(std::initializer_list<std::size_t> positions) {
    for (std::size_t i : positions) (*this)[i].SetActive(false);
}

}  // namespace sapper
