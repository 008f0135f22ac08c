// The game clock while something takes the player away from a game in play: every toast, panel,
// dialog, prompt and video stops it, by whichever way it opens and closes, and the clock goes on
// afterwards from where it stopped, never jumping.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/game_ui.h"
#include "guide/rate_prompt.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// A fresh easy game two seconds into play, with videos to offer.
void StartPlaying(ScenePlayer& player) {
    player.fake.publisher.videoAvailable = true;
    player.Launch();
    player.Invoke("GameUI.NewStandardGame", "easy");
    player.Run(1);
    player.FirstTap();
}

// Frame by frame: the clock never moves back, nor further than the time that passed (whole
// milliseconds, a pause's rounding included).
void Play(ScenePlayer& player, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
        const std::int32_t before = player.ui().playTime;
        player.Run(1.0 / 60);
        const std::int32_t moved = player.ui().playTime - before;
        ASSERT_GE(moved, 0);
        ASSERT_LE(moved, 18) << "the clock jumped";
    }
}

TEST(ClockHold, EveryOverlayStopsTheClockAndItGoesOnAfterwards) {
    struct Case {
        const char* name;
        std::function<void(ScenePlayer&)> open, close;
    };
    const auto invoke = [](const char* name, const char* arg = "") {
        return [name, arg](ScenePlayer& p) { p.Invoke(name, arg); };
    };
    // The free-coins offer that follows the shop over the game holds the clock in turn.
    const auto leaveShop = [](ScenePlayer& p) {
        p.Invoke("GameUI.GoShopToHome");
        p.Run(1);
        if (p.Element("dialog/freeCoins").active()) p.Invoke("FreeCoinsDialog.Hide");
    };
    const Case cases[] = {
        {"settings", invoke("GameUI.GoGameToSettings"), invoke("GameUI.GoSettingsToGame")},
        // The settings opened as a plain toast used to stop the clock without a pause, so closing
        // them counted the whole visit at once.
        {"settings toast", invoke("GameUI.ToastPanel", "settings"),
         invoke("GameUI.GoSettingsToGame")},
        // Hidden as any toast is, the settings used to stay marked open: the clock stood still.
        {"settings hidden", invoke("GameUI.ToastPanel", "settings"), invoke("GameUI.ToastHide")},
        {"settings then shop", invoke("GameUI.ToastPanel", "settings"),
         [leaveShop](ScenePlayer& p) {
             p.Invoke("GameUI.ToastPanel", "shop");
             p.Run(1);
             leaveShop(p);
         }},
        {"shop", invoke("GameUI.GoHomeToShop"), leaveShop},
        {"stats", invoke("GameUI.GoHomeToStats"), invoke("GameUI.GoStatsToHome")},
        {"awards", invoke("GameUI.GoHomeToAwards"), invoke("GameUI.GoAwardsToHome")},
        {"new game dialog", invoke("DialogManager.NewGame"),
         invoke("DialogManager.NewGameCancelButton")},
        {"help", invoke("HelpDialog.Show"), invoke("HelpDialog.Hide")},
        {"purchase hints", invoke("GameUI.GoGameToPurchaseHints"),
         invoke("GameUI.GoPurchaseHintsToGame")},
        {"rating prompt", [](ScenePlayer& p) { p.scene().Instance<RatePrompt>()->Show(); },
         invoke("RatePrompt.NoButton")},
        {"video",
         [](ScenePlayer& p) {
             p.Invoke("Board.TriggerAdHint");
             p.fake.publisher.DeliverStarted();
             EXPECT_TRUE(p.gm().rvActive);
         },
         [](ScenePlayer& p) { p.fake.publisher.DeliverWatched(); }},
        // A video watched from the shop hands the game back to the shop, still paused.
        {"video over the shop",
         [](ScenePlayer& p) {
             p.Invoke("GameUI.GoHomeToShop");
             p.Run(1);
             p.Invoke("ShopManager.FreeCoinsButton");
             p.Run(0.1);
             p.fake.publisher.DeliverStarted();
             EXPECT_TRUE(p.gm().rvActive);
         },
         [leaveShop](ScenePlayer& p) {
             p.fake.publisher.DeliverWatched();
             // The video gives the game back for the frame before the shop's hold takes it.
             const std::int32_t stopped = p.ui().playTime;
             p.Run(3);
             EXPECT_LE(p.ui().playTime - stopped, 17);
             leaveShop(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenePlayer player;
        StartPlaying(player);
        Play(player, 2);
        c.open(player);
        Play(player, 0.1);
        const std::int32_t stopped = player.ui().playTime;
        Play(player, 10);
        EXPECT_EQ(player.ui().playTime, stopped);
        c.close(player);
        Play(player, 1);
        EXPECT_FALSE(player.ui().board.Covered());
        EXPECT_FALSE(player.gm().settingsActive);
        // And it keeps running.
        const std::int32_t after = player.ui().playTime;
        Play(player, 1);
        EXPECT_NEAR(player.ui().playTime - after, 1'000, 20);
    }
}

}  // namespace
}  // namespace sapper::testing
