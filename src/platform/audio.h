// Sound output: named effects on the mixer.
#pragma once

#include <string_view>

namespace sapper {

class Audio {
public:
    virtual ~Audio() = default;
    // A sound effect by its operation name, e.g. "TileRevealSFX".
    virtual void PlayEffect(std::string_view name) = 0;
};

}  // namespace sapper
