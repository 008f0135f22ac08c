// Random play through the script runner's session: seeded actions, each a script line, with the
// game's invariants checked after every one, and a failing run written out as a script.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/game_view.h"
#include "cli/session.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "platform/random.h"

namespace sapper::soak {

// The wall clock every run starts from, as sapper-cli's --now.
inline constexpr const char* kStartTime = "2024-03-05T10:00:00";

struct RunResult {
    int actions = 0;
    int games = 0;  // boards dealt: new games, restarts and continued games
    int wins = 0;
    int losses = 0;
    // Empty when every invariant held.
    std::string failure;
    // The actions as a sapper-cli script, with the seed and the command line in its header.
    std::string script;
};

// One change the game made to the store; no value for a delete.
struct Write {
    std::string key;
    std::optional<PrefValue> value;
    // More writes of its group follow: a store cut here was left half changed.
    bool inGroup = false;
};

using StoreValues = std::map<std::string, PrefValue, std::less<>>;

// The store outlives the scene across restarts, as the device's file does; every change is
// recorded in order, with the groups that must land whole.
class SharedStore : public PreferencesStore {
  public:
    SharedStore(MemoryPreferences& store, std::vector<Write>& writes)
        : store_(store), writes_(writes) {}
    std::optional<PrefValue> Find(std::string_view key) const override { return store_.Find(key); }
    void Set(std::string_view key, PrefValue value) override {
        writes_.push_back({std::string(key), value, depth_ > 0});
        store_.Set(key, std::move(value));
    }
    void Delete(std::string_view key) override {
        writes_.push_back({std::string(key), std::nullopt, depth_ > 0});
        store_.Delete(key);
    }
    void BeginGroup() override { ++depth_; }
    void EndGroup() override {
        if (--depth_ == 0 && !writes_.empty()) writes_.back().inGroup = false;
    }

  private:
    MemoryPreferences& store_;
    std::vector<Write>& writes_;
    int depth_ = 0;
};

// A line the runner printed, with the number of store writes made before it.
struct Output {
    std::string line;
    std::size_t writes = 0;
};

class Driver {
  public:
    // A run from the wall-clock time `start` (ISO form) on a store holding `initial`.
    explicit Driver(std::int32_t seed, const std::string& start = kStartTime,
                    const StoreValues& initial = {});

    // Plays until `games` boards are dealt, `maxActions` actions are taken or an invariant
    // fails.
    RunResult Play(int games, int maxActions);

    // Runs one script line as sapper-cli would; false when the runner refused it.
    bool Run(const std::string& line);
    // One random action of one or more lines, each checked; the first failure, or empty.
    std::string Step();
    // Every invariant of the current state; the first that fails, or empty.
    std::string Check();
    // The saved games discarded so far were not faults: after a kill, start-up can find the
    // record and the board of two different saves.
    void AcceptDiscardedSaves() { acceptedLogLines_ = log_.lines.size(); }
    // Wins never above games played, one recorded time per win, the store agreeing.
    std::string CheckStatistics();

    cli::Session& session() { return *session_; }
    // Every script line run so far.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<Write>& writes() const { return writes_; }
    const std::vector<Output>& output() const { return output_; }
    const MemoryLog& log() const { return log_; }

  private:
    struct Before;
    std::string NextAction();
    std::string TileAction();
    std::string GameAction();
    std::string CheckBoard();
    std::string CheckCounters();
    std::string CheckClock(const Before& before, const std::string& action);
    std::string Script(const std::string& failure) const;
    std::string Value(const std::string& name) const;
    bool Has(const std::string& action) const;
    int Pick(int count) { return random_.Range(0, count); }

    std::int32_t seed_;
    std::string start_;
    Random random_;
    MemoryPreferences store_;
    std::vector<Write> writes_;
    std::vector<Output> output_;
    std::size_t acceptedLogLines_ = 0;
    MemoryLog log_;
    std::unique_ptr<cli::Session> session_;
    std::vector<std::string> lines_;
    std::string runnerError_;
    RunResult result_;
};

}  // namespace sapper::soak
