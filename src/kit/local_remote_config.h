// The remote configuration that announces events, read locally from the same JSON file as the
// remote tuning values: without the file, or without the keys, no event runs.
#pragma once

#include "platform/publisher_kit.h"
#include "platform/remote_config.h"

namespace sapper {

class LocalRemoteConfig : public RemoteConfig {
  public:
    explicit LocalRemoteConfig(const PublisherKit& kit) : kit_(kit) {}

    bool GetBool(std::string_view key, bool fallback) const override {
        return kit_.GetRemote(key, fallback);
    }
    std::string GetString(std::string_view key, const std::string& fallback) const override {
        return kit_.GetRemote(key, fallback);
    }

  private:
    const PublisherKit& kit_;
};

}  // namespace sapper
