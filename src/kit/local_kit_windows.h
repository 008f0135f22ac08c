// The local kit's own windows over the game: the privacy-consent dialog, answered by accepting or
// declining, and the support conversation panel. The answer waits for the main loop's turn, so
// the game never hears back while it is still asking.
#pragma once

#include <functional>
#include <optional>

namespace sapper {

class LocalKitWindows {
  public:
    void SetConsentHandler(std::function<void(bool)> answered) { answered_ = std::move(answered); }
    void ShowConsent() { consentOpen_ = true; }
    void ShowSupport() { supportOpen_ = true; }
    bool ConsentOpen() const { return consentOpen_; }
    bool SupportOpen() const { return supportOpen_; }

    // The player's answer closes the dialog. False when it is not open.
    bool AnswerConsent(bool accepted);
    // False when the panel is not open.
    bool CloseSupport();
    // The main loop's turn: an answer given since the last one reaches the game.
    void Advance();

  private:
    std::function<void(bool)> answered_;
    std::optional<bool> pending_;
    bool consentOpen_ = false;
    bool supportOpen_ = false;
};

}  // namespace sapper
