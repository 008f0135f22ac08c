// The coin shop in the window: opened from home, its pages, a purchase with its message, a theme
// bought and put on from its card, and the shop a booster opens over a game.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// Drives the coin shop with named taps and checks both what the window shows and what the economy
// holds. A test taps an element, lets enough frames pass for a slide or a dialog to settle, then
// reads visibility, text and the coin balance. Economy() reaches the live balance, so a test can
// set the coins that its next purchase needs. The derived fixture differs only in offering a ready
// video, which brings out the free-coins offer that the first test expects to be absent.
class ShopWindowTest : public ShellTest {
  protected:
    void Shots(const QString& name) { ScreenshotBothHeights(name); }
    GameEconomy& Economy() { return *app_->scene().Instance<GameEconomy>(); }
};

TEST_F(ShopWindowTest, PagesPurchasesAndThemesFromHome) {
    Frames(60);
    Tap("home/button/shop");
    ASSERT_TRUE(Shows("toast/shop"));
    // Input waits while the toast slides in.
    Frames(30);
    EXPECT_TRUE(Shows("shop/page/coins"));
    EXPECT_FALSE(Shows("shop/freeCoins"));
    Shots(QStringLiteral("shop_boosters"));

    Tap("shop/item/HintBoosterX3/price");
    Frames(20);
    // This purchase spends the whole starting balance, so the next one is the refused case without
    // setting any coins.
    EXPECT_EQ(Economy().Coins(), 0);
    EXPECT_EQ(TextIn("shop/dialog/text"), QStringLiteral("Have fun!"));
    Shots(QStringLiteral("shop_success"));
    Tap("shop/dialog/ok");
    Frames(20);
    EXPECT_FALSE(Shows("shop/dialog"));
    Tap("shop/item/HintBoosterX1/price");
    Frames(20);
    EXPECT_EQ(TextIn("shop/dialog/text"), QStringLiteral("Not enough coins"));
    Tap("shop/dialog/ok");
    Frames(20);

    Tap("shop/tab/hints");
    EXPECT_TRUE(Shows("shop/page/hints"));
    EXPECT_EQ(TextIn("shop/item/HintsSpecialOffer/price"), QStringLiteral("12000"));
    Shots(QStringLiteral("shop_hints"));

    // 2500 coins with 500 left afterwards means that Night costs 2000, and the remainder shows
    // that the price is deducted and the balance not just cleared.
    Economy().SetCoins(2500);
    Tap("shop/tab/themes");
    EXPECT_TRUE(Shows("shop/page/themesCommon"));
    Shots(QStringLiteral("shop_themes"));
    Tap("shop/theme/Night/price");
    Frames(20);
    Tap("shop/dialog/ok");
    Frames(20);
    EXPECT_EQ(Economy().Coins(), 500);
    // Buying and putting on are two steps: the sale entry goes, and the theme's card then offers
    // the use button that writes the preference.
    EXPECT_FALSE(Shows("shop/theme/Night"));
    Tap("shop/card/Night/use");
    Frames(2);
    EXPECT_EQ(app_->scene().prefs().GetString("SelectedTheme"), "Night");
    Shots(QStringLiteral("shop_themes_night"));

    Tap("shop/tab/themesEpic");
    EXPECT_TRUE(Shows("shop/page/themesEpic"));
    Shots(QStringLiteral("shop_epic"));
    Tap("shop/close");
    Frames(40);
    EXPECT_FALSE(Shows("toast/shop"));
    ExpectNoWarnings();
}

TEST_F(ShopWindowTest, ABoosterWithoutStockOrCoinsOpensTheShopOverTheGame) {
    EnterGame();
    Click(4, 4);
    // With neither stock nor coins, the bullseye tap has nothing to spend and leads to the shop
    // instead.
    Economy().ResetBullseyeCount();
    Economy().SetCoins(0);
    Frames(1);
    Tap("game/button/bullseye");
    ASSERT_TRUE(Shows("toast/shop"));
    EXPECT_TRUE(app_->scene().Instance<GameManager>()->IsPause);
    Frames(30);
    Tap("shop/close");
    Frames(40);
    // The pause taken when the shop opened has to be given back once it has closed.
    EXPECT_FALSE(app_->scene().Instance<GameManager>()->IsPause);
    // The coin counter is a way in too.
    Tap("game/coins");
    EXPECT_TRUE(Shows("toast/shop"));
    Frames(30);
    Tap("shop/close");
    Frames(40);

    Economy().SetCoins(300);
    Core().invoke(QStringLiteral("GameUI.GoGameToPurchaseHints"));
    Frames(40);
    ASSERT_TRUE(Shows("panel/purchaseHints"));
    Shots(QStringLiteral("purchase_hints"));
    Tap("shop/item/HintBoosterX1/price");
    Frames(40);
    ASSERT_TRUE(Shows("panel/hintsPurchased"));
    // The text counts all the hints held after the purchase, not just those bought.
    EXPECT_EQ(TextIn("hintsPurchased/text"), QStringLiteral("You have 6 hints"));
    Shots(QStringLiteral("hints_purchased"));
    Tap("hintsPurchased/ok");
    Frames(40);
    EXPECT_FALSE(Shows("panel/hintsPurchased"));
    ExpectNoWarnings();
}

class ShopWithVideosTest : public ShopWindowTest {
  protected:
    ShellOptions Options() const override {
        ShellOptions options = ShellTest::Options();
        options.video = LocalVideo::Offer::Ready;
        return options;
    }
};

TEST_F(ShopWithVideosTest, FreeCoinsForAVideoAndTheEpicThemesCounters) {
    // The day's bonus is taken, so it stays away.
    app_->scene().prefs().SetInt("dayCompleted", 0);
    Frames(60);
    Tap("home/button/shop");
    Frames(30);
    ASSERT_TRUE(Shows("shop/freeCoins"));
    EXPECT_EQ(TextIn("shop/freeCoins/amount"), QStringLiteral("150"));
    Shots(QStringLiteral("shop_free_coins"));
    // Read before the video, because the reward is checked as a difference and not as a fixed
    // balance.
    const int coins = Economy().Coins();
    Tap("shop/freeCoins/button");
    // 360 frames, six seconds at sixty a second, let the video run before its close button is
    // tapped.
    Frames(60 * 6);
    Tap("kit/video/close");
    Frames(10);
    EXPECT_EQ(Economy().Coins(), coins + 150);

    Tap("shop/tab/themes");
    Tap("shop/tab/themesEpic");
    Tap("shop/theme/Retro/watch");
    Frames(60 * 6);
    Tap("kit/video/close");
    Frames(10);
    EXPECT_EQ(TextIn("shop/epic/rvCounterRetro"), QStringLiteral("1/3"));
    Shots(QStringLiteral("shop_epic_counters"));
    // The video just watched from the shop keeps the free-coins offer away as it closes.
    Tap("shop/close");
    Frames(60);
    EXPECT_FALSE(Shows("dialog/freeCoins"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
