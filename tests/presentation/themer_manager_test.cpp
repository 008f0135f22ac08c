// The theme switch: the stored theme applied at creation, a switch that rewrites every table and
// repaints every themed component, ownership, and names that are no theme.
#include "presentation/themer_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace sapper {
namespace {

// Sets the stage for a manager without building it, because the stored theme and the ownership
// marks must be in the preferences first. The order of members matters: the registry precedes the
// elements registered in it, and the manager comes last so that it is destroyed before the things
// it was given.
struct Themer {
    explicit Themer(std::string stored = "") {
        // An empty name writes no key at all, which stands for a fresh installation.
        if (!stored.empty()) prefs.SetString("SelectedTheme", stored);
    }
    ThemerManager& Make() {
        // The manager is built only here, after the test has prepared the preferences. The mine
        // counter and the clock are handed over as the elements whose font follows the theme.
        manager.emplace(prefs, log, palette, elements, std::vector<ui::Element*>{&mines, &clock});
        return *manager;
    }

    MemoryPreferences prefs;
    MemoryLog log;
    Palette palette;
    ui::ElementRegistry elements;
    ui::Element mines{elements, "mines"};
    ui::Element clock{elements, "clock"};
    ui::Element icon{elements, "icon"};
    ui::Element button{elements, "button"};
    ui::Element pressed{elements, "button/pressed"};
    ui::Element label{elements, "label"};
    ui::Element panel{elements, "panel"};
    std::optional<ThemerManager> manager;
};

// Finds a theme by its exact name, case included. The catalogue is static so that the returned
// reference stays valid after the call, and an unknown name throws, which fails the test.
const Theme& Catalogue(std::string_view name) {
    static const auto themes = ThemeCatalogue();
    for (const Theme& t : themes) {
        if (t.name == name) return t;
    }
    throw std::logic_error("no theme");
}

// The tables, the ticks and the counters' font are ready once the manager exists, but a component
// added later is painted only by the next Update.
TEST(ThemerManager, TheStoredThemeIsAppliedAtCreationAndComponentsPaintOnTheirFirstFrame) {
    Themer t("Night");
    // The value 1 under "themes" plus the name marks a theme as owned.
    t.prefs.SetInt("themesNight", 1);
    ThemerManager& themer = t.Make();
    EXPECT_EQ(t.palette.colours(), Catalogue("Night").palette);
    EXPECT_EQ(themer.SelectedTheme, Catalogue("Night").colours);
    EXPECT_EQ(themer.SelectedThemeSize, (Vec2{42, 42}));
    EXPECT_EQ(t.mines.font(), "DejaVu Sans Mono");
    EXPECT_TRUE(themer.ticks[2].active());
    EXPECT_FALSE(themer.ticks[0].active());
    EXPECT_EQ(themer.ThemeIcon.sprite(), "Night");

    ThemerSpriteSwap icon(themer, t.icon, kHomeSprite);
    ThemerImageColor panel(themer, t.panel, 1);
    EXPECT_FALSE(icon.painted());
    themer.Update();
    // Night leaves its icons to the classic ones.
    EXPECT_EQ(t.icon.sprite(), "home");
    EXPECT_EQ(t.panel.color(), Rgba(0x000000FF));
    EXPECT_TRUE(icon.painted());
}

TEST(ThemerManager, ASwitchRewritesEveryTableAndRepaintsEveryComponentAtOnce) {
    Themer t;
    t.prefs.SetInt("themesRetro", 1);
    ThemerManager& themer = t.Make();
    ThemerSpriteSwap icon(themer, t.icon, kMineIconSprite);
    ThemerSpriteSwap button(themer, t.button, kButtonSprite, &t.pressed);
    ThemerTextMeshColor label(themer, t.label, kCounterDigitsColour);
    ThemerSizer size(themer, t.panel, 0);
    themer.Update();
    EXPECT_EQ(t.icon.sprite(), "mine");
    EXPECT_EQ(t.panel.size(), (Vec2{31, 31}));
    // Read after the first Update, so that the later comparison sees only what the switch changes.
    const int revision = t.palette.revision();

    themer.SettingsTheme("Retro");
    EXPECT_EQ(t.prefs.GetString("SelectedTheme"), "Retro");
    // No Update runs between the switch and these checks, so the repainting has to happen within
    // the call itself.
    EXPECT_EQ(t.icon.sprite(), "mine_retro");
    EXPECT_EQ(t.button.sprite(), "button");
    EXPECT_EQ(t.pressed.sprite(), "button_pressed");
    EXPECT_EQ(t.label.color(), Rgba(0xFF0000FF));
    EXPECT_EQ(t.panel.size(), (Vec2{42, 42}));
    EXPECT_EQ(t.mines.font(), "Tlwg Mono");
    EXPECT_EQ(t.clock.font(), "Tlwg Mono");
    EXPECT_EQ(themer.smileyType, "retro");
    EXPECT_TRUE(themer.ticks[7].active());
    EXPECT_FALSE(themer.ticks[0].active());
    EXPECT_GT(t.palette.revision(), revision);
    EXPECT_EQ(t.palette.colours().tileShape, TileShape::Pixel);

    // Ownership is granted after the manager was built and still counts, so it must be read at the
    // time of the switch.
    t.prefs.SetInt("themesModern", 1);
    themer.ShopTheme("Modern");
    EXPECT_EQ(t.label.color(), Rgba(0x323232FF));
    // Leaving Retro must not leave its mine icon, font or smiley behind.
    EXPECT_EQ(t.icon.sprite(), "mine");
    EXPECT_EQ(themer.smileyType, "modern");
    EXPECT_EQ(t.mines.font(), "DejaVu Sans Mono");
}

TEST(ThemerManager, ThemesNotOwnedAndNamesThatAreNoThemeLeaveEverythingAsItIs) {
    Themer t;
    ThemerManager& themer = t.Make();
    const PaletteColours before = t.palette.colours();
    // Two themes that are not owned, a real name in the wrong case, an unknown name and an empty
    // one: all must be refused by the settings and the shop alike.
    for (const char* name : {"Night", "Halloween", "classic", "Neon", ""}) {
        themer.SettingsTheme(name);
        themer.ShopTheme(name);
        EXPECT_EQ(t.prefs.GetString("SelectedTheme"), "Classic") << name;
        EXPECT_EQ(t.palette.colours(), before) << name;
    }
    EXPECT_TRUE(t.log.Contains("\"Night\" is not owned"));
    // SetTheme is called directly here, without the settings or the shop in front, and must refuse
    // an unknown name too.
    themer.SetTheme("Neon");
    EXPECT_EQ(t.prefs.GetString("SelectedTheme"), "Classic");
    EXPECT_TRUE(themer.ticks[0].active());
}

// An unknown stored name is replaced in the preferences as well, so the next start finds Classic
// there.
TEST(ThemerManager, AStoredNameThatIsNoThemeStartsOnClassicInsteadOfAnInvisibleGame) {
    Themer t("Neon");
    ThemerManager& themer = t.Make();
    EXPECT_EQ(themer.SelectedTheme, Catalogue("Classic").colours);
    EXPECT_EQ(themer.SelectedThemeSprite[kHomeSprite], "home");
    EXPECT_EQ(t.prefs.GetString("SelectedTheme"), "Classic");
    EXPECT_TRUE(t.log.Contains("\"Neon\" is none of the eight"));
}

TEST(ThemerManager, OwnedThemesShowTheirSettingsRowsUnlockedAndClassicHasNone) {
    Themer t;
    t.prefs.SetInt("themesBlue", 1);
    ThemerManager& themer = t.Make();
    themer.Start();
    for (int i = 0; i < kThemeCount - 1; ++i) {
        // Classic has no row, so row i belongs to theme i + 1: Blue is theme 3 and shows in row 2.
        EXPECT_EQ(themer.settingRows[i].active(), i == 2) << themer.settingRows[i].path();
    }
    // Locked: Modern, Night, Sepia, Meadow, Halloween and Retro; Modern is sold like the rest.
    for (int i = 0; i < kThemeCount; ++i) {
        // The locks, unlike the rows, are indexed by theme: 0 is Classic and 3 is Blue.
        EXPECT_EQ(themer.locks[i].active(), i != 0 && i != 3) << themer.locks[i].path();
    }
    themer.SettingsTheme("Modern");
    EXPECT_EQ(t.prefs.GetString("SelectedTheme"), "Classic");
    themer.UnlockSettingsTheme("Retro");
    // Classic has no row to show, and theme 0 minus one would be no valid index, so the call must
    // pass without touching a row.
    themer.UnlockSettingsTheme("Classic");
    EXPECT_TRUE(themer.settingRows[6].active());
    EXPECT_EQ(themer.settingRows[6].path(), "settings/themes/Retro");
    EXPECT_FALSE(themer.locks[7].active());
    // Unlocking changes only what the settings show. Ownership stays with the preferences, so
    // Retro is still not owned although its lock is gone.
    EXPECT_FALSE(themer.Owned("Modern"));
    EXPECT_FALSE(themer.Owned("Retro"));
}

// With Modern stored as the selected theme but no ownership mark, creation writes the mark itself;
// otherwise the player would be refused a theme already in use.
TEST(ThemerManager, APlayerUsingModernFromWhenItWasFreeKeepsIt) {
    Themer t("Modern");
    ThemerManager& themer = t.Make();
    EXPECT_EQ(t.prefs.GetInt("themesModern"), 1);
    EXPECT_TRUE(themer.Owned("Modern"));
    EXPECT_EQ(themer.smileyType, "modern");
    EXPECT_FALSE(themer.locks[1].active());
}

}  // namespace
}  // namespace sapper
