// The eighteen tile states; their values are fixed by the saved board strings and the image table.
#pragma once

#include <cstdint>

namespace sapper {

enum class MarkState : std::int32_t {
    num_0 = 0,
    num_1,
    num_2,
    num_3,
    num_4,
    num_5,
    num_6,
    num_7,
    num_8,
    Covered = 9,
    Flagged = 10,
    Marked = 11,
    Dot = 12,
    Mine = 13,
    MineCross = 14,
    Red = 15,
    Hinted = 16,
    HintedDot = 17,
};

inline constexpr int kMarkStateCount = 18;

}  // namespace sapper
