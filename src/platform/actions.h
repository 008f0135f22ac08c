// Named operations that buttons, timelines and scripts call, e.g. "GameUI.TapToStart".
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

namespace sapper {

// The optional argument of an action: text as given, read as a number on demand.
struct ActionArg {
    std::string text;

    bool empty() const { return text.empty(); }
    // 0 when the text is not a finite number.
    double Number() const;
    // Truncated, and held to the int range: a script or a button may pass any figure.
    int Int() const;
};

class Actions {
  public:
    using Handler = std::function<void(const ActionArg&)>;

    explicit Actions(const Log& log) : log_(log) {}

    void Register(std::string name, Handler handler);
    // Convenience for operations without an argument.
    void Register(std::string name, std::function<void()> handler);
    // An unknown name does nothing, says so in the log and returns false.
    bool Invoke(std::string_view name, const ActionArg& arg = {}) const;
    bool Has(std::string_view name) const { return handlers_.count(name) != 0; }
    std::vector<std::string> Names() const;

  private:
    const Log& log_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

// Registers "<prefix>.<name>" for each operation of `component` that takes no argument.
template <typename T>
void RegisterOperations(Actions& actions, std::string_view prefix, T& component,
                        std::initializer_list<std::pair<const char*, void (T::*)()>> operations) {
    for (const auto& [name, op] : operations) {
        actions.Register(std::string(prefix) + "." + name,
                         std::function<void()>([&component, op = op] { (component.*op)(); }));
    }
}

}  // namespace sapper
