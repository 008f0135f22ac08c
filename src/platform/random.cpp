// Xorshift128 seeded through the multiplier 1812433253, as engines commonly seed it.
#include "platform/random.h"

namespace sapper {

void Random::InitState(std::int32_t seed) {
    x_ = static_cast<std::uint32_t>(seed);
    // The added 1 keeps the state from becoming all zero, which xorshift cannot leave: seed 0
    // gives x_ = 0 but y_ = 1.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened to 64 bits because the bounds can lie further apart than a signed 32-bit value
    // holds; the largest span, 4294967295, still fits the unsigned result.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace sapper
