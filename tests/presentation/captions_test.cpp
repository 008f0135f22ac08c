// Captions: the element of a key carries its text, is made once, and is rewritten on refresh.
#include "presentation/captions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "presentation/localisation.h"

namespace sapper {
namespace {

TEST(Captions, AKeysElementShowsItsTextAndARefreshRewritesIt) {
    MemoryLog log;
    const Localisation localisation(log);
    ui::ElementRegistry elements;
    Captions captions(localisation, elements);

    const ui::Element& title = captions.Caption("WIN_TITLE");
    EXPECT_EQ(title.path(), "caption/WIN_TITLE");
    EXPECT_EQ(title.text(), "You won!");
    EXPECT_EQ(&captions.Caption("WIN_TITLE"), &title);
    EXPECT_EQ(elements.Find("caption/WIN_TITLE"), &title);
    EXPECT_EQ(elements.Find("caption/LOSE_TITLE"), nullptr);

    elements.Find("caption/WIN_TITLE")->SetText("stale");
    elements.TakeDirty();
    captions.Refresh();
    EXPECT_EQ(title.text(), "You won!");
    EXPECT_EQ(elements.TakeDirty().size(), 1u);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Captions, AKeyWithoutATextShowsItselfAndIsLoggedOnce) {
    MemoryLog log;
    const Localisation localisation(log);
    ui::ElementRegistry elements;
    Captions captions(localisation, elements);

    EXPECT_EQ(captions.Caption("NO_SUCH_KEY").text(), "NO_SUCH_KEY");
    captions.Refresh();
    EXPECT_EQ(captions.Caption("").text(), "");
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"warning: No English text for \"NO_SUCH_KEY\""}));
}

}  // namespace
}  // namespace sapper
