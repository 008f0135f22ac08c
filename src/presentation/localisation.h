// The texts the player reads, looked up by localisation key. English only for now; the languages
// table replaces the data behind Text, not its callers.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace sapper {

class Log;

class Localisation {
  public:
    explicit Localisation(const Log& log);

    // The text of key; a key without one reads as itself and is logged the first time. An empty
    // key reads as empty: a label that has no caption yet.
    std::string Text(std::string_view key) const;

  private:
    const Log& log_;
    // Keys already reported, so a label redrawn every frame logs once.
    mutable std::set<std::string, std::less<>> missing_;
};

}  // namespace sapper
