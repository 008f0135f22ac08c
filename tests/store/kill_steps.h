// The writes the kill writer makes, step by step, so the test can tell what each step stored.
#pragma once

#include <optional>
#include <string>

#include "platform/preferences_store.h"

namespace sapper {

inline constexpr int kKillKeyCount = 37;

struct KillStep {
    std::string key;
    std::optional<PrefValue> value;  // none: the key is deleted
};

// Keys are reused, so most steps overwrite a value, often with one of another type.
inline KillStep KillStepAt(int step) {
    KillStep result{"key" + std::to_string(step % kKillKeyCount), std::nullopt};
    switch (step % 7) {
        case 0:
        case 3:
            result.value = PrefValue((step % 100000) * 7919);
            break;
        case 1:
        case 4:
            result.value = PrefValue(static_cast<float>(step) / 8.0f);
            break;
        case 2:
        case 5:
            result.value = PrefValue(std::to_string(step) + std::string(40, 'x'));
            break;
        default:
            break;
    }
    return result;
}

}  // namespace sapper
