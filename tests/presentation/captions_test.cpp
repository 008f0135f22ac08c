// Captions: an element per localisation key carrying the key's text, rewritten on refresh.
#include "presentation/captions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "presentation/localisation.h"

namespace sapper {
namespace {

TEST(Captions, EveryKeyHasAnElementShowingItsTextAndARefreshRewritesIt) {
    MemoryLog log;
    const Localisation localisation(log);
    ui::ElementRegistry elements;
    Captions captions(localisation, elements);

    for (const std::string_view key : localisation.Keys()) {
        const ui::Element* caption = elements.Find("caption/" + std::string(key));
        ASSERT_NE(caption, nullptr) << key;
        EXPECT_EQ(caption->text(), localisation.Text(key));
    }
    ui::Element& title = *elements.Find("caption/WIN_TITLE");
    EXPECT_EQ(title.text(), "You won!");
    title.SetText("stale");
    elements.TakeDirty();

    captions.Refresh();
    EXPECT_EQ(title.text(), "You won!");
    ASSERT_EQ(elements.TakeDirty().size(), 1u);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace sapper
