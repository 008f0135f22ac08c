// The settings screen's music and vibration switches, stored at once and applied again at
// start-up, its customer-support entry, and its top bar: the heading of the screen or sub-page
// and the one action its back button leads to.
#pragma once

#include <string>
#include <string_view>

#include "flow/settings_switch.h"

namespace sapper {

class Actions;
class MusicManager;
class PreferencesStore;
class PublisherKit;
class SoundManager;
class Tweener;

class SettingsManager {
  public:
    static constexpr float kOffX = -14.0f;

    // Registers "SettingsManager.SetMusic", "SettingsManager.SetVibration" and
    // "SettingsManager.ShowSupport".
    SettingsManager(PreferencesStore& prefs, SoundManager& sound, MusicManager& music,
                    PublisherKit& publisher, Tweener& tweener, ui::ElementRegistry& registry,
                    Actions& actions);

    // "music", then "vibration": missing is written as 1 (on); a stored 0 shows the switch off
    // and turns the music down or stops the haptic patterns.
    void LoadSettings();
    void LoadSetting(std::string_view type, SettingsSwitch& toggle);
    void SetMusic();
    void SetVibration();
    // "off" slides the switch off, anything else on.
    static void AnimateToggle(std::string_view value, SettingsSwitch& toggle);
    // The publisher kit's support conversation.
    void ShowSupport();

    SettingsSwitch musicSwitch;      // "settings/music/..."
    SettingsSwitch vibrationSwitch;  // "settings/vibration/..."

  private:
    // Flips the stored key and returns the new state.
    bool Flip(const char* key, SettingsSwitch& toggle);
    void ApplyMusic(bool on);
    void ApplyVibration(bool on);

    PreferencesStore& prefs_;
    SoundManager& sound_;
    MusicManager& music_;
    PublisherKit& publisher_;
};

class SettingsTopBar {
  public:
    // Bound to "GameUI.GoSettingsToGame" from the start. Registers
    // "SettingsTopBar.<Operation>" for the three headings.
    SettingsTopBar(ui::ElementRegistry& registry, Actions& actions);

    void SettingsHeading();
    void ThemesHeading();
    void LanguageHeading();

    ui::Element heading;  // "settings/topbar/heading": the heading's localisation key
    // "settings/topbar/back": the action the back button runs, as its text; exactly one.
    ui::Element backButton;

  private:
    void Bind(std::string_view headingKey, std::string_view action);
};

}  // namespace sapper
