// Flip-books and the spawner they may feed.
#include "presentation/anim_frames.h"

#include <algorithm>

namespace sapper {

// Steps an image through sprites on a timer, with optional extra steps before and after them, and
// can have a spawner copy an object at a chosen step. OnEnable rewinds the counter, Frame turns
// elapsed time into calls of Step, and Step shows the sprite, spawns, and wraps or stops. The
// spawner keeps one pool for its own children and one for its parent's, reusing a switched-off
// element first, then creating one, then taking over the oldest.
SimpleSpawner::SimpleSpawner(ui::ElementRegistry& registry, std::string path,
                             std::string parentPath, ui::ElementState objectTemplate)
    : objectTemplate(std::move(objectTemplate)),
      registry_(registry),
      path_(std::move(path)),
      parentPath_(std::move(parentPath)) {}

ui::Element& SimpleSpawner::Take(std::vector<Slot>& pool, const std::string& base) {
    Slot* slot = nullptr;
    for (Slot& s : pool) {
        if (!s.element->active()) {
            slot = &s;
            break;
        }
    }
    if (slot == nullptr && pool.size() < static_cast<std::size_t>(kPool)) {
        // Slots are not removed, so the pool's size is the next unused number and the paths run
        // without gaps.
        const std::string path = base + "/spawn" + std::to_string(pool.size());
        pool.push_back({std::make_unique<ui::Element>(registry_, path), 0});
        slot = &pool.back();
    }
    if (slot == nullptr) {
        // The pool is full here, so it has a smallest birth number to find.
        slot = &*std::min_element(pool.begin(), pool.end(),
                                  [](const Slot& a, const Slot& b) { return a.born < b.born; });
    }
    slot->born = ++spawned_;
    slot->element->SetState(objectTemplate);
    slot->element->SetActive(true);
    return *slot->element;
}

ui::Element& SimpleSpawner::Spawn(int spawnPosition) {
    const bool underParent = spawnPosition >= 2;
    ui::Element& copy = underParent ? Take(siblings_, parentPath_) : Take(children_, path_);
    // Even positions go before all earlier copies and odd ones after: positions 1, 1, 0 get orders
    // 1, 2, -1. Both pools share the counters.
    copy.SetOrder(spawnPosition % 2 == 0 ? --first_ : ++last_);
    if (onSpawn) onSpawn(copy);
    return copy;
}

void SimpleSpawner::Despawn(ui::Element& copy) {
    copy.SetActive(false);
}

void SimpleSpawner::Clear() {
    for (auto* pool : {&children_, &siblings_}) {
        for (Slot& slot : *pool) slot.element->SetActive(false);
    }
}

int SimpleSpawner::AliveCount() const {
    int alive = 0;
    for (const auto* pool : {&children_, &siblings_}) {
        for (const Slot& slot : *pool) alive += slot.element->active() ? 1 : 0;
    }
    return alive;
}

SimpleFrameAnimator::SimpleFrameAnimator(AnimKit& kit, ui::Element& img) : KitPart(kit, img) {
    WantsFrames();
}

void SimpleFrameAnimator::OnEnable() {
    if (!frames.empty()) element_.SetSprite(frames.front());
    // A negative counter marks the lead-in, during which the first sprite stays up.
    counter_ = -prependFrames;
    timer_ = 0.0;
    running_ = true;
    Step();
}

void SimpleFrameAnimator::Frame(double dt) {
    if (!running_) return;
    // A rate of 0 or less steps once a frame rather than without end.
    const double step = rate > 0.0f ? rate / 100.0 : 0.0;
    timer_ += dt;
    if (step <= 0.0) {
        timer_ = 0.0;
        return Step();
    }
    // A long frame catches up: at rate 2 a step is 0.02, so a dt of 0.05 takes two steps and
    // carries 0.01 over.
    while (running_ && timer_ + kReached >= step) {
        timer_ -= step;
        Step();
    }
}

void SimpleFrameAnimator::Step() {
    const int count = static_cast<int>(frames.size());
    if (counter_ >= 0 && counter_ < count) {
        element_.SetSprite(frames[static_cast<std::size_t>(counter_)]);
    }
    if (linkToSpawner != nullptr && counter_ == spawnFrame) linkToSpawner->Spawn(spawnPosition);
    ++counter_;
    // With 3 frames and 2 appended, the steps for counters 0 to 4 run before the round ends.
    if (counter_ <= count + appendFrames - 1) return;
    if (loop) {
        counter_ = -prependFrames + 1;
    } else {
        running_ = false;
    }
}

}  // namespace sapper
