// Haptic feedback by pattern name.
#pragma once

#include <string_view>

namespace sapper {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(std::string_view pattern) = 0;
};

}  // namespace sapper
