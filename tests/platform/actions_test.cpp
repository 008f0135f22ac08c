// Action arguments read as numbers.
#include "platform/actions.h"

#include <gtest/gtest.h>

#include <climits>

namespace sapper {
namespace {

// Number gives 0 unless the whole text is a finite number, so "3x" reads as 0. Int drops the
// fraction towards zero, -2.75 becoming -2, and holds 1e30 to INT_MAX instead of overflowing.
TEST(ActionArgTest, ReadsFiniteNumbersAndHoldsIntsToTheirRange) {
    const struct {
        const char* text;
        double number;
        int whole;
    } cases[] = {
        {"3", 3.0, 3},           {"-2.75", -2.75, -2},      {"", 0.0, 0},
        {"3x", 0.0, 0},          {"nan", 0.0, 0},           {"inf", 0.0, 0},
        {"1e30", 1e30, INT_MAX}, {"-1e30", -1e30, INT_MIN},
    };
    for (const auto& c : cases) {
        const ActionArg arg{c.text};
        EXPECT_EQ(arg.Number(), c.number) << c.text;
        EXPECT_EQ(arg.Int(), c.whole) << c.text;
    }
}

}  // namespace
}  // namespace sapper
