// The game's own table: all nine languages, a text for every key core or a screen names, and the
// same placeholders in every translation.
#include "kit/strings_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kit/table_localisation.h"
#include "platform/log.h"

namespace sapper {
namespace {

namespace fs = std::filesystem;

// Checks the shipped text table from two sides. One test walks the table and compares each
// translation with the English text in column 0; the other scans the source folders for names that
// look like keys and looks each one up. The order of this list matters, since its indexes are used
// as the table's column numbers.
const std::vector<std::string> kLanguages{"EN", "RU", "KO", "DE", "JA", "ZH", "ES", "PT_BR", "TH"};

// Literals that look like keys in the folders that show text: core and the screens. Names of
// tuning variables ("I_PRICE_REVIVE") and the language codes are not keys.
std::map<std::string, std::string> KeysNamedInSources() {
    const fs::path src = fs::path(SAPPER_SOURCE_DIR) / "src";
    const char* folders[] = {"platform", "board",        "flow",  "economy", "stats",    "calendar",
                             "services", "presentation", "scene", "guide",   "shell/qml"};
    // Needs capitals and at least one underscore, so "WIN_TITLE" matches and "OK" does not. The re
    // delimiter is required because the pattern itself contains a parenthesis followed by a quote.
    const std::regex literal(R"re("([A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+)")re");
    // Takes whatever text is passed to caption, which also catches keys without an underscore.
    const std::regex caption(R"re(caption\("([^"]+)"\))re");
    std::map<std::string, std::string> keys;  // key -> a file naming it
    for (const char* folder : folders) {
        if (!fs::is_directory(src / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".qml") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The match iterators point into this string, so it has to outlive both pattern loops.
            const std::string code = text.str();
            for (const std::regex* pattern : {&literal, &caption}) {
                for (std::sregex_iterator it(code.begin(), code.end(), *pattern), end; it != end;
                     ++it) {
                    const std::string key = (*it)[1];
                    // Drops names with a one-letter first part, such as I_PRICE_REVIVE.
                    if (key.size() > 1 && key[1] == '_') continue;
                    if (std::find(kLanguages.begin(), kLanguages.end(), key) != kLanguages.end())
                        continue;
                    // emplace keeps the first file found for a key and ignores later ones.
                    keys.emplace(key, fs::relative(entry.path(), src).string());
                }
            }
        }
    }
    return keys;
}

// A multiset ignores order but keeps counts: "{0} of {1}" equals "{1} of {0}", but not "{0} of
// {0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

class GameTable : public ::testing::Test {
  protected:
    // Declared before the table, which already writes to it while being constructed.
    MemoryLog log;
    TableLocalisation table{StringsTable(), "en", log};
};

TEST_F(GameTable, HasNineLanguagesAndEveryKeyATextInEachWithItsPlaceholders) {
    EXPECT_EQ(table.languages(), kLanguages);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // An empty table would let the loop below pass without checking a thing.
    ASSERT_FALSE(table.keys().empty());
    for (const std::string& key : table.keys()) {
        const std::string& english = *table.Find(key, 0);
        for (std::size_t i = 0; i < kLanguages.size(); ++i) {
            const std::string* text = table.Find(key, i);
            if (!text) {
                // Recorded without stopping, so one run lists all the gaps.
                ADD_FAILURE() << key << " has no " << kLanguages[i] << " text";
                continue;
            }
            EXPECT_EQ(Placeholders(*text), Placeholders(english))
                << key << " in " << kLanguages[i] << ": " << *text;
            EXPECT_EQ(text->find_first_of("\t\r"), std::string::npos) << key;
        }
    }
}

TEST_F(GameTable, HasEveryKeyCoreAndTheScreensName) {
    const auto named = KeysNamedInSources();
    // Guards against a scan that found next to nothing, since missing folders are skipped
    // silently.
    EXPECT_GT(named.size(), 30u);
    for (const auto& [key, file] : named) {
        EXPECT_NE(table.Find(key, 0), nullptr) << key << " (named in " << file << ")";
    }
}

}  // namespace
}  // namespace sapper
