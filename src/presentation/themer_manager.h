// The theme registry: the selected theme's tables, the switch between the eight themes, the
// themed components that paint elements from those tables, and the theme settings' rows and ticks.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/actions.h"
#include "platform/element.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "presentation/fx_markers.h"
#include "presentation/palette.h"
#include "presentation/theme_catalogue.h"

namespace sapper {

class ThemerManager;

// One themed property of one element, repainted from the manager's selected tables. Each kind
// registers itself in its own list of the manager when it is made.
class Themed {
  public:
    Themed(const Themed&) = delete;
    Themed& operator=(const Themed&) = delete;
    virtual ~Themed() = default;

    virtual void Change() = 0;
    bool painted() const { return painted_; }

  protected:
    Themed(ThemerManager& themer, ui::Element& element, std::vector<Themed*> ThemerManager::*list);

    const ThemerManager& themer_;
    ui::Element& element_;

  private:
    friend class ThemerManager;
    bool painted_ = false;
};

// An image's or a text's colour: the same paint, kept in two lists so images repaint first.
class ThemedColour : public Themed {
  public:
    void Change() override;
    const int ColorIndex;

  protected:
    ThemedColour(ThemerManager& themer, ui::Element& element, int colorIndex,
                 std::vector<Themed*> ThemerManager::*list)
        : Themed(themer, element, list), ColorIndex(colorIndex) {}
};

// The themed components, each naming one slot; created by the scene.
class ThemerImageColor : public ThemedColour {
  public:
    ThemerImageColor(ThemerManager& themer, ui::Element& element, int colorIndex);
};

class ThemerTextMeshColor : public ThemedColour {
  public:
    ThemerTextMeshColor(ThemerManager& themer, ui::Element& element, int colorIndex);
};

class ThemerSpriteSwap : public Themed {
  public:
    ThemerSpriteSwap(ThemerManager& themer, ui::Element& element, int spriteIndex,
                     ui::Element* pressedFace = nullptr);
    void Change() override;
    const int SpriteIndex;

  private:
    // A themed button's pressed face, given slot 26 along with the normal face's slot 25.
    ui::Element* pressedFace_;
};

class ThemerSizer : public Themed {
  public:
    ThemerSizer(ThemerManager& themer, ui::Element& element, int sizeIndex);
    void Change() override;
    const int SizeIndex;
};

class ThemerManager {
  public:
    // The counters that take the theme's font.
    ThemerManager(PreferencesStore& prefs, const Log& log, Palette& palette,
                  ui::ElementRegistry& elements, std::vector<ui::Element*> counters);

    void RegisterActions(Actions& actions);
    // Owned themes show their settings rows.
    void Start();
    // Components made since the last frame paint themselves.
    void Update();

    void SetTheme(std::string_view theme);
    void SettingsTheme(std::string_view theme);
    void ShopTheme(std::string_view theme);
    void UpdateLiveAssets();
    void UnlockSettingsTheme(std::string_view theme);
    void SwitchTicks(int theme);
    void SetGameDisplayFont(std::string_view font);
    void SetSmileyType(std::string_view type);
    void SetColors(const ThemeColours& colors);
    void SetSprites(const ThemeSprites& sprites);
    void SetSizes(Vec2 size);

    // Classic is everyone's; the others once bought or earned.
    bool Owned(std::string_view theme) const;
    const Theme* Find(std::string_view theme) const;

    // The selected tables; all zero and empty until a theme is set.
    ThemeColours SelectedTheme;
    ThemeSprites SelectedThemeSprite;
    Vec2 SelectedThemeSize;
    std::string smileyType;  // the set the palette's smiley faces are painted in

    ui::Element ThemeIcon;  // "settings/themes/icon": its sprite is the theme's name
    std::array<ticktoggle, kThemeCount> ticks;  // "settings/themes/<Name>/tick"
    // "settings/themes/<Name>" for every theme but Classic, shown once the theme is owned.
    std::array<ui::Element, kThemeCount - 1> settingRows;
    // "settings/themes/<Name>/lock", shown on the settings row of each theme not owned yet.
    std::array<ui::Element, kThemeCount> locks;

  private:
    friend class Themed;
    friend class ThemerImageColor;
    friend class ThemerTextMeshColor;
    friend class ThemerSpriteSwap;
    friend class ThemerSizer;

    void Select(std::string_view theme);
    static void Paint(Themed& component);

    PreferencesStore& prefs_;
    const Log& log_;
    Palette& palette_;
    std::vector<ui::Element*> counters_;
    std::array<Theme, kThemeCount> themes_;
    std::vector<Themed*> imageColorsList;
    std::vector<Themed*> textColorsList;
    std::vector<Themed*> spritesList;
    std::vector<Themed*> sizesList;
    std::vector<Themed*> unpainted_;
};

}  // namespace sapper
