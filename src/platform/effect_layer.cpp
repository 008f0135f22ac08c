// Effect elements are never destroyed while the layer lives, so the shell's bindings to them stay
// valid; a hidden pooled element is free for the next effect.
#include "platform/effect_layer.h"

#include <utility>

#include "platform/tweener.h"

namespace sapper {

// Keeps effect elements in one growing list, with pooled_ beside it saying for each index whether
// Spawn may reuse that element. An effect hides its pooled element to give it back, since the
// active flag is the only mark of being in use. Elements are held by pointer, so growing the list
// leaves earlier references valid.
EffectLayer::EffectLayer(ui::ElementRegistry& registry, std::string name)
    : registry_(registry), name_(std::move(name)) {}

ui::Element& EffectLayer::Add(ui::ElementState look) {
    elements_.push_back(std::make_unique<ui::Element>(
        registry_, "fx/" + name_ + "/" + std::to_string(elements_.size()), std::move(look)));
    return *elements_.back();
}

ui::Element& EffectLayer::Reserve(ui::ElementState look) {
    look.active = false;
    // Pushed together with the element Add appends, so both lists keep the same indices.
    pooled_.push_back(false);
    return Add(std::move(look));
}

ui::Element& EffectLayer::Spawn(const ui::ElementState& look) {
    const std::size_t count = elements_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With four elements and next_ at 3 the search visits 3, 0, 1, 2; next_ may equal count,
        // and the modulo wraps it.
        const std::size_t at = (next_ + i) % count;
        if (!pooled_[at] || elements_[at]->active()) continue;
        next_ = at + 1;
        elements_[at]->SetState(look);
        // Shows the element even when look itself is inactive.
        elements_[at]->SetActive(true);
        return *elements_[at];
    }
    pooled_.push_back(true);
    next_ = 0;
    ui::Element& element = Add(look);
    element.SetActive(true);
    return element;
}

void EffectLayer::Clear(Tweener& tweener) {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (!pooled_[i]) continue;
        // Hiding frees the element for Spawn, so its old tweens must not outlive this use.
        tweener.KillTarget(elements_[i].get());
        elements_[i]->SetActive(false);
    }
}

int EffectLayer::Showing() const {
    int showing = 0;
    for (const auto& element : elements_) showing += element->active() ? 1 : 0;
    return showing;
}

}  // namespace sapper
