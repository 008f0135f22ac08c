// The settings in a whole scene: the keys a first launch writes, stored switches applied at
// start-up, each switch stored at once and kept across a restart, the knobs' end positions, the
// delayed mute, the frame rate of battery saving, the top bar's one binding, and links that
// open only from their own buttons.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/game_settings.h"
#include "flow/settings_manager.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// The constructor has already launched once on empty preferences. Tests about stored values write
// them and launch again.
class SettingsTest : public ::testing::Test {
  protected:
    SettingsTest() { player.Launch(); }
    // The knob's x and the background's alpha of the switch "settings/<name>".
    std::pair<float, float> Switch(const std::string& name) {
        return {player.Element("settings/" + name + "/knob").position().x,
                player.Element("settings/" + name + "/background").alpha()};
    }
    // Looks a field up by name in the scene's reported state. A missing field gives "(none)",
    // which cannot pass for an expected "false".
    std::string State(std::string_view name) {
        for (const auto& [field, value] : player.scene().State()) {
            if (field == name) return value;
        }
        return "(none)";
    }

    ScenePlayer player;
};

TEST_F(SettingsTest, AFirstLaunchWritesEveryDefaultAndLeavesAllButTheSaverOn) {
    // The stored numbers do not all read the same way: 0 means on for sound and question mark, but
    // off for the battery saver, and 1 means on for music and vibration.
    const std::pair<const char*, int> defaults[] = {
        {"sound", 0}, {"questionmark", 0}, {"batterySaver", 0}, {"music", 1}, {"vibration", 1}};
    for (const auto& [key, value] : defaults) {
        // The key is checked first because reading a key that was never written could give 0 as
        // well, which would look like a written default.
        ASSERT_TRUE(player.fake.prefs.HasKey(key)) << key;
        EXPECT_EQ(player.fake.prefs.GetInt(key), value) << key;
    }
    // A switch that is on has its knob at 15 and its background fully visible; one that is off has
    // the background at alpha 0.
    for (const char* on : {"sound", "questionmark", "music", "vibration"}) {
        EXPECT_EQ(Switch(on), std::make_pair(15.0f, 1.0f)) << on;
    }
    EXPECT_EQ(Switch("batterySaver"), std::make_pair(-15.0f, 0.0f));
    EXPECT_EQ(player.fake.display.targetFrameRate, 60);
}

TEST_F(SettingsTest, StoredSwitchesApplyAtStartUp) {
    struct Case {
        const char* key;
        int stored;
        const char* name;  // the switch
        float offX;
    };
    // Every row is the off state. Music and vibration rest at -14 and the other three at -15, so
    // the end position is given for each switch.
    const Case cases[] = {{"sound", 1, "sound", -15.0f},
                          {"questionmark", 1, "questionmark", -15.0f},
                          {"batterySaver", 0, "batterySaver", -15.0f},
                          {"music", 0, "music", -14.0f},
                          {"vibration", 0, "vibration", -14.0f}};
    for (const Case& c : cases) player.fake.prefs.SetInt(c.key, c.stored);
    player.Launch();
    // No time is run after the launch: stored switches must stand at their end positions from the
    // start and not slide there.
    for (const Case& c : cases) EXPECT_EQ(Switch(c.name), std::make_pair(c.offX, 0.0f)) << c.key;
    EXPECT_EQ(player.fake.audio.listenerVolume, 0.0f);
    EXPECT_FALSE(player.ui().questionmark);
    EXPECT_EQ(player.fake.audio.musicDecibels, MusicManager::kOffDecibels);
    EXPECT_FALSE(player.scene().Instance<SoundManager>()->hapticsSetting);
    EXPECT_EQ(State("soundonoff"), "false");
    EXPECT_EQ(State("questionmark"), "false");

    // The saver gets a launch of its own, since the table above needed it off to test its off
    // position.
    player.fake.prefs.SetInt("batterySaver", 1);
    player.Launch();
    EXPECT_EQ(Switch("batterySaver"), std::make_pair(15.0f, 1.0f));
    EXPECT_EQ(player.fake.display.targetFrameRate, 30);
    EXPECT_EQ(State("targetFrameRate"), "30");
}

TEST_F(SettingsTest, EachSwitchIsStoredAtOnceAndKeptAcrossARestart) {
    struct Case {
        const char* action;
        const char* key;
        int after;  // the stored value once switched from its default
        const char* name;
        float offX;
        bool onAfter;
    };
    // Each action flips its switch once from the default. The saver is the one that turns on, so
    // its offX is not used in this test.
    const Case cases[] = {
        {"GameUI.ToggleSound", "sound", 1, "sound", -15.0f, false},
        {"GameUI.ToggleQuestionMark", "questionmark", 1, "questionmark", -15.0f, false},
        {"GameUI.ToggleBatterySaver", "batterySaver", 1, "batterySaver", -15.0f, true},
        {"SettingsManager.SetMusic", "music", 0, "music", -14.0f, false},
        {"SettingsManager.SetVibration", "vibration", 0, "vibration", -14.0f, false},
    };
    for (const Case& c : cases) {
        player.Invoke(c.action);
        // Read straight after the action with no time run, so a switch that saved its value later,
        // or just on quitting, would fail.
        EXPECT_EQ(player.fake.prefs.GetInt(c.key), c.after) << c.action;
    }
    // The slide's length and a little more, so the knobs have reached their ends before the exact
    // comparison.
    player.Run(SettingsSwitch::kSlideSeconds + 0.05);
    for (const Case& c : cases) {
        const auto end = c.onAfter ? std::make_pair(15.0f, 1.0f) : std::make_pair(c.offX, 0.0f);
        EXPECT_EQ(Switch(c.name), end) << c.action;
    }
    EXPECT_EQ(player.fake.display.targetFrameRate, 30);  // at once
    EXPECT_EQ(player.fake.audio.musicDecibels, MusicManager::kOffDecibels);

    player.Quit();
    // The new scene has the preferences to go by, so matching switches here mean the values were
    // really stored.
    player.Launch();
    for (const Case& c : cases) {
        EXPECT_EQ(player.fake.prefs.GetInt(c.key), c.after) << c.action;
        const auto shown = c.onAfter ? std::make_pair(15.0f, 1.0f) : std::make_pair(c.offX, 0.0f);
        EXPECT_EQ(Switch(c.name), shown) << c.action;
    }
    EXPECT_EQ(player.fake.display.targetFrameRate, 30);

    // And back: every key to its default, the frame rate with it.
    for (const Case& c : cases) player.Invoke(c.action);
    for (const char* key : {"sound", "questionmark", "batterySaver"})
        EXPECT_EQ(player.fake.prefs.GetInt(key), 0) << key;
    for (const char* key : {"music", "vibration"}) EXPECT_EQ(player.fake.prefs.GetInt(key), 1);
    EXPECT_EQ(player.fake.display.targetFrameRate, 60);
    // Turning sound back on takes effect at once, with no time run in between; just the mute is
    // delayed.
    EXPECT_EQ(player.fake.audio.listenerVolume, 1.0f);
    EXPECT_EQ(player.fake.audio.musicDecibels, 0.0f);
}

TEST_F(SettingsTest, SoundMutesAMomentLaterAndNotAtAllWhenSwitchedBackMeanwhile) {
    player.Invoke("GameUI.ToggleSound");
    EXPECT_EQ(player.fake.audio.listenerVolume, 1.0f);  // the switch's click is heard
    player.Run(GameSettings::kMuteDelay + 0.05);
    EXPECT_EQ(player.fake.audio.listenerVolume, 0.0f);

    player.Invoke("GameUI.ToggleSound");
    // The sound was fully muted here, so this covers switching on after the delay has passed; the
    // steps below cover switching on before it has.
    EXPECT_EQ(player.fake.audio.listenerVolume, 1.0f);
    player.Invoke("GameUI.ToggleSound");
    player.Run(0.1);
    player.Invoke("GameUI.ToggleSound");
    // Long enough for the mute asked for a moment ago to have struck. Switching back on must have
    // cancelled it, or the volume would now be 0.
    player.Run(1);
    EXPECT_EQ(player.fake.audio.listenerVolume, 1.0f);
    EXPECT_EQ(player.fake.prefs.GetInt("sound"), 0);
}

TEST_F(SettingsTest, EachHeadingBindsTheBackButtonToExactlyItsOwnWayBack) {
    struct Case {
        const char* heading;
        const char* key;
        const char* back;
    };
    const Case cases[] = {
        {"SettingsTopBar.ThemesHeading", "SETTINGS_THEMES", "GameUI.GoThemesToSettings"},
        {"SettingsTopBar.LanguageHeading", "SETTINGS_LANGUAGE", "GameUI.GoLanguageToSettings"},
        {"SettingsTopBar.SettingsHeading", "SETTINGS_SETTINGS", "GameUI.GoSettingsToGame"},
    };
    // Before any heading is chosen, the back button already leads from the settings to the game.
    EXPECT_EQ(player.Element("settings/topbar/back").text(), "GameUI.GoSettingsToGame");
    for (const Case& c : cases) {
        player.Invoke(c.heading);
        EXPECT_EQ(player.Element("settings/topbar/heading").text(), c.key);
        // The element's text holds the name of the bound action. An exact match shows that the
        // binding left by the previous heading was replaced and not added to.
        EXPECT_EQ(player.Element("settings/topbar/back").text(), c.back);
    }
}

TEST_F(SettingsTest, NoLinkOpensWithoutATapOnItsOwnButton) {
    // Every other action a button, a timeline or a script can run, in a game and around it.
    const std::set<std::string> links = {"GameUI.SendEmail", "GameUI.Mail",
                                         "GameUI.Privacy",   "GameUI.Terms",
                                         "GameUI.ShowGDPR",  "SettingsManager.ShowSupport"};
    player.Invoke("GameUI.TapToStart");
    player.FirstTap();
    // The second round runs each action from whatever state the first round left, so more
    // combinations of open pages and dialogs are met.
    for (int round = 0; round < 2; ++round) {
        for (const std::string& name : player.scene().actions().Names()) {
            if (links.count(name) != 0) continue;
            player.scene().actions().Invoke(name, {});
            player.Run(0.1);
        }
    }
    // Gives delayed work time to finish before quitting. The relaunch then shows that start-up
    // opens nothing either.
    player.Run(5);
    player.Quit();
    player.Launch();
    player.Run(5);
    EXPECT_TRUE(player.fake.links.urls.empty());
    EXPECT_TRUE(player.fake.links.mails.empty());
    EXPECT_EQ(player.fake.publisher.consentShown, 0);
    EXPECT_EQ(player.fake.publisher.supportShown, 0);
    EXPECT_FALSE(player.fake.prefs.HasKey(GameSettings::kConsentKey));

    player.Invoke("SettingsManager.ShowSupport");
    EXPECT_EQ(player.fake.publisher.supportShown, 1);
    player.Invoke("GameUI.ShowGDPR");
    EXPECT_EQ(player.fake.publisher.consentShown, 1);
    // Refusal comes first, so the second answer must overwrite the first. The default of -1 keeps
    // a stored 0 apart from a key that was never written.
    for (bool accepted : {false, true}) {
        player.fake.publisher.DeliverConsent(accepted);
        EXPECT_EQ(player.fake.prefs.GetInt(GameSettings::kConsentKey, -1), accepted ? 1 : 0);
    }

    player.Invoke("GameUI.SendEmail");
    // Stops 0.1 s short of the delay, when no mail may be open yet. The next 0.2 s goes 0.1 s past
    // it, and exactly one must have opened.
    player.Run(GameSettings::kMailDelay - 0.1);
    EXPECT_TRUE(player.fake.links.mails.empty());
    player.Run(0.2);
    ASSERT_EQ(player.fake.links.mails.size(), 1u);
    EXPECT_EQ(player.fake.links.mails[0].address, "support@sapper.test");
    EXPECT_EQ(player.fake.links.mails[0].subject, "Sapper Support");
    player.Invoke("GameUI.Privacy");
    player.Invoke("GameUI.Terms");
    // Both pages open at once and in the order of the taps. The whole list is compared, so a
    // double opening would fail.
    EXPECT_EQ(player.fake.links.urls, (std::vector<std::string>{"https://sapper.test/privacy",
                                                                "https://sapper.test/terms"}));
}

}  // namespace
}  // namespace sapper::testing
