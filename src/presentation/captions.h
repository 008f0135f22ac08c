// The interface element of a localisation key, "caption/KEY", whose text is the key's caption in
// the current language, and the two fonts every caption is drawn in ("font/regular", "font/bold"),
// so every screen binds to captions and follows a language switch.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/element.h"
#include "presentation/localization_responder.h"

namespace sapper {

class LanguageManager;
class Localisation;

class Captions {
  public:
    Captions(LanguageManager& manager, const Localisation& localisation,
             ui::ElementRegistry& elements);

    // The caption of key, made on first use so only what a screen shows exists. A key without a
    // text shows itself and is logged once by the localisation.
    const ui::Element& Caption(std::string_view key);

  private:
    // An element with the responder that keeps it in the current language.
    struct Text {
        Text(ui::ElementRegistry& registry, std::string path, LanguageManager& manager,
             const Localisation& localisation, bool bold, std::string key)
            : element(registry, std::move(path)),
              responder(manager, localisation, element, bold, std::move(key)) {}
        ui::Element element;
        LocalizationResponder responder;
    };

    LanguageManager& manager_;
    const Localisation& localisation_;
    ui::ElementRegistry& registry_;
    Text regular_;
    Text bold_;
    std::map<std::string, Text, std::less<>> captions_;
};

}  // namespace sapper
