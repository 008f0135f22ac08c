// Opening a web page or a mail composer outside the game.
#pragma once

#include <string>
#include <string_view>

namespace sapper {

// Where the game's links lead: settings of the build, kept in one configuration file.
struct LinkAddresses {
    std::string supportMail;
    std::string privacyPage;
    std::string termsPage;
};

class Links {
  public:
    virtual ~Links() = default;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void OpenMail(std::string_view address, std::string_view subject) = 0;
};

}  // namespace sapper
