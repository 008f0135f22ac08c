// A named layer of effect elements, "fx/<layer>/<i>": a few reserved for the effects that show one
// at a time, and a pool that grows while more short-lived effects show at once. The shell draws
// every element of a layer from its state alone, so an effect needs no drawing of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/element.h"

namespace sapper {

class Tweener;

class EffectLayer {
  public:
    EffectLayer(ui::ElementRegistry& registry, std::string name);
    EffectLayer(const EffectLayer&) = delete;
    EffectLayer& operator=(const EffectLayer&) = delete;

    // An element kept for one effect for the layer's lifetime, hidden until that effect shows it.
    ui::Element& Reserve(ui::ElementState look);
    // A pooled element no effect holds, set to look and shown; the pool grows when none is free.
    // The effect gives it back by hiding it.
    ui::Element& Spawn(const ui::ElementState& look);
    // Hides every pooled element and stops their tweens.
    void Clear(Tweener& tweener);

    const std::string& name() const { return name_; }
    // Reserved and pooled elements together.
    int size() const { return static_cast<int>(elements_.size()); }
    int Showing() const;

  private:
    ui::Element& Add(ui::ElementState look);

    ui::ElementRegistry& registry_;
    std::string name_;
    std::vector<std::unique_ptr<ui::Element>> elements_;
    std::vector<bool> pooled_;
    // Where the search for a free pooled element starts: effects end roughly in the order they
    // began.
    std::size_t next_ = 0;
};

}  // namespace sapper
