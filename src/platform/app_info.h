// Facts about the running application.
#pragma once

#include <string>

#include "platform/links.h"

namespace sapper {

class AppInfo {
  public:
    virtual ~AppInfo() = default;
    virtual std::string Version() const = 0;
    virtual LinkAddresses Addresses() const = 0;
};

}  // namespace sapper
