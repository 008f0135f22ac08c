// What makes one text follow the language: its font from the current script, and, when it has a
// localisation key, its text from the table.
#pragma once

#include <string>
#include <string_view>

#include "platform/element.h"

namespace sapper {

class LanguageManager;
class Localisation;

class LocalizationResponder {
  public:
    // Enabled from the start, so the text shows the current language at once.
    LocalizationResponder(LanguageManager& manager, const Localisation& localisation,
                          ui::Element& tmpText, bool isBold, std::string lzLabel);
    ~LocalizationResponder();
    LocalizationResponder(const LocalizationResponder&) = delete;
    LocalizationResponder& operator=(const LocalizationResponder&) = delete;

    // A disabled responder misses switches and catches up when enabled again.
    void SetEnabled(bool enabled);
    void OnLanguageChanged();

    const std::string& lzLabel() const { return lzLabel_; }
    const bool isBold;

  private:
    LanguageManager& manager_;
    const Localisation& localisation_;
    ui::Element& tmpText_;
    const std::string lzLabel_;
    int handler_ = 0;
};

}  // namespace sapper
