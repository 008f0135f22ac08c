// The game's one seedable uniform generator. Algorithm and range mapping are ours, so a seed
// gives the same draws on every device and standard library.
#pragma once

#include <cstdint>

namespace sapper {

class Random {
public:
    explicit Random(std::int32_t seed = 0) { InitState(seed); }

    void InitState(std::int32_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();
    std::uint32_t NextUInt();

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

}  // namespace sapper
