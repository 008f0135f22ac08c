// Whole runs in other languages: a device set to Thai, and a switch to Japanese in mid-game.
#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/language_manager.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Runs whole games while the language changes around them and reads the texts, fonts and stored
// choice that result. The first test shows which source wins: the device's language decides at a
// first launch, and the stored one from then on. The second compares the count from Uncovered
// before and after a switch to show that the board is untouched.
int Uncovered(const Board& board) {
    return static_cast<int>(std::count_if(board.tiles.begin(), board.tiles.end(),
                                          [](const Tile* t) { return t->isVisited; }));
}

TEST(Scenario, ADeviceInThaiPlaysInThaiUntilThePlayerChoosesAnotherLanguage) {
    ScenePlayer player;
    // Set before the first Launch, while the store holds no language; the region is dropped, so
    // th-TH is kept as TH.
    player.fake.localisation.SetDeviceLanguage("th-TH");
    player.Launch();
    EXPECT_EQ(player.fake.prefs.GetString("Language"), "TH");
    EXPECT_EQ(player.Element("home/board/tapToStart").text(), "แตะเพื่อเริ่ม");
    EXPECT_EQ(player.scene().captions().Caption("WIN_TITLE").text(), "คุณชนะ!");
    EXPECT_EQ(player.Element("font/regular").font(), player.scene().languages().fontTh);

    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    player.ClearBoard();
    EXPECT_EQ(player.ui().session.gameWonLost, 1);
    // The dialog's element holds a caption key, not the words, so its text is looked up again to
    // reach the translation.
    EXPECT_EQ(
        player.scene().captions().Caption(player.Element("dialog/win/difficulty").text()).text(),
        "ง่าย");

    // The device changing its language later moves nothing; the player's choice does.
    player.fake.localisation.SetDeviceLanguage("de-DE");
    // The store already says TH, so this launch ignores the device's German.
    player.Launch();
    EXPECT_EQ(player.fake.localisation.Language(), "TH");
    player.Invoke("LanguageManager.ChangeLanguage", "DE");
    player.fake.localisation.SetDeviceLanguage("ko-KR");
    player.Launch();
    EXPECT_EQ(player.Element("home/board/tapToStart").text(), "Tippen zum Starten");
}

TEST(Scenario, ASwitchToJapaneseMidGameRepaintsEveryTextAndLeavesTheGameAsItWas) {
    ScenePlayer player;
    player.Launch();
    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    player.Run(2);
    // Kept as a reference across the switch, so the check below proves that the same element is
    // repainted in place.
    const ui::Element& title = player.scene().captions().Caption("STATS_TITLE");
    EXPECT_EQ(title.text(), "Statistics");
    const int uncovered = Uncovered(player.ui().board);

    player.Invoke("LanguageManager.ChangeLanguage", "JA");
    EXPECT_EQ(title.text(), "統計");
    EXPECT_EQ(player.Element("font/bold").font(), player.scene().languages().fontJaBold);
    EXPECT_EQ(player.Element("home/board/tapToStart").text(), "タップしてスタート");
    EXPECT_EQ(player.Element("newgame/selector/expert/caption").text(), "達人");
    EXPECT_EQ(player.fake.prefs.GetString("Language"), "JA");
    EXPECT_FALSE(player.gm().IsGameOver);
    EXPECT_EQ(Uncovered(player.ui().board), uncovered);

    player.Invoke("GameUI.GoGameToMenu");
    player.Run(1);
    // This caption is chosen after the switch, when the game is left unfinished, so it shows that
    // later texts are Japanese too.
    EXPECT_EQ(player.Element("home/board/tapToContinue").text(), "タップして続ける");
    EXPECT_EQ(player.Element("home/board/difficulty").text(), "初級");
}

}  // namespace
}  // namespace sapper::testing
