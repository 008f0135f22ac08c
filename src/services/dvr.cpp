// Reading the tuning variables within their ranges, with one log line for each refused value.
#include "services/dvr.h"

#include <algorithm>

namespace sapper {

// Reads a number from the kit and forces it into range. Amount clamps to the nearer bound, while
// AtLeast swaps a low value for the default. Sold swaps first, then caps, so with default 50 a
// remote 0 gives 50 and 2000000 gives 1000000.
int DVR::Amount(const char* key, int fallback) const {
    const int value = kit_.GetRemote(key, fallback);
    const int kept = std::clamp(value, 0, kMaxAmount);
    if (kept != value) {
        Refused(key, std::to_string(value) + " is outside 0 to " + std::to_string(kMaxAmount) +
                         "; read as " + std::to_string(kept));
    }
    return kept;
}

int DVR::AtLeast(const char* key, int fallback, int lowest) const {
    const int value = kit_.GetRemote(key, fallback);
    if (value >= lowest) return value;
    Refused(key, std::to_string(value) + " is below " + std::to_string(lowest) + "; the default " +
                     std::to_string(fallback) + " applies");
    // Returned unchecked, so a caller's default must itself reach lowest.
    return fallback;
}

int DVR::Sold(const char* key, int fallback) const {
    const int value = AtLeast(key, fallback, 1);
    if (value <= kMaxAmount) return value;
    Refused(key, std::to_string(value) + " is above " + std::to_string(kMaxAmount) + "; read as " +
                     std::to_string(kMaxAmount));
    return kMaxAmount;
}

void DVR::Refused(std::string_view key, const std::string& why) const {
    // The set remembers keys, not values, so a later, different bad value under the same key stays
    // silent.
    if (!refused_.emplace(key).second) return;
    log_.Warn("remote values: " + std::string(key) + " " + why);
}

}  // namespace sapper
