// Captions by key: known keys read in English, an unknown key reads as itself and is logged once.
#include "presentation/localisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"

namespace sapper {
namespace {

TEST(Localisation, KnownKeysReadTheirCaption) {
    MemoryLog log;
    const Localisation localisation(log);
    EXPECT_EQ(localisation.Text("COMMON_BEGINNER"), "Beginner");
    EXPECT_EQ(localisation.Text("HOME_TAPTOCONTINUE"), "Tap to continue");
    EXPECT_EQ(localisation.Text("STATS_BESTTIME3"), "New best time!");
    EXPECT_TRUE(log.lines.empty());
}

TEST(Localisation, AnUnknownKeyShowsItselfAndIsLoggedOnce) {
    MemoryLog log;
    const Localisation localisation(log);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(localisation.Text("NO_SUCH_KEY"), "NO_SUCH_KEY");
    EXPECT_EQ(localisation.Text("OTHER_KEY"), "OTHER_KEY");
    // A key that differs only in case is another key.
    EXPECT_EQ(localisation.Text("common_easy"), "common_easy");

    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "warning: No English text for \"NO_SUCH_KEY\"",
                             "warning: No English text for \"OTHER_KEY\"",
                             "warning: No English text for \"common_easy\"",
                         }));
}

TEST(Localisation, AnEmptyKeyReadsEmptyWithoutANote) {
    MemoryLog log;
    const Localisation localisation(log);
    EXPECT_EQ(localisation.Text(""), "");
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace sapper
