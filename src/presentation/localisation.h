// The texts the player reads, looked up by localisation key. English only for now; the languages
// table replaces the data behind Text, not its callers.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sapper {

class Log;

class Localisation {
  public:
    explicit Localisation(const Log& log);

    // The text of key; a key without one reads as itself and is logged the first time. An empty
    // key reads as empty: a label that has no caption yet.
    std::string Text(std::string_view key) const;
    // Every key the table has a text for, in the table's order.
    std::vector<std::string_view> Keys() const;

  private:
    const Log& log_;
    // Keys already reported, so a label redrawn every frame logs once.
    mutable std::set<std::string, std::less<>> missing_;
};

}  // namespace sapper
