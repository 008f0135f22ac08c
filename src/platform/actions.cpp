// The action registry.
#include "platform/actions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sapper {

// Keeps handlers in a map by name and runs them with a text argument that is parsed only when a
// handler asks for a number. Both forms of Register end in the same map, where registering a name
// again replaces its handler.
double ActionArg::Number() const {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "12px" reads as 0 and not 12.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return 0.0;
    return value;
}

int ActionArg::Int() const {
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Clamped before the cast, because converting a double outside the int range is undefined: 3e9
    // gives 2147483647, and -2.7 gives -2.
    return static_cast<int>(std::clamp(Number(), kMin, kMax));
}

void Actions::Register(std::string name, Handler handler) {
    handlers_.insert_or_assign(std::move(name), std::move(handler));
}

void Actions::Register(std::string name, std::function<void()> handler) {
    Register(std::move(name), Handler([h = std::move(handler)](const ActionArg&) { h(); }));
}

bool Actions::Invoke(std::string_view name, const ActionArg& arg) const {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) {
        log_.Warn("unknown action " + std::string(name));
        return false;
    }
    it->second(arg);
    return true;
}

std::vector<std::string> Actions::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : handlers_) names.push_back(name);
    return names;
}

}  // namespace sapper
