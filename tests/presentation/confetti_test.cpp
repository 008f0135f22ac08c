// Confetti: nothing while off, a shower in the palette's colours that keeps falling while on, and
// every piece gone the frame it is switched off.
#include "presentation/confetti.h"

#include <gtest/gtest.h>

#include <set>

#include "presentation/palette.h"

namespace sapper {
namespace {

TEST(ConfettiTest, FallsInThePaletteColoursOnlyWhileOn) {
    ui::ElementRegistry registry;
    Palette palette;
    Confetti confetti(registry, palette);
    constexpr double kFrame = 1.0 / 60.0;
    const auto run = [&](double seconds, bool on) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) confetti.Update(kFrame, on);
    };
    run(1.0, false);
    EXPECT_EQ(confetti.layer.Showing(), 0);

    run(4.0, true);
    const int showing = confetti.layer.Showing();
    EXPECT_GT(showing, Confetti::kPieces / 3);
    // Long after the first pieces left the screen, as many fall.
    run(20.0, true);
    EXPECT_GT(confetti.layer.Showing(), Confetti::kPieces / 3);
    std::set<int> colours;
    for (int i = 0; i < Confetti::kPieces; ++i) {
        const ui::Element& piece = *registry.Find("fx/confetti/" + std::to_string(i));
        const auto& palette6 = palette.colours().confetti;
        const auto it = std::find(palette6.begin(), palette6.end(), piece.color());
        ASSERT_NE(it, palette6.end());
        colours.insert(static_cast<int>(it - palette6.begin()));
        if (piece.active()) {
            EXPECT_GE(piece.position().y, -34.0f);
            EXPECT_LE(piece.position().y, 1920.0f + 34.0f);
        }
    }
    EXPECT_EQ(colours.size(), palette.colours().confetti.size());

    confetti.Update(kFrame, false);
    EXPECT_EQ(confetti.layer.Showing(), 0);
}

}  // namespace
}  // namespace sapper
