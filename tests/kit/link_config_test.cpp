// The link addresses: the build's configuration names all three, and a file that lacks one or
// does not read leaves it empty rather than stopping the game.
#include "kit/link_config.h"

#include <gtest/gtest.h>

namespace sapper {
namespace {

TEST(LinkConfig, TheBuildsFileNamesAMailboxAndTwoWebPages) {
    const LinkAddresses links = LinkConfig();
    EXPECT_NE(links.supportMail.find('@'), std::string::npos) << links.supportMail;
    EXPECT_TRUE(links.privacyPage.starts_with("https://")) << links.privacyPage;
    EXPECT_TRUE(links.termsPage.starts_with("https://")) << links.termsPage;
    EXPECT_NE(links.privacyPage, links.termsPage);
}

TEST(LinkConfig, AnAddressMissingOrOfAnotherTypeReadsEmpty) {
    const LinkAddresses partial =
        ReadLinkAddresses(R"({"supportMail": "a@b.example", "termsPage": 7})");
    EXPECT_EQ(partial.supportMail, "a@b.example");
    EXPECT_EQ(partial.privacyPage, "");
    EXPECT_EQ(partial.termsPage, "");
    for (const char* broken : {"", "{", "[1, 2]", "\"text\""}) {
        const LinkAddresses none = ReadLinkAddresses(broken);
        EXPECT_EQ(none.supportMail + none.privacyPage + none.termsPage, "") << broken;
    }
}

}  // namespace
}  // namespace sapper
