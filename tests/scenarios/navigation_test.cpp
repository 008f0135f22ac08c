// A player's walk through the screens: home, a game won, home again, the statistics, the
// settings, then a restart of the application, checking at each step what shows, what sounded,
// where the music's focus went and what the store keeps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "flow/navigation.h"
#include "presentation/music_manager.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

using Panels = std::vector<std::string>;

class Walk {
  public:
    explicit Walk(ScenePlayer& player) : player_(player) { Follow(); }

    // Each run of the application is followed afresh.
    void Follow() {
        player_.scene().Instance<MusicManager>()->onFocus = [this](bool focus) {
            TakeSounds();
            heard.push_back(focus ? "focus on" : "focus off");
        };
    }
    Panels Screen() const { return player_.scene().Instance<Navigation>()->ShownPanels(); }
    // Sounds and focus changes since the last call, in the order they happened.
    std::vector<std::string> Heard() {
        TakeSounds();
        return std::exchange(heard, {});
    }

  private:
    void TakeSounds() {
        for (const std::string& s : player_.fake.audio.played.TakeSinceLast()) heard.push_back(s);
    }

    std::vector<std::string> heard;
    ScenePlayer& player_;
};

const Panels kHome{"home/panel", "home/page/home", "tabs"};

TEST(NavigationScenario, HomeGameWinHomeStatisticsSettingsAndARestart) {
    ScenePlayer player;
    player.fake.publisher.videoAvailable = false;
    player.Launch();
    Walk walk(player);
    player.Run(1.0);
    EXPECT_EQ(walk.Screen(), kHome);
    walk.Heard();

    player.Invoke("GameUI.TapToStart");
    player.Run(0.5);
    EXPECT_EQ(walk.Screen(), Panels{"game/panel"});
    EXPECT_EQ(walk.Heard(), (std::vector<std::string>{"ZoomIn", "focus on"}));
    player.FirstTap();
    player.Run(5);
    player.ClearBoard();
    ASSERT_EQ(player.ui().session.gameWonLost, 1);
    // The dialog waits for the board's celebration.
    player.Run(DialogManager::kEndOfAnimationAt + TileWinAnimation::kLength +
               DialogManager::kShowShield + 0.05);
    EXPECT_EQ(walk.Screen(), (Panels{"game/panel", "dialog/window", "dialog/winStandard"}));

    player.Invoke("InfoOverlayManager.WinStandardHomeButton");
    player.Run(1.0);
    EXPECT_EQ(walk.Screen(), kHome);
    EXPECT_FALSE(player.fake.prefs.HasKey("StandardProgressParams"));
    EXPECT_TRUE(player.Element("home/board/tapToStart").active());
    EXPECT_EQ(player.fake.prefs.GetInt("easyGamesWon"), 1);
    walk.Heard();

    player.Invoke("GameUI.GoHomeToStats");
    player.Run(0.5);
    EXPECT_EQ(walk.Screen(),
              (Panels{"home/panel", "home/page/home", "tabs", "toast/layer", "toast/stats"}));
    player.Invoke("Navigation.Back");
    player.Run(0.5);
    EXPECT_EQ(walk.Screen(), kHome);

    // The settings toast and its pages, each step back one at a time.
    player.Invoke("GameUI.GoHomeToSettings");
    player.Run(0.5);
    player.Invoke("GameUI.GoSettingsToThemes");
    player.Run(0.5);
    EXPECT_EQ(walk.Screen(), (Panels{"home/panel", "home/page/home", "tabs", "toast/layer",
                                     "toast/settings", "toast/settings/themes"}));
    EXPECT_EQ(walk.Heard(), std::vector<std::string>{"MenuSwipeSFX"});
    player.Invoke("Navigation.Back");
    player.Run(0.5);
    EXPECT_EQ(walk.Heard(), std::vector<std::string>{"MenuSwipeBackSFX"});
    player.Invoke("GameUI.GoSettingsToLanguage");
    player.Run(0.5);
    player.Invoke("Navigation.Back");
    player.Run(0.5);
    player.Invoke("Navigation.Back");
    player.Run(0.5);
    EXPECT_EQ(walk.Screen(), kHome);
    EXPECT_FALSE(player.gm().settingsActive);

    // The next run opens on home again with what the walk left.
    player.Launch();
    walk.Follow();
    player.Run(1.0);
    EXPECT_EQ(walk.Screen(), kHome);
    EXPECT_EQ(player.stats().easyGamesWon, 1);
    EXPECT_EQ(player.ui().tabs.current(), HomePage::home);
}

}  // namespace
}  // namespace sapper::testing
