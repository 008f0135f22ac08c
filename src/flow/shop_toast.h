// The coin shop as a toast over the home page or a game: opened from the home bar, the coin
// counters and a booster the player can neither take from stock nor pay for.
#pragma once

namespace sapper {

class Actions;
class GameManager;
class GameUI;
class ShopManager;

class ShopToast {
  public:
    ShopToast(GameUI& ui, GameManager& gameManager, ShopManager& shop);

    // Opens on the coins page; over a game the clock waits meanwhile.
    void GoHomeToShop();
    void GoShopToHome();

    // "GameUI.GoHomeToShop" and "GameUI.GoShopToHome".
    void RegisterActions(Actions& actions);

  private:
    GameUI& ui_;
    GameManager& gameManager_;
    ShopManager& shop_;
};

}  // namespace sapper
