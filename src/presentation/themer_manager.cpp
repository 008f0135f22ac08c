// Selecting a theme rewrites the tables and the palette; a switch repaints every themed component.
#include "presentation/themer_manager.h"

#include <algorithm>
#include <utility>

namespace sapper {

namespace {

// Keeps one theme selected and paints elements from its tables. A themed component joins the list
// of its kind and a waiting list when it is built. SetTheme copies a theme's tables into the
// selected ones, stores its name and replaces the palette, but repaints no component.
// UpdateLiveAssets repaints the four lists after a switch, while Update paints just the components
// still waiting. The settings and shop actions both pass through Select, which asks for ownership
// first; the constructor calls SetTheme directly with the stored name.
constexpr std::string_view kSelectedThemeKey = "SelectedTheme";
constexpr int kFirstRowTheme = 1;  // Modern: Classic, the default, has no row of its own

// One hidden element per theme from the first-th on, at "settings/themes/<Name><suffix>".
template <std::size_t N, typename T = ui::Element>
std::array<T, N> ThemeElements(ui::ElementRegistry& registry, int first, std::string_view suffix) {
    // With first 1 and an empty suffix, index 0 gives "settings/themes/Modern"; with first 0 and
    // "/lock" it gives "settings/themes/Classic/lock". The sum first + i must stay below
    // kThemeCount.
    const auto path = [&](std::size_t i) {
        return "settings/themes/" + std::string(kThemeNames[first + i]) + std::string(suffix);
    };
    // Expands the indices 0 to N - 1 into one braced list, so the elements are built in place and
    // in theme order, and T needs no default constructor.
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<T, N>{T(registry, path(I), {.active = false})...};
    }
    (std::make_index_sequence<N>());
}

}  // namespace

// The member pointer picks which of the manager's lists to join. The manager keeps the bare
// address, so a component has to live for as long as the manager may paint it.
Themed::Themed(ThemerManager& themer, ui::Element& element,
               std::vector<Themed*> ThemerManager::*list)
    : themer_(themer), element_(element) {
    (themer.*list).push_back(this);
    // Change is virtual and the derived part is not built yet, so the first paint has to wait for
    // Update or a theme switch.
    themer.unpainted_.push_back(this);
}

void ThemedColour::Change() {
    element_.SetColor(themer_.SelectedTheme[ColorIndex]);
}

ThemerImageColor::ThemerImageColor(ThemerManager& themer, ui::Element& element, int colorIndex)
    : ThemedColour(themer, element, colorIndex, &ThemerManager::imageColorsList) {}

ThemerTextMeshColor::ThemerTextMeshColor(ThemerManager& themer, ui::Element& element,
                                         int colorIndex)
    : ThemedColour(themer, element, colorIndex, &ThemerManager::textColorsList) {}

ThemerSpriteSwap::ThemerSpriteSwap(ThemerManager& themer, ui::Element& element, int spriteIndex,
                                   ui::Element* pressedFace)
    : Themed(themer, element, &ThemerManager::spritesList),
      SpriteIndex(spriteIndex),
      pressedFace_(pressedFace) {}

void ThemerSpriteSwap::Change() {
    element_.SetSprite(themer_.SelectedThemeSprite[SpriteIndex]);
    // Slot 25 brings slot 26 with it, so one component paints both faces of a button; with another
    // index the pressed face is left alone.
    if (SpriteIndex == kButtonSprite && pressedFace_) {
        pressedFace_->SetSprite(themer_.SelectedThemeSprite[kButtonPressedSprite]);
    }
}

ThemerSizer::ThemerSizer(ThemerManager& themer, ui::Element& element, int sizeIndex)
    : Themed(themer, element, &ThemerManager::sizesList), SizeIndex(sizeIndex) {}

void ThemerSizer::Change() {
    // There is one themed size; any index names it.
    element_.SetSize(themer_.SelectedThemeSize);
}

ThemerManager::ThemerManager(PreferencesStore& prefs, const Log& log, Palette& palette,
                             ui::ElementRegistry& elements, std::vector<ui::Element*> counters)
    : ThemeIcon(elements, "settings/themes/icon"),
      ticks(ThemeElements<kThemeCount, ticktoggle>(elements, 0, "/tick")),
      settingRows(ThemeElements<kThemeCount - kFirstRowTheme>(elements, kFirstRowTheme, "")),
      locks(ThemeElements<kThemeCount>(elements, 0, "/lock")),
      prefs_(prefs),
      log_(log),
      palette_(palette),
      counters_(std::move(counters)),
      themes_(ThemeCatalogue()) {
    SelectedTheme.fill(Color{0, 0, 0, 0});
    std::string stored = prefs_.GetString(kSelectedThemeKey, "Classic");
    // Modern is sold; a player who chose it while the settings gave it away keeps it.
    if (stored == "Modern" && !Owned(stored)) prefs_.SetInt("themesModern", 1);
    // Runs after the grant above, so a Modern kept that way starts without its lock.
    for (int i = 0; i < kThemeCount; ++i) locks[i].SetActive(!Owned(kThemeNames[i]));
    if (!Find(stored)) {
        // Every themed colour would stay transparent and every sprite empty: the game unseen.
        log_.Warn("The stored theme \"" + stored + "\" is none of the eight; Classic is shown");
        // SetTheme returns early on an unknown name, so the fallback must be chosen before the
        // call; the call then stores Classic in place of the unknown name.
        stored = "Classic";
    }
    SetTheme(stored);
}

void ThemerManager::RegisterActions(Actions& actions) {
    actions.Register("ThemerManager.SettingsTheme",
                     [this](const ActionArg& arg) { SettingsTheme(arg.text); });
    actions.Register("ThemerManager.ShopTheme",
                     [this](const ActionArg& arg) { ShopTheme(arg.text); });
}

void ThemerManager::Start() {
    for (const Theme& theme : themes_) {
        // The key's presence decides, not its value: "themesNight" with any number shows Night's
        // row.
        if (prefs_.HasKey("themes" + theme.name)) UnlockSettingsTheme(theme.name);
    }
}

void ThemerManager::Update() {
    if (unpainted_.empty()) return;
    for (Themed* component : unpainted_) Paint(*component);
    unpainted_.clear();
}

void ThemerManager::Paint(Themed& component) {
    component.Change();
    component.painted_ = true;
}

// Matches the exact name. The pointer leads into themes_, so it stays good for the manager's
// lifetime; null means no such theme.
const Theme* ThemerManager::Find(std::string_view theme) const {
    const auto it = std::find_if(themes_.begin(), themes_.end(),
                                 [theme](const Theme& t) { return t.name == theme; });
    return it == themes_.end() ? nullptr : &*it;
}

bool ThemerManager::Owned(std::string_view theme) const {
    if (theme == "Classic") return true;
    // Find comes first so that a key left for a name outside the catalogue does not count as a
    // theme owned.
    return Find(theme) && prefs_.HasKey("themes" + std::string(theme));
}

// Looks the name up before touching anything, so an unknown one leaves the old theme whole.
// Ownership is the caller's to check, and components already painted need UpdateLiveAssets
// afterwards.
void ThemerManager::SetTheme(std::string_view theme) {
    const Theme* found = Find(theme);
    if (!found) {
        // Storing it would blank every themed colour and sprite at the next start.
        log_.Warn("No theme is named \"" + std::string(theme) + "\"; the theme stays as it is");
        return;
    }
    prefs_.SetString(kSelectedThemeKey, found->name);
    ThemeIcon.SetSprite(found->name);
    SwitchTicks(found->tick);
    SetGameDisplayFont(found->counterFont);
    SetSmileyType(found->smileyType);
    SetColors(found->colours);
    SetSprites(found->sprites);
    SetSizes(found->size);
    // The palette is what every screen, the smiley's faces and the board's tiles are painted with.
    palette_.Replace(found->palette);
}

void ThemerManager::SettingsTheme(std::string_view theme) {
    Select(theme);
}

void ThemerManager::ShopTheme(std::string_view theme) {
    Select(theme);
}

void ThemerManager::Select(std::string_view theme) {
    if (!Owned(theme)) {
        log_.Warn("The theme \"" + std::string(theme) +
                  "\" is not owned; the theme stays as it is");
        return;
    }
    SetTheme(theme);
    // Must follow SetTheme, because Change reads the selected tables.
    UpdateLiveAssets();
}

void ThemerManager::UpdateLiveAssets() {
    for (auto* list : {&imageColorsList, &textColorsList, &spritesList, &sizesList}) {
        for (Themed* component : *list) Paint(*component);
    }
    // Waiting components are also in one of the four lists, so they have just been painted and
    // need no second pass.
    unpainted_.clear();
}

void ThemerManager::UnlockSettingsTheme(std::string_view theme) {
    for (std::size_t i = 0; i < settingRows.size(); ++i) {
        // Rows start at theme 1, locks at theme 0: Modern is settingRows[0] but locks[1].
        if (kThemeNames[kFirstRowTheme + i] == theme) settingRows[i].SetActive(true);
    }
    for (int i = 0; i < kThemeCount; ++i) {
        if (kThemeNames[i] == theme) locks[i].SetActive(false);
    }
}

void ThemerManager::SwitchTicks(int theme) {
    for (ticktoggle& tick : ticks) tick.TurnOffTick();
    // An index outside 0 to 7 leaves every tick off.
    if (theme >= 0 && theme < kThemeCount) ticks[theme].TurnOnTick();
}

void ThemerManager::SetGameDisplayFont(std::string_view font) {
    for (ui::Element* counter : counters_) counter->SetFont(font);
}

void ThemerManager::SetSmileyType(std::string_view type) {
    smileyType = type == "halloween" || type == "retro" ? std::string(type) : "modern";
}

void ThemerManager::SetColors(const ThemeColours& colors) {
    SelectedTheme = colors;
}

void ThemerManager::SetSprites(const ThemeSprites& sprites) {
    // Falls back slot by slot, so a theme may name just the sprites it changes. Classic must stay
    // first in the catalogue for this.
    const ThemeSprites& classic = themes_[0].sprites;
    for (int i = 0; i < kThemeSpriteSlots; ++i) {
        SelectedThemeSprite[i] = sprites[i].empty() ? classic[i] : sprites[i];
    }
}

void ThemerManager::SetSizes(Vec2 size) {
    SelectedThemeSize = size;
}

}  // namespace sapper
