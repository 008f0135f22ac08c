// Time-ordered delayed steps.
#include "platform/scheduler.h"

#include <algorithm>

namespace sapper {

Scheduler::Handle Scheduler::After(double delaySeconds, std::function<void()> step) {
    const Handle handle = next_++;
    const Key key{now_ + std::max(0.0, delaySeconds), handle};
    steps_.emplace(key, std::move(step));
    keys_.emplace(handle, key);
    return handle;
}

bool Scheduler::Cancel(Handle handle) {
    auto it = keys_.find(handle);
    if (it == keys_.end()) return false;
    steps_.erase(it->second);
    keys_.erase(it);
    return true;
}

void Scheduler::CancelAll() {
    steps_.clear();
    keys_.clear();
}

void Scheduler::Advance(double dt) {
    now_ += std::max(0.0, dt);
    // Summed frame times fall a hair short of round figures (thirty frames of 1/60 s make
    // 0.49999999999999994 s); a step that close to due runs on this frame, not the next.
    while (!steps_.empty() && steps_.begin()->first.first <= now_ + 1e-9) {
        auto node = steps_.extract(steps_.begin());
        keys_.erase(node.key().second);
        node.mapped()();
    }
}

void ScheduledSteps::After(double delaySeconds, std::function<void()> step) {
    std::erase_if(pending_, [this](Scheduler::Handle h) { return !scheduler_.IsPending(h); });
    pending_.push_back(scheduler_.After(delaySeconds, std::move(step)));
}

void ScheduledSteps::CancelAll() {
    for (const Scheduler::Handle handle : pending_) scheduler_.Cancel(handle);
    pending_.clear();
}

}  // namespace sapper
