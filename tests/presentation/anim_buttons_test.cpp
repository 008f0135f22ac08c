// The window's buttons by name: the look core gives each kind of button, and the actions that
// reach a button's helper.
#include "presentation/anim_buttons.h"

#include <string>
#include <vector>

#include "anim_fixture.h"

namespace sapper {
namespace {

// LookOf works from the name alone, so this test needs neither a kit nor frames. The table sets
// names that look alike against each other, to pin which part of a name decides its sound and
// whether it pulses.
TEST(ButtonLook, EachKindOfButtonGetsItsSoundAndRewardsStandOut) {
    struct Case {
        const char* name;
        ButtonHelper::overrideSFX sound;
        bool pulse;
    };
    // Names sharing a prefix can differ: under ShopManager, CoinsTab toggles, HideDialog cancels
    // and FreeCoinsButton is highlighted and pulses. Tabs.HomeTab shows that ending in Tab is not
    // enough for the toggle sound, and the last row that a trailing Hide after a space does not
    // make a cancel button. Adding a rule to LookOf can shift rows that now pass for another
    // reason.
    for (const Case& c : std::vector<Case>{
             {"GameUI.GoHomeToStats", ButtonHelper::Default, false},
             {"Tabs.HomeTab", ButtonHelper::Default, false},
             {"GameUI.GoShopToHome", ButtonHelper::Cancel, false},
             {"GameUI.GoSettingsToGame", ButtonHelper::Cancel, false},
             {"GameUI.GoThemesToSettings", ButtonHelper::Cancel, false},
             {"EventManager.CancelPlayRestart", ButtonHelper::Cancel, false},
             {"DailyBonusManager.Hide", ButtonHelper::Cancel, false},
             {"RatePrompt.NoButton", ButtonHelper::Cancel, false},
             {"DialogManager.PlayNewGameButton", ButtonHelper::Start, false},
             {"CalendarManager.PlayCurrent", ButtonHelper::Start, false},
             {"InfoOverlayManager.WinStandardNewGameButton", ButtonHelper::Start, false},
             {"GameUI.ToggleSound", ButtonHelper::Toggle, false},
             {"SettingsManager.SetMusic", ButtonHelper::Toggle, false},
             {"ShopManager.CoinsTab", ButtonHelper::Toggle, false},
             {"ShopManager.HideDialog", ButtonHelper::Cancel, false},
             {"ScrollPage.MoveLeft", ButtonHelper::Lite, false},
             {"CalendarManager.NextMonth", ButtonHelper::Lite, false},
             {"DialogManager.ShowSpinWheel", ButtonHelper::Highlight, true},
             {"TapToMultiplyManager.MultiplyButton", ButtonHelper::Highlight, true},
             {"ShopManager.FreeCoinsButton", ButtonHelper::Highlight, true},
             {"GameEconomy.PurchaseHintBoosterX3 Hide", ButtonHelper::Default, false},
         }) {
        const ButtonLook look = LookOf(c.name);
        EXPECT_EQ(look.sound, c.sound) << c.name;
        EXPECT_EQ(look.pulse, c.pulse) << c.name;
    }
}

// Registers the button actions with the fixture's Actions, so tests can go through Invoke by name
// as well as call the kit directly. The members are constructed before the constructor body runs,
// so buttons is ready when it registers although it is declared below.
class ButtonKitTest : public AnimKitTest {
  protected:
    ButtonKitTest() { buttons.RegisterActions(actions); }
    ButtonKit buttons{kit, elements};
};

TEST_F(ButtonKitTest, TheWindowReachesEachButtonsHelperByName) {
    EXPECT_TRUE(actions.Invoke("ButtonHelper.Attach", {"GameUI.GoShopToHome"}));
    // Attaching the same name again succeeds but adds no second part. Two helpers on one name
    // would play each sound twice and fight over the scale.
    EXPECT_TRUE(actions.Invoke("ButtonHelper.Attach", {"GameUI.GoShopToHome"}));
    EXPECT_EQ(kit.PartCount(), 1) << "one helper a name";
    // The kit makes an element of its own for each button, under button/ plus the name; the
    // helper's motion is read from there.
    ui::Element* motion = elements.Find("button/GameUI.GoShopToHome");
    ASSERT_NE(motion, nullptr);

    actions.Invoke("ButtonHelper.Press", {"GameUI.GoShopToHome"});
    EXPECT_EQ(audio.played.TakeSinceLast(), std::vector<std::string>{"ButtonDown"});
    Run(0.2);
    EXPECT_FLOAT_EQ(motion->scale().x, ButtonHelper::kPressedScale);
    actions.Invoke("ButtonHelper.Click", {"GameUI.GoShopToHome"});
    // The name alone brought the cancel look: the usual press sound, then DialogCancel on the
    // click.
    EXPECT_EQ(audio.played.TakeSinceLast(), std::vector<std::string>{"DialogCancel"});
    // Slightly longer than the 0.8 s spring. This look has no pulse, so the scale stays at 1
    // afterwards.
    Run(0.9);
    EXPECT_NEAR(motion->scale().x, 1.0f, 1e-3f);

    // A press for a name without a helper must pass quietly, with no sound.
    actions.Invoke("ButtonHelper.Press", {"never attached"});
    EXPECT_TRUE(audio.played.TakeSinceLast().empty());
}

TEST_F(ButtonKitTest, AShiningButtonHasItsSheenAsSoonAsItIsAttached) {
    buttons.Attach("DialogManager.ShowSpinWheel");
    // No frame has run since Attach, so the sheen has to be made during the call itself and not by
    // a later update.
    EXPECT_NE(elements.Find("button/DialogManager.ShowSpinWheel/sheen"), nullptr);
    EXPECT_EQ(elements.Find("button/GameUI.GoShopToHome/sheen"), nullptr);
}

}  // namespace
}  // namespace sapper
