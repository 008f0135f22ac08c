// The music and vibration switches, and the settings top bar.
#include "flow/settings_manager.h"

#include <string>

#include "platform/actions.h"
#include "platform/preferences_store.h"
#include "platform/publisher_kit.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"

namespace sapper {

// Each switch is backed by one integer preference, which decides its state: loading shows the
// stored value, and a registered action flips it, slides the switch and passes the new state to
// the music or the haptics. The top bar is separate and keeps no state beyond its two elements,
// whose texts are set as a pair. The registered actions of both classes capture their object, so
// it must stay alive and in place for as long as they can be invoked.
SettingsManager::SettingsManager(PreferencesStore& prefs, SoundManager& sound, MusicManager& music,
                                 PublisherKit& publisher, Tweener& tweener,
                                 ui::ElementRegistry& registry, Actions& actions)
    : musicSwitch(registry, "music", kOffX, tweener),
      vibrationSwitch(registry, "vibration", kOffX, tweener),
      prefs_(prefs),
      sound_(sound),
      music_(music),
      publisher_(publisher) {
    actions.Register("SettingsManager.SetMusic", [this] { SetMusic(); });
    actions.Register("SettingsManager.SetVibration", [this] { SetVibration(); });
    actions.Register("SettingsManager.ShowSupport", [this] { ShowSupport(); });
}

void SettingsManager::ShowSupport() {
    publisher_.ShowSupportConversation();
}

void SettingsManager::LoadSettings() {
    LoadSetting("music", musicSwitch);
    LoadSetting("vibration", vibrationSwitch);
}

void SettingsManager::LoadSetting(std::string_view type, SettingsSwitch& toggle) {
    const std::string key(type);
    // Writing the default means the key exists from the first load on.
    if (!prefs_.HasKey(key)) prefs_.SetInt(key, 1);
    const bool on = prefs_.GetInt(key) != 0;
    toggle.Show(on);
    // Only an off state is applied. A setting that is on leaves the music and haptics as they
    // already are.
    if (on) return;
    type == "music" ? ApplyMusic(false) : ApplyVibration(false);
}

// The stored key, not the knob's position, decides the direction, so a tap in mid-slide still
// reverses the setting. With 1 stored, the switch slides off, 0 is written and false is returned
// for the caller to apply. A missing key reads as on, so its first flip turns it off.
bool SettingsManager::Flip(const char* key, SettingsSwitch& toggle) {
    const bool wasOn = prefs_.GetInt(key, 1) == 1;
    AnimateToggle(wasOn ? "off" : "on", toggle);
    prefs_.SetInt(key, wasOn ? 0 : 1);
    return !wasOn;
}

void SettingsManager::SetMusic() {
    ApplyMusic(Flip("music", musicSwitch));
}

void SettingsManager::SetVibration() {
    ApplyVibration(Flip("vibration", vibrationSwitch));
}

void SettingsManager::ApplyMusic(bool on) {
    music_.On(on);
}

void SettingsManager::ApplyVibration(bool on) {
    sound_.HapticsSetting(on);
}

void SettingsManager::AnimateToggle(std::string_view value, SettingsSwitch& toggle) {
    toggle.Animate(value != "off");
}

SettingsTopBar::SettingsTopBar(ui::ElementRegistry& registry, Actions& actions)
    : heading(registry, "settings/topbar/heading", {.text = "SETTINGS_SETTINGS"}),
      backButton(registry, "settings/topbar/back", {.text = "GameUI.GoSettingsToGame"}) {
    actions.Register("SettingsTopBar.SettingsHeading", [this] { SettingsHeading(); });
    actions.Register("SettingsTopBar.ThemesHeading", [this] { ThemesHeading(); });
    actions.Register("SettingsTopBar.LanguageHeading", [this] { LanguageHeading(); });
}

// Heading and back action change together, so the button always leads back from the page named:
// under the themes heading it runs the step from themes to settings.
void SettingsTopBar::Bind(std::string_view headingKey, std::string_view action) {
    heading.SetText(headingKey);
    // One element holds the binding, so setting it replaces the one before.
    backButton.SetText(action);
}

void SettingsTopBar::SettingsHeading() {
    Bind("SETTINGS_SETTINGS", "GameUI.GoSettingsToGame");
}

void SettingsTopBar::ThemesHeading() {
    Bind("SETTINGS_THEMES", "GameUI.GoThemesToSettings");
}

void SettingsTopBar::LanguageHeading() {
    Bind("SETTINGS_LANGUAGE", "GameUI.GoLanguageToSettings");
}

}  // namespace sapper
