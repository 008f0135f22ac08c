// The application's facts as the build states them.
#pragma once

#include "kit/link_config.h"
#include "platform/app_info.h"

namespace sapper::shell {

class BuildInfo : public AppInfo {
  public:
    std::string Version() const override { return SAPPER_VERSION; }
    LinkAddresses Addresses() const override { return LinkConfig(); }
};

}  // namespace sapper::shell
