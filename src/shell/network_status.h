// Reachability from the system's network information; unknown or unavailable counts as reachable.
#pragma once

#include "platform/network.h"

namespace sapper::shell {

class NetworkStatus : public Network {
  public:
    // Loading the system's backend takes a while: until then the network counts as reachable.
    void LoadBackend();
    bool IsReachable() const override;
};

}  // namespace sapper::shell
