// Captions: the element of a key is made once, shows the current language, and the two font
// elements carry the script's regular and bold cuts.
#include "presentation/captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/table_localisation.h"
#include "platform/log.h"
#include "platform/preferences_store.h"
#include "presentation/language_manager.h"

namespace sapper {
namespace {

// Asks for captions by key and checks that the elements handed out follow the language manager. A
// small tab-separated table supplies the texts, the manager switches the language, and the
// registry shows which elements exist and which have changed. The second test uses a table without
// any keys to see what a missing text shows and logs.
TEST(Captions, AKeysElementFollowsTheLanguageAndTheFontElementsItsScript) {
    MemoryLog log;
    MemoryPreferences prefs;
    TableLocalisation localisation("key\tEN\tKO\nWIN_TITLE\tYou won!\t승리!\n", "en", log);
    ui::ElementRegistry elements;
    LanguageManager languages(prefs, localisation, elements);
    languages.fontKoBold = "Korean Bold";
    Captions captions(languages, localisation, elements);

    const ui::Element& title = captions.Caption("WIN_TITLE");
    EXPECT_EQ(title.path(), "caption/WIN_TITLE");
    EXPECT_EQ(title.text(), "You won!");
    // The addresses are compared, not the texts: a second request for a key must give back the
    // element made by the first.
    EXPECT_EQ(&captions.Caption("WIN_TITLE"), &title);
    EXPECT_EQ(elements.Find("caption/WIN_TITLE"), &title);
    // The table has no such key and nobody asked for it, so no element stands under its path.
    EXPECT_EQ(elements.Find("caption/LOSE_TITLE"), nullptr);
    EXPECT_EQ(elements.Find("font/regular")->font(), "Noto Sans");

    // Drops the changes noted during the setup, so that the count below covers the language switch
    // alone.
    elements.TakeDirty();
    languages.SetLanguage("KO");
    EXPECT_EQ(title.text(), "승리!");
    EXPECT_EQ(elements.Find("font/regular")->font(), languages.fontKo);
    EXPECT_EQ(elements.Find("font/bold")->font(), "Korean Bold");
    // The three are the caption, whose text changed, and the regular and bold font elements.
    EXPECT_EQ(elements.TakeDirty().size(), 3u);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Captions, AKeyWithoutATextShowsItselfAndIsLoggedOnce) {
    MemoryLog log;
    MemoryPreferences prefs;
    TableLocalisation localisation("key\tEN\n", "en", log);
    ui::ElementRegistry elements;
    LanguageManager languages(prefs, localisation, elements);
    Captions captions(languages, localisation, elements);

    EXPECT_EQ(captions.Caption("NO_SUCH_KEY").text(), "NO_SUCH_KEY");
    // Setting the language after the miss must not bring a second warning for the same key.
    languages.SetLanguage("EN");
    // An empty key shows an empty text and adds no warning, as the single log line below proves.
    EXPECT_EQ(captions.Caption("").text(), "");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"warning: No text for \"NO_SUCH_KEY\""}));
}

}  // namespace
}  // namespace sapper
