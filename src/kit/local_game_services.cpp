// Local leaderboards in the store: "score@YYYY-MM-DD" entries joined by ";", best first. A value
// written before dates were kept holds one bare score and reads as an entry without a date.
#include "kit/local_game_services.h"

#include <algorithm>
#include <charconv>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences_store.h"

namespace sapper {

namespace {

// Turns a leaderboard's stored text into sorted entries and back. TopScores splits the text, has
// ReadEntry check each piece and sorts what is left; SubmitScore inserts into that list and writes
// the whole of it back through Written. Pieces that cannot be read therefore stay in the store
// until a new score is kept.
std::optional<GameServices::Entry> ReadEntry(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::string_view number = text.substr(0, at);
    GameServices::Entry entry;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), entry.score);
    // The number must fill its whole part: "12x" is refused rather than read as 12.
    if (error != std::errc() || end != number.data() + number.size() || entry.score < 0) {
        return std::nullopt;
    }
    if (at != std::string_view::npos) {
        DateTime day;
        entry.date = std::string(text.substr(at + 1));
        if (!ParseIso(entry.date + "T00:00:00", day)) return std::nullopt;
    }
    return entry;
}

std::string Written(const std::vector<GameServices::Entry>& entries) {
    std::string out;
    for (const GameServices::Entry& entry : entries) {
        if (!out.empty()) out += ';';
        out += std::to_string(entry.score);
        if (!entry.date.empty()) out += '@' + entry.date;
    }
    return out;
}

}  // namespace

std::string LocalGameServices::Key(std::string_view leaderboard) {
    return "LocalLeaderboard_" + std::string(leaderboard);
}

std::vector<GameServices::Entry> LocalGameServices::TopScores(std::string_view leaderboard) const {
    std::vector<Entry> entries;
    // An empty text would count as one unreadable piece and log a warning, so a board without a
    // key returns early.
    if (!prefs_.HasKey(Key(leaderboard))) return entries;
    // Kept as text: the store's integers are 32-bit and scores are 64-bit.
    const std::string text = prefs_.GetString(Key(leaderboard));
    bool unreadable = false;
    // For "12;30" the pieces start at 0 and 3, and from ends at 6, past the size of 5. A trailing
    // ";" leaves an empty, unreadable piece.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find(';', from), text.size());
        if (const auto entry = ReadEntry(std::string_view(text).substr(from, to - from))) {
            entries.push_back(*entry);
        } else {
            unreadable = true;
        }
        from = to + 1;
    }
    if (unreadable) {
        log_.Warn("local leaderboard " + std::string(leaderboard) + ": unreadable scores in \"" +
                  text + "\" left out; replaced at the next score");
    }
    // Stable, so equal scores keep their stored order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score < b.score; });
    if (entries.size() > kKept) entries.resize(kKept);
    return entries;
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view leaderboard) const {
    const auto entries = TopScores(leaderboard);
    if (entries.empty()) return std::nullopt;
    return entries.front().score;
}

void LocalGameServices::SubmitScore(std::string_view leaderboard, std::int64_t score) {
    if (!signedIn_ || score < 0) return;
    auto entries = TopScores(leaderboard);
    // Finds the first higher score: a new 20 among 10, 20, 20, 30 goes in at index 3, behind its
    // equals.
    const auto at = std::upper_bound(entries.begin(), entries.end(), score,
                                     [](std::int64_t s, const Entry& e) { return s < e.score; });
    // A full board drops a score that would come last; a shorter one appends it.
    if (at == entries.end() && entries.size() >= kKept) return;
    // The first ten characters of the ISO text are the day, the form ReadEntry expects.
    entries.insert(at, Entry{score, FormatIso(clock_.Now()).substr(0, 10)});
    if (entries.size() > kKept) entries.resize(kKept);
    prefs_.SetString(Key(leaderboard), Written(entries));
}

void LocalGameServices::ShowLeaderboard(std::string_view leaderboard) {
    if (view_) {
        view_(leaderboard);
        return;
    }
    log_.Info("leaderboard view: " +
              (leaderboard.empty() ? std::string("every leaderboard") : std::string(leaderboard)));
}

}  // namespace sapper
