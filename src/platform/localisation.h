// The platform's localisation service: the texts of the current language by key, the switch
// between languages, and the language the device is set to.
#pragma once

#include <string>
#include <string_view>

namespace sapper {

class Localisation {
  public:
    virtual ~Localisation() = default;

    // The text of key in the current language; a key without one reads as itself, an empty key
    // as empty.
    virtual std::string Text(std::string_view key) const = 0;
    // Switches to the language of code ("EN", "PT_BR"); a code the table has no column for
    // changes nothing.
    virtual void SetLanguage(std::string_view code) = 0;
    virtual std::string Language() const = 0;
    // The device's language as a BCP 47 tag ("zh-Hant-TW", "pt-BR", "it").
    virtual std::string DeviceLanguage() const = 0;
};

}  // namespace sapper
