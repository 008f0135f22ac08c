// The composition root: builds every component, wires their references, and runs the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/actions.h"
#include "platform/animator.h"
#include "platform/element.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/scheduler.h"
#include "platform/state_report.h"
#include "platform/tweener.h"
#include "presentation/captions.h"
#include "presentation/language_manager.h"
#include "presentation/palette.h"

namespace sapper {

class Scene {
  public:
    static constexpr double kFixedStep = 0.02;

    // Create phase: every component is constructed and registered.
    explicit Scene(const Platform& platform);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Start phase, once, before the first frame.
    void Start();
    // One frame: scheduled steps, tweens, per-frame work, fixed steps of 0.02 s, then input
    // starts its next frame.
    void Update(double dt);
    // The application quits; the scene may still be destroyed later.
    void Quit();
    // The application loses (false) or regains (true) focus.
    void Focus(bool hasFocus);

    // Per-frame and fixed-step work of components, in registration order.
    void OnFrame(std::function<void(double dt)> work) { frameWork_.push_back(std::move(work)); }
    void OnFixedStep(std::function<void()> work) { fixedWork_.push_back(std::move(work)); }

    // What `print state` shows, component by component in the order they were listed.
    void ReportsState(const StateReport& report) { stateReports_.push_back(&report); }
    StateFields State() const;

    // Scene-scoped single instances: the first one provided wins.
    template <typename T>
    void Provide(T& instance) {
        instances_.try_emplace(std::type_index(typeid(T)), &instance);
    }
    template <typename T>
    T* Instance() const {
        auto it = instances_.find(std::type_index(typeid(T)));
        return it == instances_.end() ? nullptr : static_cast<T*>(it->second);
    }

    const Platform& platform() const { return platform_; }
    PreferencesStore& prefs() { return platform_.prefs; }
    const Clock& clock() const { return platform_.clock; }
    const Log& log() const { return platform_.log; }
    const Localisation& localisation() const { return platform_.localisation; }
    LanguageManager& languages() { return languages_; }
    Palette& palette() { return palette_; }
    Captions& captions() { return captions_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    ui::ElementRegistry& elements() { return elements_; }
    Actions& actions() { return actions_; }
    Tweener& tweener() { return tweener_; }
    Animator& animator() { return animator_; }
    Input& input() { return input_; }
    bool started() const { return started_; }

  private:
    Platform platform_;
    // Before everything that owns elements, and so destroyed after them.
    ui::ElementRegistry elements_;
    LanguageManager languages_;
    Random random_;
    Scheduler scheduler_;
    Palette palette_;
    Captions captions_;
    Actions actions_;
    Tweener tweener_;
    Animator animator_;
    Input input_;
    std::vector<std::function<void(double)>> frameWork_;
    std::vector<std::function<void()>> fixedWork_;
    std::unordered_map<std::type_index, void*> instances_;
    std::vector<const StateReport*> stateReports_;
    // Counted from the total so that rounding never loses a step (1 s is exactly 50 of them).
    double fixedElapsed_ = 0.0;
    std::int64_t fixedSteps_ = 0;
    bool started_ = false;

    // Every component, built in one pass in the design's start-up order: each is handed the
    // others by reference as it is built, so none is ever missing one.
    struct Components;
    std::unique_ptr<Components> components_;
};

}  // namespace sapper
