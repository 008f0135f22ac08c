// The language the game speaks: chosen from the stored choice or the device's language, kept in
// "Language", switched on the localisation service, with the fonts of each script and the
// handlers that repaint every text after a switch.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/actions.h"
#include "platform/element.h"
#include "platform/localisation.h"
#include "platform/preferences_store.h"
#include "platform/state_report.h"
#include "presentation/fx_markers.h"

namespace sapper {

class LanguageManager : public StateReport {
  public:
    // The nine codes, in artwork-index order.
    static constexpr std::array<std::string_view, 9> kLanguages{"EN", "RU", "KO",    "DE", "JA",
                                                                "ZH", "ES", "PT_BR", "TH"};

    LanguageManager(PreferencesStore& prefs, Localisation& localisation,
                    ui::ElementRegistry& registry);

    void RegisterActions(Actions& actions);
    // language: the code the texts are in now.
    void ReportState(StateFields& out) const override;
    // The stored choice, or the device's language when nothing is stored yet.
    void Start();

    // Ticks the code's row, switches, notifies, stores the choice and shows the code's icon; a
    // code outside the nine changes nothing.
    void ChangeLanguage(std::string_view lang);
    // A row of the settings language page.
    void LanguageButtonPressed(std::string_view lang) { ChangeLanguage(lang); }
    // Shows the tick named lang and hides the others.
    void SetTick(std::string_view lang);
    // Switches the service and notifies, without storing.
    void SetLanguage(std::string_view lang);
    void LanguageChangeHasOccurred();
    void CheckSystemLanguage();

    // The code a device language tag ("zh-Hant-TW", "pt_BR") maps to; empty when unlisted ("it"),
    // which starts in defaultLanguage.
    static std::string_view CodeOfDeviceLanguage(std::string_view tag);
    // The position of lang among the nine, or -1.
    static int ArtworkIndex(std::string_view lang);

    // The font of the current language's script, in its bold cut when bold.
    const std::string& Font(bool bold) const { return FontOf(localisation_.Language(), bold); }
    // The font of a language's script.
    const std::string& FontOf(std::string_view lang, bool bold) const;

    // Handlers run after every switch, in registration order; the id removes one.
    int AddLanguageChanged(std::function<void()> handler);
    void RemoveLanguageChanged(int id);

    std::string defaultLanguage = "EN";
    // Family names of the system's Noto and Thai fonts; each family carries its bold cut.
    std::string fontEn = "Noto Sans";
    std::string fontKo = "Noto Sans CJK KR";
    std::string fontZh = "Noto Sans CJK SC";
    std::string fontJa = "Noto Sans CJK JP";
    std::string fontTh = "Loma";
    std::string fontEnBold = "Noto Sans";
    std::string fontKoBold = "Noto Sans CJK KR";
    std::string fontZhBold = "Noto Sans CJK SC";
    std::string fontJaBold = "Noto Sans CJK JP";
    std::string fontThBold = "Loma";

    // The settings language page, a row per language in artwork-index order:
    // "settings/language/row/<i>" carries the code, "settings/language/tick/<code>" (active while
    // chosen) the localisation key of the language's own name and the font of its script.
    std::array<std::unique_ptr<ui::Element>, kLanguages.size()> rows;
    std::array<std::unique_ptr<ticktoggle>, kLanguages.size()> ticks;
    ui::Element LanguageIcon;  // "settings/languageIcon": its sprite is the current code

  private:
    PreferencesStore& prefs_;
    Localisation& localisation_;
    struct Handler {
        int id;
        std::function<void()> run;
    };
    std::vector<Handler> languageChanged_;
    int nextId_ = 1;
};

}  // namespace sapper
