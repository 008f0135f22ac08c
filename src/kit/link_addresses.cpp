// Reading the link addresses out of their configuration file.
#include <nlohmann/json.hpp>

#include "kit/link_config.h"

namespace sapper {

// Parses with exceptions off, so malformed text gives a non-object value and all three addresses
// come back empty; the object check must come before find, and unknown keys are ignored.
LinkAddresses ReadLinkAddresses(std::string_view json) {
    const nlohmann::json config = nlohmann::json::parse(json, nullptr, false);
    const auto text = [&config](const char* key) {
        if (!config.is_object()) return std::string();
        const auto it = config.find(key);
        return it != config.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return {.supportMail = text("supportMail"),
            .privacyPage = text("privacyPage"),
            .termsPage = text("termsPage")};
}

}  // namespace sapper
