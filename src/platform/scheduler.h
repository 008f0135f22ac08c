// Steps run on the main loop after a delay. A step checks its own state when it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sapper {

class Scheduler {
  public:
    using Handle = std::uint64_t;

    // Runs `step` once `delaySeconds` of frame time have passed; steps due at the same moment run
    // in the order they were scheduled.
    Handle After(double delaySeconds, std::function<void()> step);
    // False when the step already ran or was cancelled.
    bool Cancel(Handle handle);
    void CancelAll();
    // Moves time on and runs every step that fell due, including steps they schedule.
    void Advance(double dt);

    double Now() const { return now_; }
    bool IsPending(Handle handle) const { return keys_.count(handle) != 0; }
    std::size_t PendingCount() const { return steps_.size(); }

  private:
    using Key = std::pair<double, Handle>;
    double now_ = 0.0;
    Handle next_ = 1;
    std::map<Key, std::function<void()>> steps_;
    std::unordered_map<Handle, Key> keys_;
};

// The steps one component scheduled, cancelled together when it starts over or goes away.
class ScheduledSteps {
  public:
    explicit ScheduledSteps(Scheduler& scheduler) : scheduler_(scheduler) {}
    ~ScheduledSteps() { CancelAll(); }
    ScheduledSteps(const ScheduledSteps&) = delete;
    ScheduledSteps& operator=(const ScheduledSteps&) = delete;

    void After(double delaySeconds, std::function<void()> step);
    void CancelAll();

  private:
    Scheduler& scheduler_;
    std::vector<Scheduler::Handle> pending_;
};

}  // namespace sapper
