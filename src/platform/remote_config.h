// The application's remote configuration that announces events, fetched once per launch.
#pragma once

#include <string>
#include <string_view>

namespace sapper {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual std::string GetString(std::string_view key, const std::string& fallback) const = 0;
};

}  // namespace sapper
