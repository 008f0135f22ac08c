// The statistics screen's duration text.
#include "stats/duration_format.h"

namespace sapper {

std::string PresentTime(std::int32_t ms) {
    const std::string seconds = std::to_string(ms / 1000 % 60) + "s";
    if (ms <= 59999) return seconds;
    const std::string minutes = std::to_string(ms / 60000 % 60) + "m " + seconds;
    if (ms <= 3599999) return minutes;
    return std::to_string(ms / 3600000 % 24) + "h " + minutes;
}

}  // namespace sapper
