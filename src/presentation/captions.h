// The interface element of a localisation key, "caption/KEY", whose text is the key's caption in
// the current language, so every screen binds to a caption and follows a language switch.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/element.h"

namespace sapper {

class Localisation;

class Captions {
  public:
    Captions(const Localisation& localisation, ui::ElementRegistry& elements);

    // The caption of key, made on first use so only what a screen shows exists. A key without a
    // text shows itself and is logged once by the localisation.
    const ui::Element& Caption(std::string_view key);
    // Rewrites every caption from the localisation, as a language switch needs.
    void Refresh();

  private:
    const Localisation& localisation_;
    ui::ElementRegistry& registry_;
    std::map<std::string, ui::Element, std::less<>> elements_;
};

}  // namespace sapper
