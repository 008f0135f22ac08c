// Choosing, switching and storing the language, and the device languages that map to each code.
#include "presentation/language_manager.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sapper {

namespace {

// Funnels the stored choice, the device's language and the player's pick into ChangeLanguage,
// which checks the code, then updates the ticks, the localisation service, the preference and the
// icon. SetLanguage is the narrower path: it switches the service and runs the handlers but leaves
// ticks, preference and icon alone. Codes are compared exactly, so "pt_br" is not "PT_BR". Start
// makes the first switch; until then the ticks stay hidden.
constexpr std::string_view kLanguageKey = "Language";

// The primary subtag of a device language, as an ISO 639-1 code, and the code it maps to.
constexpr std::pair<std::string_view, std::string_view> kDeviceLanguages[] = {
    {"ru", "RU"}, {"ko", "KO"}, {"de", "DE"},    {"ja", "JA"},
    {"zh", "ZH"}, {"es", "ES"}, {"pt", "PT_BR"}, {"th", "TH"},
};

}  // namespace

LanguageManager::LanguageManager(PreferencesStore& prefs, Localisation& localisation,
                                 ui::ElementRegistry& registry)
    : LanguageIcon(registry, "settings/languageIcon"), prefs_(prefs), localisation_(localisation) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const std::string code(kLanguages[i]);
        rows[i] = std::make_unique<ui::Element>(
            registry, "settings/language/row/" + std::to_string(i), ui::ElementState{.text = code});
        // FontOf can be called here because the font members get their defaults before the
        // constructor body runs. A font name changed later does not reach these ticks through this
        // code.
        ticks[i] = std::make_unique<ticktoggle>(
            registry, "settings/language/tick/" + code,
            ui::ElementState{.text = "LANGUAGE_" + code, .font = FontOf(code, false)});
    }
}

void LanguageManager::RegisterActions(Actions& actions) {
    // The lambdas capture `this`, so none of these actions may run once the manager is destroyed.
    actions.Register("LanguageManager.ChangeLanguage",
                     [this](const ActionArg& arg) { ChangeLanguage(arg.text); });
    actions.Register("LanguageManager.SetLanguage",
                     [this](const ActionArg& arg) { SetLanguage(arg.text); });
    actions.Register("LanguageManager.LanguageButtonPressed",
                     [this](const ActionArg& arg) { LanguageButtonPressed(arg.text); });
}

void LanguageManager::ReportState(StateFields& out) const {
    AddState(out, "language", localisation_.Language());
}

void LanguageManager::Start() {
    // A stored value no build wrote is treated as no choice at all.
    const std::string stored = prefs_.GetString(kLanguageKey);
    if (ArtworkIndex(stored) >= 0) {
        ChangeLanguage(stored);
    } else {
        // This path ends in ChangeLanguage too, so the device's language is stored as if chosen,
        // and a later Start that reads it back no longer asks the device.
        CheckSystemLanguage();
    }
}

void LanguageManager::ChangeLanguage(std::string_view lang) {
    // Checked before the first change, so an unknown code cannot leave ticks, service and
    // preference disagreeing.
    if (ArtworkIndex(lang) < 0) return;
    SetTick(lang);
    // Handlers run inside this call, before the preference and the icon are updated, so a handler
    // that reads either still finds the previous language there.
    SetLanguage(lang);
    prefs_.SetString(kLanguageKey, lang);
    LanguageIcon.SetSprite(lang);
}

// A code outside the list matches no row and hides every tick.
void LanguageManager::SetTick(std::string_view lang) {
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        kLanguages[i] == lang ? ticks[i]->TurnOnTick() : ticks[i]->TurnOffTick();
    }
}

void LanguageManager::SetLanguage(std::string_view lang) {
    if (ArtworkIndex(lang) < 0) return;
    localisation_.SetLanguage(lang);
    LanguageChangeHasOccurred();
}

void LanguageManager::LanguageChangeHasOccurred() {
    // A handler may add or remove handlers; those it adds wait for the next switch.
    const std::vector<Handler> handlers = languageChanged_;
    for (const Handler& handler : handlers) {
        // The loop walks a copy, so a handler removed by an earlier one is still in it. Looking
        // the id up in the live list skips it: if handler 1 removes handler 2, handler 2 does not
        // run in this round.
        const bool stillRegistered =
            std::any_of(languageChanged_.begin(), languageChanged_.end(),
                        [&](const Handler& h) { return h.id == handler.id; });
        if (stillRegistered) handler.run();
    }
}

void LanguageManager::CheckSystemLanguage() {
    const std::string_view code = CodeOfDeviceLanguage(localisation_.DeviceLanguage());
    // English has no entry in the device table, so "en-GB" also arrives here as empty and gets
    // defaultLanguage.
    ChangeLanguage(code.empty() ? std::string_view(defaultLanguage) : code);
}

std::string_view LanguageManager::CodeOfDeviceLanguage(std::string_view tag) {
    std::string primary;
    // Keeps what precedes the first separator: "zh-Hant-TW" becomes "zh" and then "ZH". Without a
    // separator the whole tag is used. The unsigned char cast is needed because std::tolower is
    // undefined for negative values.
    for (const char c : tag.substr(0, tag.find_first_of("-_"))) {
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const auto& [language, code] : kDeviceLanguages) {
        if (language == primary) return code;
    }
    return {};
}

int LanguageManager::ArtworkIndex(std::string_view lang) {
    const auto it = std::find(kLanguages.begin(), kLanguages.end(), lang);
    return it == kLanguages.end() ? -1 : static_cast<int>(it - kLanguages.begin());
}

const std::string& LanguageManager::FontOf(std::string_view lang, bool bold) const {
    if (lang == "KO") return bold ? fontKoBold : fontKo;
    if (lang == "ZH") return bold ? fontZhBold : fontZh;
    if (lang == "JA") return bold ? fontJaBold : fontJa;
    if (lang == "TH") return bold ? fontThBold : fontTh;
    // EN, RU, DE, ES and PT_BR share this font, as does an unknown code.
    return bold ? fontEnBold : fontEn;
}

int LanguageManager::AddLanguageChanged(std::function<void()> handler) {
    languageChanged_.push_back({nextId_, std::move(handler)});
    // Returns the id just stored, then advances, so a removed handler's id is not handed out
    // again.
    return nextId_++;
}

void LanguageManager::RemoveLanguageChanged(int id) {
    std::erase_if(languageChanged_, [id](const Handler& h) { return h.id == id; });
}

}  // namespace sapper
