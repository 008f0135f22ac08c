// The sound, question-mark and battery-saving switches with their stored keys, and the links.
#include "flow/game_settings.h"

#include <string>

#include "board/game_screen.h"
#include "platform/actions.h"
#include "platform/app_info.h"
#include "platform/display.h"
#include "platform/links.h"
#include "platform/localisation.h"
#include "platform/preferences_store.h"
#include "platform/publisher_kit.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// A stored switch: missing is written as its default; a stored 1 is `whenOne`.
bool StoredSwitch(PreferencesStore& prefs, const char* key, bool whenOne) {
    // A missing key is stored as 0 and so reads as !whenOne. "sound" passes false and starts on;
    // "batterySaver" passes true and starts off. A stored value other than 1, such as 2, reads the
    // same way as 0.
    if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
    return prefs.GetInt(key) == 1 ? whenOne : !whenOne;
}

}  // namespace

// The three switches are declared ahead of the reference members, so they are built from refs;
// prefs_ and the others are not bound yet at that point.
GameSettings::GameSettings(const GameSettingsRefs& refs, Actions& actions)
    : soundSwitch(refs.elements, "sound", kOffX, refs.tweener),
      questionMarkSwitch(refs.elements, "questionmark", kOffX, refs.tweener),
      batterySaverSwitch(refs.elements, "batterySaver", kOffX, refs.tweener),
      prefs_(refs.prefs),
      scheduler_(refs.scheduler),
      sound_(refs.sound),
      links_(refs.links),
      appInfo_(refs.appInfo),
      localisation_(refs.localisation),
      display_(refs.display),
      publisher_(refs.publisher),
      screen_(refs.screen) {
    // "sound" and "questionmark" store 1 for off; "batterySaver" stores 1 for on.
    soundonoff = StoredSwitch(prefs_, "sound", false);
    if (!soundonoff) sound_.DisableSound();
    screen_.questionmark = StoredSwitch(prefs_, "questionmark", false);
    batterySaver = StoredSwitch(prefs_, "batterySaver", true);
    soundSwitch.Show(soundonoff);
    questionMarkSwitch.Show(screen_.questionmark);
    batterySaverSwitch.Show(batterySaver);
    // Has to follow the read of batterySaver above, which decides the rate.
    ApplyFrameRate();

    RegisterOperations(actions, "GameUI", *this,
                       {{"ToggleSound", &GameSettings::ToggleSound},
                        {"ToggleQuestionMark", &GameSettings::ToggleQuestionMark},
                        {"ToggleBatterySaver", &GameSettings::ToggleBatterySaver},
                        {"SendEmail", &GameSettings::SendEmail},
                        {"Mail", &GameSettings::Mail},
                        {"Privacy", &GameSettings::Privacy},
                        {"Terms", &GameSettings::Terms},
                        {"ShowGDPR", &GameSettings::ShowGDPR}});
    // The handler captures this, so it must not outlast the object; the destructor takes it back.
    publisher_.SetConsentHandler(
        [this](bool accepted) { prefs_.SetInt(kConsentKey, accepted ? 1 : 0); });
}

// Withdraws the callbacks that hold this: the consent handler and the two delayed tasks. A new
// delayed task that captures this needs its own Cancel here.
GameSettings::~GameSettings() {
    // The kit outlives a scene that is started again.
    publisher_.SetConsentHandler(nullptr);
    scheduler_.Cancel(mute_);
    scheduler_.Cancel(mail_);
}

// The flag and the stored value change at once; only the silencing waits for kMuteDelay.
// Cancelling first matters for a quick double toggle: off at 0 s and on again at 0.1 s would
// otherwise be muted at 0.2 s while soundonoff says true.
void GameSettings::ToggleSound() {
    scheduler_.Cancel(mute_);
    mute_ = 0;
    if (soundonoff) {
        soundSwitch.Animate(false);
        soundonoff = false;
        prefs_.SetInt("sound", 1);
        // The switch's own click is heard before the silence.
        mute_ = scheduler_.After(kMuteDelay, [this] {
            // The task is running, so its handle is dropped and a later Cancel does not name a
            // finished task.
            mute_ = 0;
            sound_.DisableSound();
        });
    } else {
        soundSwitch.Animate(true);
        sound_.EnableSound();
        soundonoff = true;
        prefs_.SetInt("sound", 0);
    }
}

void GameSettings::ToggleQuestionMark() {
    // Kept because the flag is overwritten before the store. Turning marks off gives before =
    // true, stores 1, and StoredSwitch returns false at the next start.
    const bool before = screen_.questionmark;
    questionMarkSwitch.Animate(!before);
    screen_.questionmark = !before;
    // The value it had before the flip: 1 means off.
    prefs_.SetInt("questionmark", before ? 1 : 0);
}

void GameSettings::ToggleBatterySaver() {
    batterySaverSwitch.Animate(!batterySaver);
    batterySaver = !batterySaver;
    prefs_.SetInt("batterySaver", batterySaver ? 1 : 0);
    // Must come after the flip, since ApplyFrameRate reads batterySaver: turning the saver on
    // moves the target from 60 to 30.
    ApplyFrameRate();
}

void GameSettings::ApplyFrameRate() {
    targetFrameRate_ = batterySaver ? kSaverFrameRate : kFrameRate;
    display_.SetTargetFrameRate(targetFrameRate_);
}

void GameSettings::SendEmail() {
    // A second press replaces the waiting mail instead of adding one: presses at 0 s and 0.5 s
    // open a single mail at 1.5 s.
    scheduler_.Cancel(mail_);
    mail_ = scheduler_.After(kMailDelay, [this] {
        mail_ = 0;
        Mail();
    });
}

void GameSettings::Mail() {
    links_.OpenMail(appInfo_.Addresses().supportMail, localisation_.Text("APP_TITLE") + " Support");
}

void GameSettings::Privacy() {
    links_.OpenUrl(appInfo_.Addresses().privacyPage);
}

void GameSettings::Terms() {
    links_.OpenUrl(appInfo_.Addresses().termsPage);
}

void GameSettings::ShowGDPR() {
    publisher_.ShowConsentDialog();
}

// The question-mark value is read from the screen, its only holder, so the report cannot differ
// from what the board sees.
void GameSettings::ReportState(StateFields& out) const {
    AddState(out, "soundonoff", soundonoff);
    AddState(out, "questionmark", screen_.questionmark);
    AddState(out, "batterySaver", batterySaver);
    AddState(out, "targetFrameRate", targetFrameRate_);
}

}  // namespace sapper
