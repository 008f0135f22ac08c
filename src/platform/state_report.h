// What a component shows of itself to the script runner's `print state`: name=value pairs in
// its own order, booleans as true and false.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sapper {

using StateFields = std::vector<std::pair<std::string, std::string>>;

class StateReport {
  public:
    virtual ~StateReport() = default;
    virtual void ReportState(StateFields& out) const = 0;
};

inline void AddState(StateFields& out, std::string_view name, bool value) {
    out.emplace_back(name, value ? "true" : "false");
}
inline void AddState(StateFields& out, std::string_view name, int value) {
    out.emplace_back(name, std::to_string(value));
}
inline void AddState(StateFields& out, std::string_view name, std::string value) {
    out.emplace_back(name, std::move(value));
}

}  // namespace sapper
