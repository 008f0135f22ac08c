// The kinds of game (standard, daily, event) as the board and the economy see them; each is
// named by the word that "gameType" and the saved records store.
#pragma once

#include <string_view>

namespace sapper {

class AnalyticsManager;

// In this order wherever a list is kept per kind: time panels, lose dialog kinds, win panels.
enum class GameKind { standard, daily, event };

class GameMode {
  public:
    virtual ~GameMode() = default;

    // "standard", "daily" or "event".
    virtual std::string_view Name() const = 0;
    // Difficulties, statistics and the designed first boards belong to standard games only.
    virtual bool IsStandard() const { return false; }
    virtual GameKind Kind() const = 0;
    // The hint-used analytics event of this kind of game.
    virtual void HintUsed(AnalyticsManager& analytics, std::string_view difficulty) const = 0;

    // The mode stored as `name`; standard for a word that names none, as the older stored forms
    // were all standard games.
    static const GameMode& Named(std::string_view name);
};

}  // namespace sapper
