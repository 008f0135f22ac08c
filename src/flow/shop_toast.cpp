// Opening and closing the shop toast, with the game's clock held while it shows.
#include "flow/shop_toast.h"

#include "board/game_manager.h"
#include "economy/shop_manager.h"
#include "flow/game_ui.h"
#include "platform/actions.h"

namespace sapper {

// Opens and closes the shop, pausing and resuming the game only when one is on screen. The shop
// panel's active flag guards both directions, so a repeated open or close does not pause or resume
// again.
ShopToast::ShopToast(GameUI& ui, GameManager& gameManager, ShopManager& shop)
    : ui_(ui), gameManager_(gameManager), shop_(shop) {}

void ShopToast::GoHomeToShop() {
    if (shop_.shopPanel.active()) return;
    ui_.BubbleFade();
    if (ui_.IsInGame()) gameManager_.Pause(ui_);
    shop_.Show(true);
}

void ShopToast::GoShopToHome() {
    if (!shop_.shopPanel.active()) return;
    // An open shop dialog is dismissed along with the shop.
    shop_.HideDialog();
    shop_.Show(false);
    if (ui_.IsInGame()) gameManager_.Resume(ui_);
}

void ShopToast::RegisterActions(Actions& actions) {
    actions.Register("GameUI.GoHomeToShop", [this] { GoHomeToShop(); });
    actions.Register("GameUI.GoShopToHome", [this] { GoShopToHome(); });
}

}  // namespace sapper
