// The shop's tabs and pages, its labels and rows, and its message dialog.
#include "economy/shop_manager.h"

#include <algorithm>
#include <utility>

#include "platform/actions.h"
#include "platform/log.h"
#include "platform/network.h"
#include "presentation/themer_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"

namespace sapper {

namespace {

// Runs the shop's panel from the moment it opens to the moment a purchase changes it. The
// constructor builds one row of labels per booster and theme and registers the buttons' actions.
// Start then fills the labels from the tuning variables, so it needs the rows already built. The
// tab methods switch markers and pages together, and Update keeps the free-coins row in step with
// the videos. Purchases happen in the economy, which comes back through ShowDialog and
// ThemePurchased.
constexpr double kDialogFade = 0.2;

// Pairs the type a caller passes to ShowDialog with the localisation key put in the dialog's text.
// Both are views of literals, so the table owns no memory.
struct DialogText {
    std::string_view type;
    std::string_view key;
};
// Show raises "no_connection" itself; the other two types come from the economy's purchases.
constexpr DialogText kDialogTexts[] = {
    {"success", "HAVE_FUN"},
    {"not_enough_coins", "NOT_ENOUGH_COINS"},
    {"no_connection", "NO_CONNECTION"},
};

}  // namespace

// The list is built on the first call and the same object is returned afterwards. The economy's
// actions keep references to its elements, so it must not be copied per call or changed later.
const std::vector<ShopItem>& ShopManager::Items() {
    using enum Booster;
    // A null amount accessor means the fixed count applies. The special offer has count 0 because
    // its accessor supplies the number. Rows may share a price variable: HintBoosterX1 and Hints1
    // both read SHOP_HINT_1, so one change moves both.
    static const std::vector<ShopItem> items = {
        {"PurchaseHintBoosterX1", "HintBoosterX1", Hint, 1, nullptr, &DVR::SHOP_HINT_1},
        {"PurchaseHintBoosterX3", "HintBoosterX3", Hint, 3, nullptr, &DVR::SHOP_HINT_THREE},
        {"PurchaseBullseyeBoosterX1", "BullseyeBoosterX1", Bullseye, 1, nullptr,
         &DVR::SHOP_BULLSEYE_ONE},
        {"PurchaseBullseyeBoosterX3", "BullseyeBoosterX3", Bullseye, 3, nullptr,
         &DVR::SHOP_BULLSEYE_THREE},
        {"PurchaseSkipBoosterX1", "SkipBoosterX1", Skip, 1, nullptr, &DVR::SHOP_SKIP_ONE},
        {"PurchaseSkipBoosterX3", "SkipBoosterX3", Skip, 3, nullptr, &DVR::SHOP_SKIP_THREE},
        {"PurchaseHint1", "Hints1", Hint, 1, nullptr, &DVR::SHOP_HINT_1},
        {"PurchaseHint2", "Hints2", Hint, 2, nullptr, &DVR::SHOP_HINT_2},
        {"PurchaseHint5", "Hints5", Hint, 5, nullptr, &DVR::SHOP_HINT_5},
        {"PurchaseHint10", "Hints10", Hint, 10, nullptr, &DVR::SHOP_HINT_10},
        {"PurchaseHint20", "Hints20", Hint, 20, nullptr, &DVR::SHOP_HINT_20},
        {"PurchaseHint50", "Hints50", Hint, 50, nullptr, &DVR::SHOP_HINT_50},
        {"PurchaseHintSpecialOffer", "HintsSpecialOffer", Hint, 0,
         &DVR::SHOP_HINT_SPECIAL_OFFER_AMOUNT, &DVR::SHOP_HINT_SPECIAL_OFFER_PRICE},
    };
    return items;
}

ShopManager::Tab::Tab(ui::ElementRegistry& registry, const std::string& name)
    : on(registry, "shop/tab/" + name + "/on", {.active = false}),
      off(registry, "shop/tab/" + name + "/off") {}

// The two markers are opposites, so setting them here together keeps a tab from showing both or
// neither.
void ShopManager::Tab::Set(bool chosen) {
    on.SetActive(chosen);
    off.SetActive(!chosen);
}

// The initial states describe a closed shop resting on the coins page, with the common themes
// chosen inside the themes page. The registered actions capture this object, so it must live as
// long as they can run.
ShopManager::ShopManager(const ShopRefs& refs, Actions& actions)
    : shopPanel(refs.elements, "toast/shop/open", {.active = false}),
      CoinsTabMarker(refs.elements, "coins"),
      HintsTabMarker(refs.elements, "hints"),
      ThemesTabMarker(refs.elements, "themes"),
      themesCommonTab(refs.elements, "themesCommon"),
      themesEpicTab(refs.elements, "themesEpic"),
      CoinsPanel(refs.elements, "shop/page/coins"),
      HintsPanel(refs.elements, "shop/page/hints", {.active = false}),
      themesPanel(refs.elements, "shop/page/themes", {.active = false}),
      themesCommon(refs.elements, "shop/page/themesCommon"),
      themesEpic(refs.elements, "shop/page/themesEpic", {.active = false}),
      coinsScrollView(refs.elements, "shop/page/coins/scroll"),
      hintsScrollView(refs.elements, "shop/page/hints/scroll"),
      freeCoins(refs.elements, "shop/freeCoins", {.active = false}),
      freeCoinsAmount(refs.elements, "shop/freeCoins/amount"),
      dialog(refs.elements, "shop/dialog", {.active = false, .alpha = 0.0f}),
      dialogString(refs.elements, "shop/dialog/text"),
      amt_shopDialog(refs.elements, refs.actions, refs.tweener, refs.log),
      dvr_(refs.dvr),
      network_(refs.network),
      analytics_(refs.analytics),
      themer_(refs.themer),
      videos_(refs.videos),
      log_(refs.log) {
    // The markers start unchosen, so these two are set to match the pages not hidden above.
    CoinsTabMarker.Set(true);
    themesCommonTab.Set(true);
    // Rows are added in the order of Items(), because Start pairs the two lists by index. The
    // elements sit behind pointers, so they keep their addresses when the vector grows.
    for (const ShopItem& item : Items()) {
        const std::string path = "shop/item/" + std::string(item.item);
        itemRows_.push_back({std::string(item.item),
                             std::make_unique<ui::Element>(refs.elements, path + "/amount"),
                             std::make_unique<ui::Element>(refs.elements, path + "/price")});
    }
    // Here the row element is the whole offer, such as "shop/theme/Night", and not a label below
    // it, so that ThemePurchased can hide it.
    const auto addTheme = [&](std::string_view theme) {
        const std::string path = "shop/theme/" + std::string(theme);
        themeRows_.push_back({std::string(theme),
                              std::make_unique<ui::Element>(refs.elements, path),
                              std::make_unique<ui::Element>(refs.elements, path + "/price")});
    };
    // Common and epic themes share one list, so FindThemeRow finds either kind.
    for (std::string_view theme : kCommonThemes) addTheme(theme);
    for (std::string_view theme : kEpicThemes) addTheme(theme);

    amt_shopDialog.Define("shopDialogOn", {.tracks = {{.path = dialog.path(),
                                                       .from = 0.0f,
                                                       .to = 1.0f,
                                                       .duration = kDialogFade,
                                                       .ease = Ease::OutQuad}},
                                           .shows = {{.path = dialog.path(), .active = true}}});
    // The dialog is hidden at 0.2 s, just as the fade ends; hiding it sooner would cut the fade
    // short.
    amt_shopDialog.Define(
        "shopDialogOff",
        {.tracks =
             {{.path = dialog.path(), .to = 0.0f, .duration = kDialogFade, .ease = Ease::InQuad}},
         .shows = {{.path = dialog.path(), .active = false, .time = kDialogFade}}});

    actions.Register("ShopManager.Show", [this](const ActionArg& arg) { Show(arg.Int() != 0); });
    actions.Register("ShopManager.CoinsTab", [this] { CoinsTab(); });
    actions.Register("ShopManager.HintsTab", [this] { HintsTab(); });
    actions.Register("ShopManager.ThemesTab", [this] { ThemesTab(); });
    actions.Register("ShopManager.ThemesCommonTab", [this] { ThemesCommonTab(); });
    actions.Register("ShopManager.ThemesEpicTab", [this] { ThemesEpicTab(); });
    actions.Register("ShopManager.FreeCoinsButton", [this] { FreeCoinsButton(); });
    actions.Register("ShopManager.HideDialog", [this] { HideDialog(); });
}

void ShopManager::Start() {
    freeCoinsAmount.SetText(std::to_string(dvr_.REWARDED_OBTAIN_COIN()));
    for (std::size_t i = 0; i < itemRows_.size(); ++i) {
        const ShopItem& item = Items()[i];
        // HintBoosterX3 has no accessor, so its label reads "×3". PurchaseBooster chooses the
        // count by the same rule, and the two must stay alike.
        const int count = item.amount ? (dvr_.*item.amount)() : item.count;
        itemRows_[i].row->SetText("\u00d7" + std::to_string(count));
        itemRows_[i].price->SetText(std::to_string((dvr_.*item.price)()));
    }
    // Common and epic rows get the same price text. PurchaseTheme reads the variable again when it
    // charges.
    const std::string themePrice = std::to_string(dvr_.SHOP_THEMES_COMMON_INITIAL_PRICE());
    for (Row& row : themeRows_) row.price->SetText(themePrice);
}

void ShopManager::Update() {
    if (shopPanel.active()) ShowFreeCoins(videos_.CheckRewarded());
}

void ShopManager::Show(bool show) {
    if (!show) {
        // Closes any message along with the panel, so that it does not wait there for the next
        // opening.
        HideDialog();
        shopPanel.SetActive(false);
        return;
    }
    shopPanel.SetActive(true);
    coinsScrollView.SetPosition({0.0f, 0.0f});
    hintsScrollView.SetPosition({0.0f, 0.0f});
    // Each opening starts on the coins page; the choice between common and epic themes stays as it
    // was left.
    CoinsTab();
    // Being offline does not keep the shop shut: it opens with the message over it. The free-coins
    // row is hidden only until the next Update asks about videos again.
    if (!network_.IsReachable()) {
        ShowDialog("no_connection");
        ShowFreeCoins(false);
    }
}

// Themes is the page when both arguments are false, so callers must not pass true for both, or two
// pages would show at once.
void ShopManager::ShowPage(bool coins, bool hints) {
    CoinsTabMarker.Set(coins);
    HintsTabMarker.Set(hints);
    ThemesTabMarker.Set(!coins && !hints);
    CoinsPanel.SetActive(coins);
    HintsPanel.SetActive(hints);
    themesPanel.SetActive(!coins && !hints);
}

void ShopManager::CoinsTab() {
    ShowPage(true, false);
    // The offer is reported only when a video is ready, and again on each visit to the tab,
    // including the one Show makes.
    if (videos_.CheckRewarded()) analytics_.RewardedSuggested("shop", "FreeCoins");
}

void ShopManager::HintsTab() {
    ShowPage(false, true);
}

void ShopManager::ThemesTab() {
    ShowPage(false, false);
}

// Switches only the inner pair of pages and leaves the outer page alone, which is why it does not
// go through ShowPage.
void ShopManager::ThemesCommonTab() {
    themesCommonTab.Set(true);
    themesEpicTab.Set(false);
    themesCommon.SetActive(true);
    themesEpic.SetActive(false);
}

void ShopManager::ThemesEpicTab() {
    themesCommonTab.Set(false);
    themesEpicTab.Set(true);
    themesCommon.SetActive(false);
    themesEpic.SetActive(true);
}

void ShopManager::ShowFreeCoins(bool show) {
    freeCoins.SetActive(show);
}

void ShopManager::FreeCoinsButton() {
    // The button is only there while a video is ready; a stray press asks for none.
    if (!shopPanel.active() || !freeCoins.active()) return;
    // Set before the request, so that anything the request runs already sees the flag.
    justGotFreeCoins = true;
    videos_.FreeCoinsRequest();
}

void ShopManager::ShowDialog(std::string_view type) {
    const auto it = std::find_if(std::begin(kDialogTexts), std::end(kDialogTexts),
                                 [type](const DialogText& t) { return t.type == type; });
    // The text is set before the fade begins, so the previous message does not appear first.
    if (it != std::end(kDialogTexts)) dialogString.SetText(it->key);
    amt_shopDialog.Play("shopDialogOn");
}

void ShopManager::HideDialog() {
    // Show(false) calls this on every close, mostly with no dialog open, and then there is nothing
    // to fade.
    if (!dialog.active()) return;
    amt_shopDialog.Play("shopDialogOff");
}

// Returns null for an unknown name. The pointer stays valid because only the constructor adds
// rows.
ShopManager::Row* ShopManager::FindThemeRow(std::string_view theme) {
    const auto it = std::find_if(themeRows_.begin(), themeRows_.end(),
                                 [theme](const Row& row) { return row.name == theme; });
    return it == themeRows_.end() ? nullptr : &*it;
}

// Also called for themes already owned, through UnlockOwnedThemes, so it must not charge or report
// anything. An unknown name is logged and unlocks nothing.
void ShopManager::ThemePurchased(std::string_view theme) {
    Row* row = FindThemeRow(theme);
    if (!row) {
        log_.Warn("shop: no theme row is named \"" + std::string(theme) + "\"");
        return;
    }
    row->row->SetActive(false);
    themer_.UnlockSettingsTheme(theme);
}

}  // namespace sapper
