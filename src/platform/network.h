// Network reachability; unknown counts as reachable.
#pragma once

namespace sapper {

class Network {
public:
    virtual ~Network() = default;
    virtual bool IsReachable() const = 0;
};

}  // namespace sapper
