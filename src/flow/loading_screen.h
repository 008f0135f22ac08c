// The loading background and the version label the window opens on, and the launch cover over
// every screen until the first one is ready.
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
    // "loading/cover": shown from the start; the launch transition fades it.
    ui::Element cover;
};

}  // namespace sapper
