// One interface element per localisation key, "caption/KEY", whose text is the key's caption in
// the current language, so every screen binds to a caption and follows a language switch.
#pragma once

#include <memory>
#include <vector>

#include "platform/element.h"

namespace sapper {

class Localisation;

class Captions {
  public:
    Captions(const Localisation& localisation, ui::ElementRegistry& elements);

    // Rewrites every caption from the localisation, as a language switch needs.
    void Refresh();

  private:
    const Localisation& localisation_;
    std::vector<std::unique_ptr<ui::Element>> elements_;
};

}  // namespace sapper
