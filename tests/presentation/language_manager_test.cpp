// Choosing the language: the stored choice over the device's, the device languages each code
// takes, and the fonts and texts every responder gets on a switch.
#include "presentation/language_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/table_localisation.h"
#include "platform/log.h"
#include "presentation/localization_responder.h"

namespace sapper {
namespace {

// Starts language managers for various devices and checks the language chosen, what is stored, and
// what the listeners show. The fixture's preferences outlive each manager, so calling Manager
// again acts like a new launch on the same device storage. Start settles the language from the
// stored choice or the device, ChangeLanguage switches and stores, and SetLanguage switches
// without storing. Responders and plain handlers then hear of the switch. The table has one key
// with a different text in each of nine languages, so a text tells which language is current.
constexpr std::string_view kTable =
    "key\tEN\tRU\tKO\tDE\tJA\tZH\tES\tPT_BR\tTH\n"
    "WIN_TITLE\tYou won!\tПобеда!\t승리!\tGewonnen!\tクリア！\t你赢了！\t¡Has ganado!\tVocê "
    "venceu!\tคุณชนะ!\n";

class LanguageManagerTest : public ::testing::Test {
  protected:
    // Builds a fresh localisation and manager for the given device language but keeps the log,
    // preferences and elements. A reference from an earlier call is dead after the next one.
    LanguageManager& Manager(std::string device) {
        // The old manager works on the old localisation, so it has to go before the next line
        // replaces that object.
        manager.reset();
        localisation = std::make_unique<TableLocalisation>(kTable, std::move(device), log);
        manager = std::make_unique<LanguageManager>(prefs, *localisation, elements);
        manager->fontJaBold = "Japanese Bold";
        return *manager;
    }

    MemoryLog log;
    MemoryPreferences prefs;
    ui::ElementRegistry elements;
    // Declared before the manager, so it is destroyed after it.
    std::unique_ptr<TableLocalisation> localisation;
    std::unique_ptr<LanguageManager> manager;
};

TEST_F(LanguageManagerTest, WithNothingStoredTheDeviceLanguageDecidesAndIsStored) {
    struct Case {
        const char* device;
        const char* code;
    };
    // The cases cover both separators, either letter case and codes with or without a region.
    // European Portuguese takes PT_BR as well. A language outside the table, an empty string and
    // "C" fall back to EN.
    const Case cases[] = {
        {"zh-Hant-TW", "ZH"}, {"zh_CN", "ZH"},  {"it-IT", "EN"}, {"pt-PT", "PT_BR"},
        {"pt_BR", "PT_BR"},   {"KO-kr", "KO"},  {"th-TH", "TH"}, {"de-AT", "DE"},
        {"ja", "JA"},         {"es-419", "ES"}, {"ru-RU", "RU"}, {"en-GB", "EN"},
        {"", "EN"},           {"C", "EN"},
    };
    for (const Case& c : cases) {
        // Start stores its result, and a stored code outranks the device, so without this each
        // case after the first would read the previous one's language.
        prefs.DeleteKey("Language");
        Manager(c.device).Start();
        EXPECT_EQ(localisation->Language(), c.code) << c.device;
        EXPECT_EQ(prefs.GetString("Language"), c.code) << c.device;
    }
}

TEST_F(LanguageManagerTest, AChosenLanguageOutlastsTheDeviceAndANonsenseChoiceIsNoChoice) {
    Manager("it-IT").Start();
    manager->ChangeLanguage("DE");
    EXPECT_EQ(prefs.GetString("Language"), "DE");
    Manager("ja-JP").Start();
    // The second launch has a Japanese device, yet the German stored by the first one wins.
    EXPECT_EQ(localisation->Language(), "DE");

    // Neither a code outside the nine nor a value of another type is a choice.
    manager->ChangeLanguage("IT");
    EXPECT_EQ(prefs.GetString("Language"), "DE");
    prefs.SetString("Language", "Klingon");
    Manager("ja-JP").Start();
    EXPECT_EQ(localisation->Language(), "JA");
    // This puts a number where a code is expected. Start takes the device's language instead and
    // writes it back as a string.
    prefs.SetInt("Language", 4);
    Manager("th").Start();
    EXPECT_EQ(localisation->Language(), "TH");
    EXPECT_EQ(prefs.GetString("Language"), "TH");

    // Switching without storing leaves the choice as it was, and its tick and icon.
    manager->SetLanguage("KO");
    EXPECT_EQ(localisation->Language(), "KO");
    EXPECT_EQ(prefs.GetString("Language"), "TH");
    EXPECT_EQ(manager->LanguageIcon.sprite(), "TH");
    // The codes, the ticks and the rows' paths share one index. The single tick expected is at TH,
    // the stored choice, although KO is the language in use.
    for (std::size_t i = 0; i < LanguageManager::kLanguages.size(); ++i) {
        const std::string_view code = LanguageManager::kLanguages[i];
        EXPECT_EQ(manager->ticks[i]->active(), code == "TH") << code;
        EXPECT_EQ(elements.Find("settings/language/row/" + std::to_string(i))->text(), code);
    }
}

TEST_F(LanguageManagerTest, ResponderTextsFollowASwitchWithTheirScriptsFontAndCut) {
    Manager("en").Start();
    ui::Element title(elements, "title"), heading(elements, "heading"),
        number(elements, "number", {.text = "42"});
    // The flag picks the cut, false for regular and true for bold, and the last argument is the
    // key of the text.
    LocalizationResponder titleText(*manager, *localisation, title, false, "WIN_TITLE");
    LocalizationResponder headingText(*manager, *localisation, heading, true, "WIN_TITLE");
    // An empty key: only the font follows.
    LocalizationResponder numberText(*manager, *localisation, number, false, "");
    // No switch has happened since the responders were made, so they must fill in text and font on
    // construction.
    EXPECT_EQ(title.text(), "You won!");
    EXPECT_EQ(title.font(), "Noto Sans");

    manager->ChangeLanguage("JA");
    EXPECT_EQ(title.text(), "クリア！");
    EXPECT_EQ(title.font(), manager->fontJa);
    EXPECT_EQ(heading.text(), "クリア！");
    EXPECT_EQ(heading.font(), "Japanese Bold");
    EXPECT_EQ(number.text(), "42");
    EXPECT_EQ(number.font(), manager->fontJa);

    // Russian and Portuguese share the font of English. PT_BR comes last on purpose of the check
    // below: it is the language the title still shows once disabled.
    const std::pair<const char*, const std::string*> fonts[] = {{"KO", &manager->fontKo},
                                                                {"ZH", &manager->fontZh},
                                                                {"TH", &manager->fontTh},
                                                                {"RU", &manager->fontEn},
                                                                {"PT_BR", &manager->fontEn}};
    for (const auto& [code, font] : fonts) {
        manager->ChangeLanguage(code);
        EXPECT_EQ(title.font(), *font) << code;
    }

    // A disabled text misses the switch and catches up once enabled.
    titleText.SetEnabled(false);
    manager->ChangeLanguage("DE");
    // The title keeps the text of the loop's last switch, PT_BR, while the enabled heading has
    // moved on to German.
    EXPECT_EQ(title.text(), "Você venceu!");
    EXPECT_EQ(heading.text(), "Gewonnen!");
    titleText.SetEnabled(true);
    EXPECT_EQ(title.text(), "Gewonnen!");
}

TEST_F(LanguageManagerTest, HandlersRunInOrderAndOneRemovedDuringASwitchDoesNotRun) {
    Manager("en");
    std::vector<int> ran;
    // The first handler needs the second one's id before that handler exists, so it captures this
    // variable by reference and reads it only when the switch runs.
    int second = 0;
    manager->AddLanguageChanged([&] {
        ran.push_back(1);
        manager->RemoveLanguageChanged(second);
    });
    second = manager->AddLanguageChanged([&] { ran.push_back(2); });
    manager->AddLanguageChanged([&] { ran.push_back(3); });
    {
        // A responder gone before the switch is no longer called.
        ui::Element gone(elements, "gone");
        // Destroyed at the closing brace before the element it writes to, being declared after it.
        // If its handler stayed registered, the switch below would reach a dead element.
        LocalizationResponder goneText(*manager, *localisation, gone, false, "WIN_TITLE");
    }
    manager->SetLanguage("ES");
    // Handler 1 removed handler 2 while the handlers were being run. Handler 2 must not run, and
    // handler 3 must not be skipped because of the removal.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // Unknown codes switch nothing and notify no one.
    manager->SetLanguage("IT");
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(localisation->Language(), "ES");
}

}  // namespace
}  // namespace sapper
