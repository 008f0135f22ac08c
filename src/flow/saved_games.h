// The saved games in the store: reading one back whole (its record and a board that agrees with
// it), deleting it, and discarding one that does not read back, with a log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/progress_record.h"

namespace sapper {

class Log;
class PreferencesStore;

class SavedGames {
  public:
    SavedGames(PreferencesStore& prefs, const Log& log);

    // The record under keys of a game of this type whose board string also reads back and agrees
    // with it; nothing when the record is missing, and nothing, with the game deleted, when either
    // is malformed.
    std::optional<ProgressRecord> Read(const RecordKeys& keys, std::string_view gameType) const;
    void Delete(const RecordKeys& keys) const;
    // Deletes the game, saying what did not read back and the text that was stored.
    void Discard(const RecordKeys& keys, std::string_view what, const std::string& text) const;

  private:
    PreferencesStore& prefs_;
    const Log& log_;
};

}  // namespace sapper
