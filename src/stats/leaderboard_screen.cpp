// The leaderboard view's tabs and rows.
#include "stats/leaderboard_screen.h"

#include <cstdio>

#include "platform/actions.h"
#include "platform/game_services.h"
#include "stats/leaderboard_manager.h"

namespace sapper {

namespace {

// Shows one difficulty's scores at a time. The services call Show through the view callback, a tab
// press calls Tab, and both set difficulty_ and then let Fill read the scores afresh and rewrite
// the rows. Elements are built once in the constructor and afterwards only change their state.
constexpr float kChosen = 1.0f;
constexpr float kOther = 0.5f;

// The label key of a difficulty's tab.
std::string LabelKey(std::string_view difficulty) {
    std::string key = "COMMON_";
    // Only a to z are shifted, by the ASCII distance of 32, whatever the locale: "easy" gives
    // "COMMON_EASY".
    for (const char c : difficulty) key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return key;
}

}  // namespace

LeaderboardScreen::Row::Row(ui::ElementRegistry& registry, const std::string& path)
    : row(registry, path, {.active = false}),
      rank(registry, path + "/rank"),
      time(registry, path + "/time"),
      date(registry, path + "/date") {}

LeaderboardScreen::LeaderboardScreen(GameServices& services, ui::ElementRegistry& registry,
                                     Actions& actions)
    : panel(registry, "toast/leaderboard", {.active = false}),
      empty(registry, "leaderboard/empty", {.active = false}),
      services_(services) {
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        // A tab's position in the vector is its index in kDifficulties, which Tab and Fill both
        // rely on.
        tabs.push_back(
            std::make_unique<ui::Element>(registry, "leaderboard/tab/" + std::to_string(i),
                                          ui::ElementState{.text = LabelKey(kDifficulties[i])}));
    }
    for (std::size_t i = 0; i < kRows; ++i) {
        rows.push_back(std::make_unique<Row>(registry, "leaderboard/row/" + std::to_string(i)));
    }
    // The callback holds this object, so the destructor has to replace it before the object goes.
    services_.SetView([this](std::string_view leaderboard) { Show(leaderboard); });
    actions.Register("LeaderboardScreen.Tab", [this](const ActionArg& arg) { Tab(arg.Int()); });
    actions.Register("LeaderboardScreen.Close", std::function<void()>([this] { Close(); }));
}

LeaderboardScreen::~LeaderboardScreen() {
    services_.SetView({});
}

std::string LeaderboardScreen::TimeOf(std::int64_t score) {
    // Undoes the packing of minutes x 100 + seconds: 6203 gives "62:03". Two digits are a minimum,
    // so 100 minutes or more simply widen the text.
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(score / 100),
                  static_cast<long long>(score % 100));
    return text;
}

void LeaderboardScreen::Show(std::string_view leaderboard) {
    for (const std::string_view difficulty : kDifficulties) {
        // All four difficulties have an identifier, so "" matches none and difficulty_ keeps the
        // last tab; an unknown identifier does the same.
        if (LeaderboardManager::LeaderboardId(difficulty) == leaderboard) {
            difficulty_ = difficulty;
        }
    }
    panel.SetActive(true);
    Fill();
}

void LeaderboardScreen::Tab(int index) {
    if (index < 0 || index >= static_cast<int>(kDifficulties.size())) return;
    difficulty_ = kDifficulties[static_cast<std::size_t>(index)];
    Fill();
}

void LeaderboardScreen::Close() {
    panel.SetActive(false);
}

void LeaderboardScreen::Fill() {
    for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
        tabs[i]->SetAlpha(kDifficulties[i] == difficulty_ ? kChosen : kOther);
    }
    const auto entries = services_.TopScores(LeaderboardManager::LeaderboardId(difficulty_));
    for (std::size_t i = 0; i < kRows; ++i) {
        Row& row = *rows[i];
        row.row.SetActive(i < entries.size());
        // Rows past the last score are already hidden and keep their old texts; reading entries
        // there would run past its end.
        if (i >= entries.size()) continue;
        // The rank is the position in the services' list, which is not sorted here, so equal
        // scores get different ranks.
        row.rank.SetText(std::to_string(i + 1));
        row.time.SetText(TimeOf(entries[i].score));
        row.date.SetText(entries[i].date);
    }
    empty.SetActive(entries.empty());
}

}  // namespace sapper
