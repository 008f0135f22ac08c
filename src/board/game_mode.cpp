// The three kinds of game, stateless, looked up by their stored names.
#include "board/game_mode.h"

#include "services/analytics_manager.h"

namespace sapper {

namespace {

// Lets callers ask a mode object what differs between kinds of game instead of comparing stored
// words themselves. GameMode::Named picks one of three constants with static storage, so its
// reference needs no freeing. HintUsed forwards to the analytics call of its kind, and only the
// standard mode passes the difficulty on.
class StandardGameMode : public GameMode {
  public:
    std::string_view Name() const override { return "standard"; }
    bool IsStandard() const override { return true; }
    GameKind Kind() const override { return GameKind::standard; }
    void HintUsed(AnalyticsManager& analytics, std::string_view difficulty) const override {
        analytics.StandardGameHintUsed(difficulty);
    }
};

class DailyGameMode : public GameMode {
  public:
    std::string_view Name() const override { return "daily"; }
    GameKind Kind() const override { return GameKind::daily; }
    void HintUsed(AnalyticsManager& analytics, std::string_view) const override {
        analytics.DailyGameHintUsed();
    }
};

class EventGameMode : public GameMode {
  public:
    std::string_view Name() const override { return "event"; }
    GameKind Kind() const override { return GameKind::event; }
    void HintUsed(AnalyticsManager& analytics, std::string_view) const override {
        analytics.EventGameHintUsed();
    }
};

const StandardGameMode kStandard{};
const DailyGameMode kDaily{};
const EventGameMode kEvent{};

}  // namespace

// Matching is exact, so "Daily" or an empty word yields kStandard. A caller that must tell an
// unknown word from "standard" has to check the word itself.
const GameMode& GameMode::Named(std::string_view name) {
    if (name == kDaily.Name()) return kDaily;
    if (name == kEvent.Name()) return kEvent;
    return kStandard;
}

}  // namespace sapper
