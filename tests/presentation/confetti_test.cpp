// Confetti: nothing while off, a shower of every piece (the palette's strips and the star) that
// keeps falling while on, new pieces coming in at the spawner's pace, and every piece gone the
// frame it is switched off.
#include "presentation/confetti.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    const auto visible = [&] {
        int count = 0;
        for (int i = 0; i < confetti.layer.size(); ++i) {
            const ui::Element& piece = *registry.Find("fx/confetti/" + std::to_string(i));
            if (!piece.active()) continue;
            ++count;
            EXPECT_GE(piece.position().y, -34.0f);
            EXPECT_LE(piece.position().y, 1920.0f + 34.0f);
        }
        return count;
    };
    run(1.0, false);
    EXPECT_EQ(confetti.layer.Showing(), 0);

    run(4.0, true);
    EXPECT_GT(visible(), Confetti::kPieces / 3);
    // Long after the first pieces left the screen, the spawner keeps as many falling on the
    // elements the fallen ones gave back.
    run(20.0, true);
    // A piece every 0.13 to 0.17 s, each 4.6 to 7.5 s on the screen.
    EXPECT_GE(visible(), 25);
    EXPECT_LE(visible(), 60);
    EXPECT_EQ(confetti.layer.size(), Confetti::kPool);

    const auto& strips = palette.colours().confetti;
    std::set<int> kinds;
    for (int i = 0; i < confetti.layer.size(); ++i) {
        const ui::Element& piece = *registry.Find("fx/confetti/" + std::to_string(i));
        if (piece.size() == Vec2{}) continue;  // never fallen yet
        if (piece.sprite() == "star") {
            kinds.insert(-1);
            continue;
        }
        const auto it = std::find(strips.begin(), strips.end(), piece.color());
        ASSERT_NE(it, strips.end());
        kinds.insert(static_cast<int>(it - strips.begin()));
    }
    EXPECT_EQ(kinds.size(), strips.size() + 1);

    confetti.Update(kFrame, false);
    EXPECT_EQ(confetti.layer.Showing(), 0);
}

}  // namespace
}  // namespace sapper
