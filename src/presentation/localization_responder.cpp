// A responder registers while enabled and refreshes whenever it becomes enabled.
#include "presentation/localization_responder.h"

#include <utility>

#include "platform/localisation.h"
#include "presentation/language_manager.h"

namespace sapper {

// Keeps one text element in step with the language: switching on subscribes and refreshes at once,
// switching off unsubscribes. The constructor and destructor both go through SetEnabled, so the
// subscription, whose callback captures this, ends with the object.
LocalizationResponder::LocalizationResponder(LanguageManager& manager,
                                             const Localisation& localisation, ui::Element& tmpText,
                                             bool isBold, std::string lzLabel)
    : isBold(isBold),
      manager_(manager),
      localisation_(localisation),
      tmpText_(tmpText),
      lzLabel_(std::move(lzLabel)) {
    SetEnabled(true);
}

LocalizationResponder::~LocalizationResponder() {
    SetEnabled(false);
}

void LocalizationResponder::SetEnabled(bool enabled) {
    // handler_ doubles as the enabled flag, 0 meaning off. Without this check a repeated enable
    // would subscribe twice and lose the first handle.
    if (enabled == (handler_ != 0)) return;
    if (!enabled) {
        manager_.RemoveLanguageChanged(std::exchange(handler_, 0));
        return;
    }
    handler_ = manager_.AddLanguageChanged([this] { OnLanguageChanged(); });
    OnLanguageChanged();
}

void LocalizationResponder::OnLanguageChanged() {
    tmpText_.SetFont(manager_.Font(isBold));
    if (!lzLabel_.empty()) tmpText_.SetText(localisation_.Text(lzLabel_));
}

}  // namespace sapper
