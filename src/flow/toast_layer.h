// The toasts: panels that slide in over home or a game (settings with its top bar and sub-pages,
// statistics, awards, shop) on one layer with a blur behind them.
#pragma once

#include <string>
#include <string_view>

#include "platform/element.h"
#include "presentation/anim_panel.h"

namespace sapper {

class Navigator;
class GameManager;

class ToastLayer {
  public:
    // The layer slides up and the blur fades in as they are switched on; "trans_toast_home" starts
    // their exits, which switch them off.
    ToastLayer(ui::ElementRegistry& registry, AnimKit& kit, Navigator& navigator,
               GameManager& gameManager);

    // Plays "trans_home_toast", hides every toast and shows the one of type: "settings",
    // "awards", "stats" or "shop"; another type shows none. Settings marks the settings screen
    // open, so the clock of a game under it stays paused.
    void ToastPanel(std::string_view type);
    // The layer and its blur.
    void ToastOn();
    // The blur's exit and "trans_toast_home", whose end hides the layer (ToastOff).
    void ToastHide();
    // Every toast panel and the layer hidden.
    void ToastOff();

    // The toast shown, or empty; a toast on its way out no longer counts.
    std::string_view Showing() const;

    ui::Element layer;           // "toast/layer": its y slides the toast in
    ui::Element blur;            // "toast/blur"
    ui::Element settings;        // "toast/settings"
    ui::Element settingsTopBar;  // "toast/settings/topbar"
    ui::Element stats;           // "toast/stats"
    ui::Element awards;          // "toast/awards", with the collection on
    ui::Element shop;            // "toast/shop"
    // The settings sub-pages, over the settings toast.
    ui::Element themes;    // "toast/settings/themes"
    ui::Element language;  // "toast/settings/language"
    ui::Element privacy;   // "toast/settings/privacy"

  private:
    // Each exit is built before its entry, so an opening resets first and then enters.
    PanelMotion layerMotion_;
    SimpleTransitionOut blurOut_;
    TransitionIn blurIn_;
    Navigator& navigator_;
    bool closing_ = false;
    GameManager& gameManager_;
};

}  // namespace sapper
