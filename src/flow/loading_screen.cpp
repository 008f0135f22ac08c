// The loading screen's elements.
#include "flow/loading_screen.h"

#include <string>

namespace sapper {

// Background and cover share one colour, so the cover matches what lies beneath it.
LoadingScreen::LoadingScreen(ui::ElementRegistry& elements)
    : background(elements, "loading/background", {.color = Color::Hex(0x1E2A3A)}),
      versionLabel(elements, "loading/version", {.fontSize = 36}),
      cover(elements, "loading/cover", {.color = Color::Hex(0x1E2A3A)}) {}

void LoadingScreen::ShowVersion(std::string_view version) {
    // A string literal cannot be joined to a view with +, hence the copy.
    versionLabel.SetText("v" + std::string(version));
}

}  // namespace sapper
