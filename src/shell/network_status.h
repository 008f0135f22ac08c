// Reachability from the system's network information; unknown or unavailable counts as reachable.
#pragma once

#include "platform/network.h"

namespace sapper::shell {

class NetworkStatus : public Network {
  public:
    NetworkStatus();
    bool IsReachable() const override;
};

}  // namespace sapper::shell
