// The local kit's consent dialog and support panel: an answer only while the dialog is open, and
// delivered at the main loop's turn, never while the game is still asking.
#include "kit/local_kit_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace sapper {
namespace {

TEST(LocalKitWindows, TheConsentAnswerArrivesAtTheNextTurnOncePerShowing) {
    LocalKitWindows windows;
    std::vector<bool> answers;
    windows.SetConsentHandler([&answers](bool accepted) { answers.push_back(accepted); });
    EXPECT_FALSE(windows.AnswerConsent(true)) << "not open";
    windows.ShowConsent();
    ASSERT_TRUE(windows.ConsentOpen());
    EXPECT_TRUE(windows.AnswerConsent(false));
    EXPECT_FALSE(windows.ConsentOpen());
    EXPECT_FALSE(windows.AnswerConsent(true)) << "answered already";
    EXPECT_TRUE(answers.empty());
    windows.Advance();
    windows.Advance();
    EXPECT_EQ(answers, std::vector<bool>{false});

    // A game gone (a scene started again) hears nothing.
    windows.ShowConsent();
    windows.AnswerConsent(true);
    windows.SetConsentHandler(nullptr);
    windows.Advance();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(LocalKitWindows, TheSupportPanelClosesOnce) {
    LocalKitWindows windows;
    EXPECT_FALSE(windows.CloseSupport());
    windows.ShowSupport();
    EXPECT_TRUE(windows.SupportOpen());
    EXPECT_TRUE(windows.CloseSupport());
    EXPECT_FALSE(windows.SupportOpen());
    EXPECT_FALSE(windows.CloseSupport());
}

}  // namespace
}  // namespace sapper
