// Named animation states written as data: element tweens, shows and hides, and action calls at
// set times, played on the tweener. The canvas's screen transitions are such states.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/actions.h"
#include "platform/easing.h"
#include "platform/element.h"
#include "platform/log.h"
#include "platform/tweener.h"

namespace sapper {

// One element property moving over part of the timeline; without `from` it starts from the
// value the element has when the track starts.
struct ElementTrack {
    std::string path;
    ElementProperty property = ElementProperty::Alpha;
    std::optional<TweenValue> from;
    TweenValue to = 1.0f;
    double start = 0.0;
    double duration = 0.0;
    Ease ease = Ease::Linear;
};

// An element switched on or off at a time.
struct ActiveCue {
    std::string path;
    bool active = true;
    double time = 0.0;
};

// A named action invoked at a time.
struct ActionCue {
    double time = 0.0;
    std::string action;
    std::string argument;
};

struct Timeline {
    std::vector<ElementTrack> tracks;
    std::vector<ActiveCue> shows;
    std::vector<ActionCue> calls;
};

class Animator {
  public:
    Animator(ui::ElementRegistry& elements, const Actions& actions, Tweener& tweener,
             const Log& log);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    void Define(std::string name, Timeline timeline);
    // Stops the state playing (values stay where they are) and plays this one from its start.
    // An unknown name does nothing and is logged.
    void Play(std::string_view name);
    bool IsPlaying() const;
    bool Has(std::string_view name) const { return states_.count(name) != 0; }
    // The state played last; empty before the first.
    const std::string& state() const { return state_; }

  private:
    ui::ElementRegistry& elements_;
    const Actions& actions_;
    Tweener& tweener_;
    const Log& log_;
    std::map<std::string, Timeline, std::less<>> states_;
    std::string state_;
    TweenHandle playing_;
};

}  // namespace sapper
