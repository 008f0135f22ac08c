// The loading background and the version label the window opens on.
#pragma once

#include <string_view>

#include "platform/element.h"

namespace sapper {

class LoadingScreen {
  public:
    explicit LoadingScreen(ui::ElementRegistry& elements);

    // "v" followed by the application version.
    void ShowVersion(std::string_view version);

    ui::Element background;
    ui::Element versionLabel;
};

}  // namespace sapper
