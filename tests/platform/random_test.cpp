// The generator's draws are fixed: daily board sizes and shared seeds depend on them.
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace sapper {
namespace {

// Pins the generator's output to its seed. The listed draws must not change, reseeding must
// restart them, and ranges must hold their bounds.
TEST(Random, SeedGivesTheSameDrawsEverywhere) {
    Random random(532023);
    std::vector<int> draws;
    for (int i = 0; i < 10; ++i) draws.push_back(random.Range(0, 14));
    EXPECT_EQ(draws, (std::vector<int>{2, 12, 0, 10, 5, 6, 3, 8, 6, 13}));
}

TEST(Random, ReseedingRestartsTheSequence) {
    Random random(7);
    const auto first = random.NextUInt();
    // Moves the state on, so InitState has something to undo.
    random.Range(0, 100);
    random.InitState(7);
    EXPECT_EQ(random.NextUInt(), first);
}

TEST(Random, RangesStayInBounds) {
    Random random(1);
    for (int i = 0; i < 10000; ++i) {
        const int n = random.Range(-3, 4);
        ASSERT_GE(n, -3);
        // Whole-number ranges leave out the upper bound; the float range below may reach it.
        ASSERT_LT(n, 4);
        const float f = random.Range(-20.0f, 20.0f);
        ASSERT_GE(f, -20.0f);
        ASSERT_LE(f, 20.0f);
    }
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
}

}  // namespace
}  // namespace sapper
