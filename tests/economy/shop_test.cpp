// The coin shop: every row bought with exactly its price and refused one coin short, themes
// owned for good, prices read when buying, and the panel's pages, free-coins row and messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/shop_manager.h"
#include "fakes/fakes.h"
#include "presentation/palette.h"
#include "presentation/themer_manager.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"
#include "support/scene_player.h"

namespace sapper::testing {
namespace {

// Tests the coin shop at two levels. ShopTest plays the whole scene: a purchase goes in as a named
// action, and its outcome is read from board counts, coins, saved preferences, sounds, events and
// the elements on screen. ShopPanelTest builds the panel alone on fakes and moves it on frame by
// frame. Within a test, coins, stock and remote values carry over from step to step, so the steps
// set the coins again and take their baselines just before the purchase they check.
class ShopTest : public SceneTest {
  protected:
    ShopTest() { StartScene(); }

    // Reads the live count from the board for before-and-after comparison. A booster without a
    // case here counts as 0, so the row test would fail for a new kind that adds stock until it
    // gets a case.
    int Count(Booster booster) const {
        const Board& board = ui->board;
        switch (booster) {
            case Booster::Hint:
                return board.hintCount;
            case Booster::Bullseye:
                return board.bullseyeCount;
            case Booster::Skip:
                return board.skipCount;
        }
        return 0;
    }
    const ui::Element& Element(std::string_view path) { return player.Element(path); }
    std::string Message() { return Element("shop/dialog/text").text(); }
    // Goes through the action name, so a row's operation must be registered under "GameEconomy."
    // for the purchase to happen.
    void Buy(std::string_view operation) { Invoke("GameEconomy." + std::string(operation)); }
    GameEconomy& economy() { return player.economy(); }
};

TEST_F(ShopTest, EveryBoosterRowSellsForExactlyItsPriceAndRefusesOneCoinLess) {
    const DVR& dvr = *scene->Instance<DVR>();
    for (const ShopItem& item : ShopManager::Items()) {
        SCOPED_TRACE(std::string(item.item));
        // Price and amount are reached through pointers to DVR members, so the test expects what
        // the remote settings give, not numbers of its own. A row without an amount member sells
        // its fixed count.
        const int price = (dvr.*item.price)();
        const int count = item.amount ? (dvr.*item.amount)() : item.count;
        // Stock and spending grow from row to row, so both baselines are read anew for each one.
        const int before = Count(item.booster);
        const int spent = economy().lifetimeSpend;
        economy().SetCoins(price - 1);
        // Sounds and events left by the row before are dropped here. Count looks only at what was
        // played since the last take, so without this the second row would find two "ChaChing"
        // sounds instead of one.
        fake.audio.played.TakeSinceLast();
        Events();
        Buy(item.operation);
        EXPECT_EQ(Message(), "NOT_ENOUGH_COINS");
        EXPECT_EQ(fake.audio.played.Count("ButtonPopSFX"), 1);
        EXPECT_EQ(economy().coins, price - 1);
        EXPECT_EQ(Count(item.booster), before);
        EXPECT_TRUE(Events().empty());

        economy().SetCoins(price);
        Buy(item.operation);
        EXPECT_EQ(Message(), "HAVE_FUN");
        EXPECT_EQ(fake.audio.played.Count("ChaChing"), 1);
        EXPECT_EQ(economy().coins, 0);
        EXPECT_EQ(fake.prefs.GetInt("coins"), 0);
        EXPECT_EQ(Count(item.booster), before + count);
        EXPECT_EQ(economy().lifetimeSpend, spent + price);
        // Searched for by name rather than compared as a whole list, so other design events may
        // accompany the purchase.
        const auto names = DesignNames(Events());
        EXPECT_NE(
            std::find(names.begin(), names.end(), "SoftCurrencyPurchase:" + std::string(item.item)),
            names.end());
    }
    // What was bought is what the next run loads.
    const int hints = ui->board.hintCount;
    StartScene();
    EXPECT_EQ(ui->board.hintCount, hints);
}

TEST_F(ShopTest, ACommonThemeIsOwnedForGoodOnceBoughtAndNeverChargedTwice) {
    // One coin below the price of 2000. The refusal must not write the ownership key at all, not
    // even as 0, and the theme must stay on sale.
    economy().SetCoins(1999);
    Invoke("GameEconomy.PurchaseThemeNight");
    EXPECT_EQ(Message(), "NOT_ENOUGH_COINS");
    EXPECT_FALSE(fake.prefs.HasKey("themesNight"));
    EXPECT_TRUE(Element("shop/theme/Night").active());

    economy().SetCoins(2000);
    Invoke("GameEconomy.PurchaseThemeNight");
    EXPECT_EQ(Message(), "HAVE_FUN");
    EXPECT_EQ(economy().coins, 0);
    EXPECT_EQ(fake.prefs.GetInt("themesNight"), 1);
    // The bought theme moves from the shop to the settings, while Blue stays on sale, which shows
    // that only the one row was touched.
    EXPECT_FALSE(Element("shop/theme/Night").active());
    EXPECT_TRUE(Element("settings/themes/Night").active());
    EXPECT_TRUE(Element("shop/theme/Blue").active());
    EXPECT_EQ(DesignNames(Events()).back(), "SoftCurrencyPurchase:ThemesNight");

    // A script or a stale button that buys it again is charged nothing.
    economy().SetCoins(5000);
    // The 5000 coins would cover the price again, so a second charge would show as 3000. With an
    // empty purse, a refusal for lack of coins would look the same as the ownership check.
    Invoke("GameEconomy.PurchaseThemeNight");
    EXPECT_EQ(economy().coins, 5000);

    // After a restart the ownership has to come from the saved preferences: Night stays out of the
    // shop and in the settings, and can still be selected.
    StartScene();
    EXPECT_FALSE(Element("shop/theme/Night").active());
    EXPECT_TRUE(Element("settings/themes/Night").active());
    EXPECT_TRUE(Element("shop/theme/Sepia").active());
    Invoke("ThemerManager.ShopTheme", "Night");
    EXPECT_EQ(fake.prefs.GetString("SelectedTheme"), "Night");
}

TEST_F(ShopTest, AnEpicThemeEarnedByVideosCostsNothing) {
    // The coins are there so that a charge would show; with none, a free unlock and a charge could
    // not be told apart. The unlock is called on the economy itself, not by action name.
    economy().SetCoins(500);
    economy().PurchaseThemeRetro();
    EXPECT_EQ(economy().coins, 500);
    EXPECT_EQ(economy().lifetimeSpend, 0);
    EXPECT_EQ(fake.prefs.GetInt("themesRetro"), 1);
    EXPECT_FALSE(Element("shop/theme/Retro").active());
    EXPECT_TRUE(Element("settings/themes/Retro").active());
    EXPECT_TRUE(Element("shop/theme/Halloween").active());
    // The unlocks are the videos' to run: no script or button reaches them.
    EXPECT_FALSE(scene->actions().Has("GameEconomy.PurchaseThemeHalloween"));
}

TEST_F(ShopTest, PricesAreReadWhenBuyingAndAPriceBelowOneIsItsDefault) {
    EXPECT_EQ(Element("shop/item/HintBoosterX3/price").text(), "300");
    // Set after the scene has started, so the label still shows 300 while the purchase takes the
    // new price: 1000 - 120 = 880.
    fake.publisher.SetRemote("I_SHOP_HINT_THREE", 120);
    economy().SetCoins(1000);
    Buy("PurchaseHintBoosterX3");
    EXPECT_EQ(economy().coins, 880);
    EXPECT_EQ(Element("shop/item/HintBoosterX3/price").text(), "300");

    for (int price : {0, -300}) {
        SCOPED_TRACE(price);
        fake.publisher.SetRemote("I_SHOP_THEMES_COMMON_INITIAL_PRICE", price);
        fake.publisher.SetRemote("I_SHOP_SKIP_ONE", price);
        // The coins are chosen to tell the two defaults apart. The skip costs its default 500,
        // leaving 2100 - 500 = 1600, which is too little for the theme's default 2000, so Sepia
        // must be refused. A price taken literally would give the theme away at 0 or add coins at
        // -300.
        economy().SetCoins(2100);
        Buy("PurchaseSkipBoosterX1");
        EXPECT_EQ(economy().coins, 1600);
        Buy("PurchaseThemeSepia");
        EXPECT_FALSE(fake.prefs.HasKey("themesSepia"));
        EXPECT_EQ(economy().coins, 1600);
    }
    // An offer of no hints is no offer: it sells its usual fifty.
    fake.publisher.SetRemote("I_SHOP_HINT_SPECIAL_OFFER_AMOUNT", 0);
    const int hints = ui->board.hintCount;
    // Enough coins for the offer, so that only its amount is in question.
    economy().SetCoins(12000);
    Buy("PurchaseHintSpecialOffer");
    EXPECT_EQ(ui->board.hintCount, hints + 50);
    // Falling back to a default also leaves the setting's key in the log, so a bad remote value
    // can be traced.
    EXPECT_TRUE(fake.log.Contains("I_SHOP_SKIP_ONE"));
    EXPECT_TRUE(fake.log.Contains("I_SHOP_THEMES_COMMON_INITIAL_PRICE"));
}

TEST_F(ShopTest, ABoosterWithoutStockOrCoinsOpensTheShopAndTheClockWaits) {
    Invoke("GameUI.NewStandardGame", "easy");
    player.FirstTap();
    Run(2);
    // Both ways to a hint are closed, stock and coins, so the button is left with opening the
    // shop.
    economy().ResetHintCount();
    economy().SetCoins(0);
    Invoke("Board.HintButton");
    EXPECT_TRUE(Element("toast/shop").active());
    EXPECT_TRUE(Element("shop/page/coins").active());
    EXPECT_TRUE(gm->IsPause);
    // Read while the shop is open. Three more seconds must leave it exactly the same, not merely
    // close.
    const int played = ui->playTime;
    Run(3);
    EXPECT_EQ(ui->playTime, played);
    Invoke("GameUI.GoShopToHome");
    Run(1);
    EXPECT_FALSE(Element("toast/shop").active());
    EXPECT_FALSE(Element("toast/shop/open").active());
    // The free-coins offer that follows the shop keeps the clock waiting until it is answered.
    ASSERT_TRUE(Element("dialog/freeCoins").active());
    EXPECT_TRUE(gm->IsPause);
    Invoke("FreeCoinsDialog.Hide");
    Run(1);
    EXPECT_FALSE(gm->IsPause);
    EXPECT_EQ(ui->board.hintCount, 0);
}

TEST_F(ShopTest, BoughtFromThePurchaseHintsPanelTheHintsPurchasedPanelSaysHowManyThereAreNow) {
    Invoke("GameUI.NewStandardGame", "easy");
    player.FirstTap();
    const int hints = ui->board.hintCount;
    // Exactly the price of three hints. The purchase leaves no coins, and the second half of the
    // test relies on that for its refusal.
    economy().SetCoins(300);
    Invoke("GameUI.GoGameToPurchaseHints");
    Run(1);
    ASSERT_TRUE(Element("panel/purchaseHints").active());
    Buy("PurchaseHintBoosterX3");
    Run(1);
    EXPECT_FALSE(Element("panel/purchaseHints").active());
    EXPECT_TRUE(Element("panel/hintsPurchased").active());
    // The panel names the whole stock, not the three just bought.
    EXPECT_EQ(Element("panel/hintsPurchased").text(),
              "You have " + std::to_string(hints + 3) + " hints");
    // The hints-purchased panel is the answer here, so the shop's own message must not open as
    // well.
    EXPECT_FALSE(Element("shop/dialog").active());
    Invoke("GameUI.GoHintsPurchasedToGame");
    Run(1);
    EXPECT_FALSE(Element("panel/hintsPurchased").active());

    // Too few coins there: the shop, saying so.
    Invoke("GameUI.GoGameToPurchaseHints");
    Run(1);
    Buy("PurchaseHintBoosterX1");
    Run(1);
    EXPECT_FALSE(Element("panel/purchaseHints").active());
    EXPECT_TRUE(Element("toast/shop").active());
    EXPECT_TRUE(Element("shop/dialog").active());
    EXPECT_EQ(Message(), "NOT_ENOUGH_COINS");
    EXPECT_EQ(ui->board.hintCount, hints + 3);
}

// The panel alone, with a video the test makes ready or not.
class ShopPanelTest : public ::testing::Test {
  protected:
    // Readiness is a plain switch and a request is only counted. No reward follows by itself, so
    // the tests see the panel's side alone.
    struct Videos : ShopVideos {
        bool CheckRewarded() const override { return ready; }
        void FreeCoinsRequest() override { ++requests; }
        bool ready = false;
        int requests = 0;
    };

    // The fixture does the scene's work: Start here, and Update once for each Frame.
    ShopPanelTest() { shop.Start(); }

    // One sixtieth of a second, tweens first and then the shop's update, so 30 calls make half a
    // second.
    void Frame() {
        tweener.Update(1.0 / 60);
        shop.Update();
    }
    bool Shows(std::string_view path) const { return registry.Find(path)->active(); }

    // Members are initialised in the order they are declared, and the shop is built from the ones
    // above it, so it has to stay last.
    MemoryPreferences prefs;
    MemoryLog log;
    FakePublisherKit kit;
    FakeNetwork network;
    DVR dvr{kit, log};
    AnalyticsManager analytics{kit};
    Palette palette;
    ui::ElementRegistry registry;
    Actions actions{log};
    Tweener tweener{log};
    ThemerManager themer{prefs, log, palette, registry, {}};
    Videos videos;
    ShopManager shop{{dvr, network, analytics, themer, videos, registry, actions, tweener, log},
                     actions};
};

TEST_F(ShopPanelTest, OpeningStartsOnTheCoinsPageAtTheTopOfBothLists) {
    // Action arguments are text: "1" opens the shop and "0" closes it.
    ASSERT_TRUE(actions.Invoke("ShopManager.Show", {"1"}));
    actions.Invoke("ShopManager.HintsTab");
    EXPECT_TRUE(Shows("shop/page/hints"));
    EXPECT_FALSE(Shows("shop/page/coins"));
    EXPECT_TRUE(Shows("shop/tab/hints/on"));
    EXPECT_FALSE(Shows("shop/tab/hints/off"));
    // The shop is left scrolled down and on another page on purpose; otherwise the checks after
    // reopening would pass even if nothing were reset.
    shop.hintsScrollView.SetPosition({0.0f, 0.7f});
    actions.Invoke("ShopManager.ThemesTab");
    actions.Invoke("ShopManager.ThemesEpicTab");
    EXPECT_FALSE(Shows("shop/page/hints"));
    EXPECT_TRUE(Shows("shop/page/themes"));
    EXPECT_TRUE(Shows("shop/page/themesEpic"));
    EXPECT_FALSE(Shows("shop/page/themesCommon"));
    EXPECT_TRUE(Shows("shop/tab/themes/on"));

    actions.Invoke("ShopManager.Show", {"0"});
    // Checked without a frame in between, so the open state must end with the call itself and not
    // with an animation.
    EXPECT_FALSE(Shows("toast/shop/open"));
    actions.Invoke("ShopManager.Show", {"1"});
    EXPECT_TRUE(Shows("shop/page/coins"));
    EXPECT_FALSE(Shows("shop/page/themes"));
    EXPECT_EQ(shop.hintsScrollView.position().y, 0.0f);
    EXPECT_FALSE(Shows("shop/dialog"));
}

TEST_F(ShopPanelTest, TheFreeCoinsRowShowsExactlyWhileAVideoIsReady) {
    kit.SetRemote("I_REWARDED_OBTAIN_COIN", 200);
    // The fixture has already called Start with the default amount. The label is filled in by
    // Start, so a second call is needed to show 200.
    shop.Start();
    EXPECT_EQ(shop.freeCoinsAmount.text(), "200");
    shop.Show(true);
    Frame();
    EXPECT_FALSE(Shows("shop/freeCoins"));
    // The action can still be invoked while its row is hidden, so the button itself must turn the
    // request down.
    actions.Invoke("ShopManager.FreeCoinsButton");
    EXPECT_EQ(videos.requests, 0);

    videos.ready = true;
    // The row follows the video's readiness on the next frame, not at the moment it changes.
    Frame();
    EXPECT_TRUE(Shows("shop/freeCoins"));
    actions.Invoke("ShopManager.FreeCoinsButton");
    EXPECT_EQ(videos.requests, 1);
    // Clears the earlier events, so the list compared below holds only what opening the coins tab
    // sends.
    kit.TakeEvents();
    shop.CoinsTab();
    EXPECT_EQ(DesignNames(kit.TakeEvents()),
              std::vector<std::string>{"Rewarded:Suggested:shop:FreeCoins"});

    videos.ready = false;
    Frame();
    EXPECT_FALSE(Shows("shop/freeCoins"));
}

TEST_F(ShopPanelTest, WithoutANetworkTheShopSaysSoAndItsDialogOpensAndCloses) {
    network.reachable = false;
    shop.Show(true);
    // Half a second, enough for the fade to end at an alpha of exactly 1.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Shows("shop/dialog"));
    EXPECT_EQ(shop.dialogString.text(), "NO_CONNECTION");
    EXPECT_EQ(shop.dialog.alpha(), 1.0f);

    // A type without a text of its own keeps the one shown.
    shop.ShowDialog("something else");
    EXPECT_EQ(shop.dialogString.text(), "NO_CONNECTION");
    actions.Invoke("ShopManager.HideDialog");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(Shows("shop/dialog"));
}

}  // namespace
}  // namespace sapper::testing
