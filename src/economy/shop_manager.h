// The coin shop's panel: its tabs and pages, the price labels, the free-coins row, the theme rows
// and the message dialog. The purchases themselves are the economy's (economy/shop_purchases.cpp).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class DVR;
class Log;
class Network;
class ThemerManager;
class Tweener;

// What the shop asks of the rewarded-video offers above it: whether a video is ready, and the
// free-coins request.
class ShopVideos {
  public:
    virtual ~ShopVideos() = default;
    virtual bool CheckRewarded() const = 0;
    virtual void FreeCoinsRequest() = 0;
};

// The shop as the economy's purchases see it: its message dialog, and what a theme's purchase
// changes once the theme is owned.
class ShopPanel {
  public:
    virtual ~ShopPanel() = default;
    virtual void ShowDialog(std::string_view type) = 0;
    virtual void ThemePurchased(std::string_view theme) = 0;
};

enum class Booster { Hint, Bullseye, Skip };

// One booster row of the shop: the economy's operation that buys it, the item reported to
// analytics (which also names the row's labels, "shop/item/<item>/price" and ".../amount"), the
// booster and how many, and the tuning variable of its price. `amount`, when set, is read for
// the count.
struct ShopItem {
    std::string_view operation;
    std::string_view item;
    Booster booster;
    int count;
    int (DVR::*amount)() const;
    int (DVR::*price)() const;
};

inline constexpr std::array<std::string_view, 5> kCommonThemes = {"Modern", "Night", "Blue",
                                                                  "Sepia", "Meadow"};
inline constexpr std::array<std::string_view, 2> kEpicThemes = {"Halloween", "Retro"};

struct ShopRefs {
    const DVR& dvr;
    const Network& network;
    AnalyticsManager& analytics;
    ThemerManager& themer;
    ShopVideos& videos;
    ui::ElementRegistry& elements;
    const Actions& actions;
    Tweener& tweener;
    const Log& log;
};

class ShopManager : public ShopPanel {
  public:
    // Registers "ShopManager.<Operation>" for the tabs, the dialog's close, the free-coins button
    // and Show (argument 1 or 0).
    ShopManager(const ShopRefs& refs, Actions& actions);

    // The price labels and the free-coins amount, read once: a remote change later moves what
    // a purchase charges, not what the rows say.
    void Start();
    // While the panel shows, the free-coins row follows whether a video is ready.
    void Update();

    void Show(bool show);
    void CoinsTab();
    void HintsTab();
    void ThemesTab();
    void ThemesCommonTab();
    void ThemesEpicTab();
    void ShowFreeCoins(bool show);
    void FreeCoinsButton();
    // "success", "not_enough_coins" or "no_connection" set the dialog's text; any other type
    // opens it as it was.
    void ShowDialog(std::string_view type) override;
    void HideDialog();
    // Hides the theme's row and unlocks it in the theme settings.
    void ThemePurchased(std::string_view theme) override;

    // Every booster row, in the order the pages show them.
    static const std::vector<ShopItem>& Items();

    // "toast/shop/open": the shop is open (navigation shows its toast, "toast/shop").
    ui::Element shopPanel;
    // The free-coins video was just asked for from the shop: closing it offers no free coins.
    bool justGotFreeCoins = false;
    // Markers of the tabs: "shop/tab/<tab>/on" and ".../off" for coins, hints, themes (which
    // holds the two theme pages), themesCommon and themesEpic.
    struct Tab {
        Tab(ui::ElementRegistry& registry, const std::string& name);
        void Set(bool on);
        ui::Element on;
        ui::Element off;
    };
    Tab CoinsTabMarker;
    Tab HintsTabMarker;
    Tab ThemesTabMarker;
    Tab themesCommonTab;
    Tab themesEpicTab;
    ui::Element CoinsPanel;    // "shop/page/coins"
    ui::Element HintsPanel;    // "shop/page/hints"
    ui::Element themesPanel;   // "shop/page/themes"
    ui::Element themesCommon;  // "shop/page/themesCommon"
    ui::Element themesEpic;    // "shop/page/themesEpic"
    // Normalised scroll positions, 0 at the top; the window scrolls to them when the panel opens.
    ui::Element coinsScrollView;  // "shop/page/coins/scroll"
    ui::Element hintsScrollView;  // "shop/page/hints/scroll"
    ui::Element freeCoins;        // "shop/freeCoins"
    ui::Element freeCoinsAmount;  // "shop/freeCoins/amount"
    ui::Element dialog;           // "shop/dialog"
    ui::Element dialogString;     // "shop/dialog/text", a localisation key
    Animator amt_shopDialog;

  private:
    // A booster row's labels, or a theme's row and price label.
    struct Row {
        std::string name;
        // "shop/item/<item>/amount" ("×3"), or "shop/theme/<Name>": the offer, hidden once owned.
        std::unique_ptr<ui::Element> row;
        std::unique_ptr<ui::Element> price;  // "shop/item/<item>/price", "shop/theme/<Name>/price"
    };
    Row* FindThemeRow(std::string_view theme);
    void ShowPage(bool coins, bool hints);

    const DVR& dvr_;
    const Network& network_;
    AnalyticsManager& analytics_;
    ThemerManager& themer_;
    ShopVideos& videos_;
    const Log& log_;
    std::vector<Row> itemRows_;
    std::vector<Row> themeRows_;
};

}  // namespace sapper
