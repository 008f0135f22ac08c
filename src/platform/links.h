// Opening a web page or a mail composer outside the game.
#pragma once

#include <string_view>

namespace sapper {

class Links {
public:
    virtual ~Links() = default;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void OpenMail(std::string_view address, std::string_view subject) = 0;
};

}  // namespace sapper
