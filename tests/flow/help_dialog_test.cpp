// The help's paged swipe view: a drag past a fifth of a page turns it, a shorter one springs
// back, the buttons step within the four pages and a reset waits its 1.5 s.
#include "flow/help_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "support/scene_player.h"

namespace sapper {
namespace {

class HelpDialogTest : public testing::SceneTest {
  protected:
    void SetUp() override {
        StartScene();
        Invoke("HelpDialog.Show");
        help = scene->Instance<HelpDialog>();
    }
    ScrollPage& pages() { return help->pages; }
    // A drag from where the strip rests by a fraction of a page (positive to the right), then
    // the release and time to ease.
    void Drag(float fraction) {
        const float width = pages().Snap(0) - pages().Snap(1);
        Invoke("ScrollPage.OnDrag", std::to_string(pages().strip.position().x + fraction * width));
        Invoke("ScrollPage.OnRelease");
        Run(0.2);
        // Easing between the snaps, no page is current.
        EXPECT_EQ(pages().currentPage(), -1);
        Run(1.5);
    }

    HelpDialog* help = nullptr;
};

TEST_F(HelpDialogTest, ADragPastAFifthOfAPageTurnsItAndAShorterOneSpringsBack) {
    ASSERT_TRUE(help->panel.active());
    EXPECT_EQ(pages().currentPage(), 0);
    EXPECT_TRUE(pages().dots[0]->active());
    const struct {
        float fraction;
        int page;
    } drags[] = {{-0.3f, 1}, {-0.15f, 1}, {-0.3f, 2}, {0.15f, 2}, {0.3f, 1}, {0.3f, 0}, {0.3f, 0}};
    for (const auto& drag : drags) {
        Drag(drag.fraction);
        EXPECT_EQ(pages().currentPage(), drag.page) << drag.fraction;
        EXPECT_EQ(pages().strip.position().x, pages().Snap(drag.page));
        for (int i = 0; i < ScrollPage::kPages; ++i) {
            EXPECT_EQ(pages().dots[i]->active(), i == drag.page) << i;
        }
    }
    EXPECT_EQ(pages().description.text(), "HELP_TAP");
}

TEST_F(HelpDialogTest, TheButtonsStepWithinTheFourPagesAndAResetWaits) {
    for (int i = 0; i < 5; ++i) Invoke("ScrollPage.MoveLeft");
    EXPECT_EQ(pages().currentPage(), 3);
    EXPECT_EQ(pages().description.text(), "HELP_BOOSTERS");
    Invoke("ScrollPage.MoveRight");
    EXPECT_EQ(pages().currentPage(), 2);
    Invoke("ScrollPage.ResetPages");
    Run(1.4);
    EXPECT_EQ(pages().currentPage(), 2);
    Run(0.2);
    EXPECT_EQ(pages().currentPage(), 0);
    Invoke("Navigation.Back");
    EXPECT_FALSE(help->panel.active());
}

}  // namespace
}  // namespace sapper
