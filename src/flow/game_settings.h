// The game-flow controller's three switches of the settings screen (sound, question marks,
// battery saving), each stored at once and applied again at start-up, the frame rate the
// battery saving sets, and the settings' links: support mail, privacy and terms pages, and the
// publisher kit's privacy-consent dialog with the answer it stores.
#pragma once

#include "flow/settings_switch.h"
#include "platform/scheduler.h"
#include "platform/state_report.h"

namespace sapper {

class Actions;
class AppInfo;
class Display;
class GameScreen;
class Links;
class Localisation;
class PreferencesStore;
class PublisherKit;
class SoundManager;
class Tweener;

struct GameSettingsRefs {
    PreferencesStore& prefs;
    Scheduler& scheduler;
    Tweener& tweener;
    SoundManager& sound;
    Links& links;
    const AppInfo& appInfo;
    const Localisation& localisation;
    Display& display;
    PublisherKit& publisher;
    // Whose question-mark flag the board reads.
    GameScreen& screen;
    ui::ElementRegistry& elements;
};

class GameSettings : public StateReport {
  public:
    static constexpr double kMuteDelay = 0.2;
    static constexpr double kMailDelay = 1.0;
    static constexpr int kSaverFrameRate = 30;
    static constexpr int kFrameRate = 60;
    static constexpr float kOffX = -15.0f;
    // The consent dialog's last answer: 1 accepted, 0 declined; missing until answered.
    static constexpr const char* kConsentKey = "PublisherConsent";

    // The creation-time steps: each stored switch applied (a missing one written as the default)
    // and the frame rate set. Registers "GameUI.<Operation>" for the switches and the links.
    GameSettings(const GameSettingsRefs& refs, Actions& actions);
    ~GameSettings() override;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    void ToggleSound();
    void ToggleQuestionMark();
    void ToggleBatterySaver();
    // The support mail a second later, through Mail.
    void SendEmail();
    void Mail();
    void Privacy();
    void Terms();
    void ShowGDPR();

    // soundonoff, questionmark, batterySaver, targetFrameRate.
    void ReportState(StateFields& out) const override;

    bool soundonoff = true;
    bool batterySaver = false;
    SettingsSwitch soundSwitch;         // "settings/sound/..."
    SettingsSwitch questionMarkSwitch;  // "settings/questionmark/..."
    SettingsSwitch batterySaverSwitch;  // "settings/batterySaver/..."

  private:
    void ApplyFrameRate();

    PreferencesStore& prefs_;
    Scheduler& scheduler_;
    SoundManager& sound_;
    Links& links_;
    const AppInfo& appInfo_;
    const Localisation& localisation_;
    Display& display_;
    PublisherKit& publisher_;
    GameScreen& screen_;
    Scheduler::Handle mute_ = 0;
    Scheduler::Handle mail_ = 0;
    int targetFrameRate_ = kFrameRate;
};

}  // namespace sapper
