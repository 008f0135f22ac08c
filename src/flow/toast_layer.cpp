// Showing and hiding the toasts.
#include "flow/toast_layer.h"

#include "board/game_manager.h"
#include "flow/navigator.h"

namespace sapper {

namespace {

// Shows one toast at a time over a shared layer and blur. Opening makes the transition and
// activates the panel asked for; hiding only starts the way out, and ToastOff later deactivates
// everything. Between those two the closing flag is set while the panels are still active, which
// lets the toast stay visible as it leaves and lets a new opening call it back.
constexpr double kBlurExit = 0.25;

ui::Element Hidden(ui::ElementRegistry& registry, const char* path) {
    return ui::Element(registry, path, {.active = false});
}

}  // namespace

ToastLayer::ToastLayer(ui::ElementRegistry& registry, AnimKit& kit, Navigator& navigator,
                       GameManager& gameManager)
    : layer(Hidden(registry, "toast/layer")),
      blur(registry, "toast/blur", {.active = false, .alpha = 0.0f}),
      settings(Hidden(registry, "toast/settings")),
      settingsTopBar(Hidden(registry, "toast/settings/topbar")),
      stats(Hidden(registry, "toast/stats")),
      awards(Hidden(registry, "toast/awards")),
      shop(Hidden(registry, "toast/shop")),
      themes(Hidden(registry, "toast/settings/themes")),
      language(Hidden(registry, "toast/settings/language")),
      privacy(Hidden(registry, "toast/settings/privacy")),
      layerMotion_(kit, layer, /*fades=*/false),
      blurOut_(kit, blur),
      blurIn_(kit, blur),
      navigator_(navigator),
      gameManager_(gameManager) {
    blurIn_.easeType = EaseType::easeOutQuad;
    blurIn_.duration = PanelMotion::kSlide;
    // The exit blur has its own motion and duration on the same element as the entry blur.
    blurOut_.easeType = EaseType::easeOutQuad;
    blurOut_.duration = kBlurExit;
}

void ToastLayer::ToastPanel(std::string_view type) {
    navigator_.Go("trans_home_toast");
    // This must run before the flag is cleared, because ToastOn reads it to tell a toast on its
    // way out from one that is closed.
    ToastOn();
    closing_ = false;
    // Clearing every panel first lets one toast replace another directly, and clearing the
    // sub-pages makes settings open on its main page. An unknown type leaves the layer up with no
    // panel.
    for (ui::Element* panel : {&settings, &settingsTopBar, &stats, &awards, &shop}) {
        panel->SetActive(false);
    }
    for (ui::Element* page : {&themes, &language, &privacy}) page->SetActive(false);
    if (type == "settings") {
        settings.SetActive(true);
        settingsTopBar.SetActive(true);
        gameManager_.settingsActive = true;
    } else if (type == "awards") {
        awards.SetActive(true);
    } else if (type == "stats") {
        stats.SetActive(true);
    } else if (type == "shop") {
        shop.SetActive(true);
    }
}

void ToastLayer::ToastOn() {
    // Called back on its way out: the exits stop and it comes in again.
    if (closing_) {
        layerMotion_.Reopen();
        blurOut_.EnableNow();
        blurIn_.EnableNow();
    }
    layer.SetActive(true);
    blur.SetActive(true);
}

void ToastLayer::ToastHide() {
    // A second hide, or one with nothing open, must not start the exit transition again.
    if (closing_ || !layer.active()) return;
    closing_ = true;
    navigator_.Go("trans_toast_home");
}

void ToastLayer::ToastOff() {
    for (ui::Element* panel :
         {&settings, &settingsTopBar, &stats, &awards, &shop, &themes, &language, &privacy}) {
        panel->SetActive(false);
    }
    layer.SetActive(false);
    blur.SetActive(false);
    // From here the next opening counts as a fresh one and skips the reopening of the exits.
    closing_ = false;
}

std::string_view ToastLayer::Showing() const {
    // A toast on its way out counts as not showing although its panel is still active. StatsScreen
    // relies on this: its open guard lets the statistics be called back during the exit.
    if (closing_ || !layer.active()) return {};
    if (settings.active()) return "settings";
    if (stats.active()) return "stats";
    if (awards.active()) return "awards";
    if (shop.active()) return "shop";
    return {};
}

}  // namespace sapper
