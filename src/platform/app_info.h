// Facts about the running application.
#pragma once

#include <string>

namespace sapper {

class AppInfo {
public:
    virtual ~AppInfo() = default;
    virtual std::string Version() const = 0;
};

}  // namespace sapper
