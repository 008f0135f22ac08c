// Navigation's toasts: settings with its pages, statistics, awards and the shop over home or a
// game, the clock of a game under them waiting meanwhile.
#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "flow/navigation.h"
#include "flow/screen_links.h"
#include "flow/toast_layer.h"
#include "platform/network.h"

namespace sapper {

// Opens and closes the toasts and slides the settings pages over them, with the toast layer
// holding which toast shows and the screen links filling in its content. Closing operations first
// check that their own toast is showing, so a late or repeated press can't close a different one.
// The shop also stops the clock of a running game and starts it again on leaving.
void Navigation::ToastPanel(std::string_view type) {
    toasts_.ToastPanel(type);
    if (type == "awards") links_.ShowAwards();
}

void Navigation::ToastOn() {
    toasts_.ToastOn();
}

void Navigation::ToastHide() {
    toasts_.ToastHide();
}

void Navigation::GoGameToSettings() {
    if (ui_.board.boosterFaces.helpBubble.active()) ui_.BubbleFade();
    ToastPanel("settings");
    links_.SettingsHeading();
}

void Navigation::GoHomeToSettings() {
    // The home button also serves during a game, where the booster's help bubble may need fading
    // first.
    if (ui_.IsInGame()) return GoGameToSettings();
    ToastPanel("settings");
    links_.SettingsHeading();
}

void Navigation::GoSettingsToGame() {
    if (toasts_.Showing() != "settings") return;
    ToastHide();
}

void Navigation::GoSettingsToThemes() {
    ui_.navigator.Go("trans_settings_themes");
    // The heading changes at once, while the page is still sliding in.
    links_.ThemesHeading();
}

void Navigation::GoThemesToSettings() {
    ui_.navigator.Go("trans_themes_settings");
    links_.SettingsHeading();
}

void Navigation::GoSettingsToLanguage() {
    ui_.navigator.Go("trans_settings_language");
    links_.LanguageHeading();
}

void Navigation::GoLanguageToSettings() {
    ui_.navigator.Go("trans_language_settings");
    links_.SettingsHeading();
}

void Navigation::GoHomeToPrivacy() {
    ui_.navigator.Go("trans_home_privacy");
}

void Navigation::GoPrivacyToHome() {
    ui_.navigator.Go("trans_privacy_home");
}

void Navigation::GoHomeToShop() {
    // A second press while the shop is open must not pause the game or open the shop again.
    if (toasts_.Showing() == "shop") return;
    if (ui_.board.boosterFaces.helpBubble.active()) ui_.BubbleFade();
    if (ui_.IsInGame()) gameManager_.Pause(ui_);
    ToastPanel("shop");
    links_.OpenShop();
}

void Navigation::GoShopToHome() {
    if (toasts_.Showing() != "shop") return;
    if (ui_.IsInGame()) gameManager_.Resume(ui_);
    ToastHide();
    links_.CloseShop();
    // Coins just received use up the flag and suppress the offer for this one exit. Otherwise the
    // free-coins dialog follows after half a second, provided the network is reachable now; it
    // isn't checked again when the step runs.
    if (links_.JustGotFreeCoins()) {
        links_.ClearJustGotFreeCoins();
    } else if (network_.IsReachable()) {
        After(0.5, [this] { links_.ShowFreeCoinsDialog(); });
    }
}

void Navigation::GoHomeToAwards() {
    ToastOn();
    ToastPanel("awards");
}

void Navigation::GoAwardsToHome() {
    if (toasts_.Showing() != "awards") return;
    ToastHide();
}

}  // namespace sapper
