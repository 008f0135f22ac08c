// What the shop sells for coins: boosters and common themes tested against the balance, granted
// and paid for in one write; the epic themes granted for their videos; owned themes unlocked.
#include <string>

#include "board/board.h"
#include "economy/game_economy.h"
#include "economy/shop_manager.h"
#include "platform/actions.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

std::string OwnershipKey(std::string_view theme) {
    return "themes" + std::string(theme);
}

}  // namespace

void GameEconomy::RegisterShopActions(Actions& actions) {
    for (const ShopItem& item : ShopManager::Items()) {
        actions.Register("GameEconomy." + std::string(item.operation),
                         [this, &item] { PurchaseBooster(item); });
    }
    for (std::string_view theme : kCommonThemes) {
        actions.Register("GameEconomy.PurchaseTheme" + std::string(theme),
                         [this, theme] { PurchaseTheme(theme); });
    }
}

void GameEconomy::Success() {
    sound_.ChaChing();
    shop_.ShowDialog("success");
}

void GameEconomy::NotEnoughCoins() {
    shop_.ShowDialog("not_enough_coins");
    sound_.ButtonPopSFX();
}

void GameEconomy::PurchaseBooster(const ShopItem& item) {
    // The price is read at the moment of buying: a remote change applies at once, whatever the
    // row's label still says. A price below 1 reads as its default.
    if (coins < (dvr_.*item.price)()) {
        NotEnoughCoins();
        return;
    }
    const int count = item.amount ? (dvr_.*item.amount)() : item.count;
    {
        // Goods and payment in one write: a kill between them neither gives nor takes alone.
        PreferencesGroup group(prefs_);
        switch (item.booster) {
            case Booster::Hint:
                UpdateHintCount(count);
                break;
            case Booster::Bullseye:
                UpdateBullseyeCount(count);
                break;
            case Booster::Skip:
                UpdateSkipCount(count);
                break;
        }
        UseCoins((dvr_.*item.price)());
    }
    // After the goods, so a message saying how many the player holds says it right.
    Success();
    analytics_.SoftCurrencyPurchase(item.item);
}

bool GameEconomy::ThemeOwned(std::string_view theme) const {
    return prefs_.HasKey(OwnershipKey(theme));
}

void GameEconomy::PurchaseTheme(std::string_view theme) {
    // The row is hidden once the theme is owned; a stray purchase must not charge twice.
    if (ThemeOwned(theme)) {
        log_.Warn("shop: the theme " + std::string(theme) +
                  " is owned already; nothing is charged");
        return;
    }
    const int price = dvr_.SHOP_THEMES_COMMON_INITIAL_PRICE();
    if (coins < price) {
        NotEnoughCoins();
        return;
    }
    Success();
    GrantTheme(theme, price);
}

void GameEconomy::PurchaseThemeHalloween() {
    if (ThemeOwned("Halloween")) return;
    Success();
    GrantTheme("Halloween", 0);
}

void GameEconomy::PurchaseThemeRetro() {
    if (ThemeOwned("Retro")) return;
    Success();
    GrantTheme("Retro", 0);
}

void GameEconomy::GrantTheme(std::string_view theme, int price) {
    {
        PreferencesGroup group(prefs_);
        if (price > 0) UseCoins(price);
        prefs_.SetInt(OwnershipKey(theme), 1);
    }
    analytics_.SoftCurrencyPurchase("Themes" + std::string(theme));
    shop_.ThemePurchased(theme);
}

void GameEconomy::UnlockOwnedThemes() {
    const auto unlock = [this](std::string_view theme) {
        if (ThemeOwned(theme)) shop_.ThemePurchased(theme);
    };
    for (std::string_view theme : kCommonThemes) unlock(theme);
    for (std::string_view theme : kEpicThemes) unlock(theme);
}

}  // namespace sapper
