// The game's own leaderboard view, for game services that keep their scores on the device: one
// tab per leaderboard difficulty and its best times, ranked, with the day each was set.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/element.h"

namespace sapper {

class Actions;
class GameServices;

class LeaderboardScreen {
  public:
    static constexpr std::size_t kRows = 10;
    static constexpr std::array<std::string_view, 4> kDifficulties{"easy", "medium", "hard",
                                                                   "expert"};

    // Takes over the services' view. Registers "LeaderboardScreen.Tab" (a tab's index) and
    // "LeaderboardScreen.Close".
    LeaderboardScreen(GameServices& services, ui::ElementRegistry& registry, Actions& actions);
    // Hands the view back: the services may outlive the scene.
    ~LeaderboardScreen();
    LeaderboardScreen(const LeaderboardScreen&) = delete;
    LeaderboardScreen& operator=(const LeaderboardScreen&) = delete;

    // Opens on a leaderboard's tab, or on the tab shown last for "" (every leaderboard).
    void Show(std::string_view leaderboard);
    // The tab of kDifficulties[index]; another index changes nothing.
    void Tab(int index);
    void Close();

    // A score read back as the time it carries, "mm:ss".
    static std::string TimeOf(std::int64_t score);

    struct Row {
        Row(ui::ElementRegistry& registry, const std::string& path);
        ui::Element row;   // ".../row/<i>": shown while it holds a score
        ui::Element rank;  // ".../rank"
        ui::Element time;  // ".../time"
        ui::Element date;  // ".../date"
    };

    ui::Element panel;  // "toast/leaderboard"
    ui::Element empty;  // "leaderboard/empty": no score on this tab
    // "leaderboard/tab/<i>" for kDifficulties[i]: the tab's label key; its alpha 1 when chosen,
    // else 0.5.
    std::vector<std::unique_ptr<ui::Element>> tabs;
    std::vector<std::unique_ptr<Row>> rows;  // "leaderboard/row/<i>"

  private:
    void Fill();

    GameServices& services_;
    std::string difficulty_{"easy"};
};

}  // namespace sapper
