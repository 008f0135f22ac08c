// The script tokeniser: words, quotes, comments and lines it cannot read.
#include "cli/script_reader.h"

#include <gtest/gtest.h>

namespace sapper::cli {
namespace {

using Words = std::vector<std::string>;

// Spaces and tabs separate words, while quotes only group: a"b c"d is the single word "ab cd", and
// an empty pair gives an empty word. A backslash escapes a quote or another backslash, and before
// an n it stays as written. A # starts a comment only as the first character after any indent.
TEST(TokeniseLine, SplitsWordsAndGroupsQuotedText) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"wait 1.5", {"wait", "1.5"}},
        {"  invoke\tGameUI.NewStandardGame   easy  ", {"invoke", "GameUI.NewStandardGame", "easy"}},
        {R"(pref set name string "two words")", {"pref", "set", "name", "string", "two words"}},
        {R"(expect pref key "")", {"expect", "pref", "key", ""}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"("say \"hi\" \\ \n")", {R"(say "hi" \ \n)"}},
        {"print board\r", {"print", "board"}},
        {"invoke A #notacomment", {"invoke", "A", "#notacomment"}},
        {"", {}},
        {"   ", {}},
        {"# a comment", {}},
        {"  #indented comment", {}},
    };
    for (const auto& c : cases) {
        const ScriptLine line = TokeniseLine(c.line);
        EXPECT_EQ(line.words, c.words) << c.line;
        EXPECT_EQ(line.error, "") << c.line;
    }
}

// The column is that of the opening quote, counted from 1: eighteen characters come before it. In
// the second text the last quote is escaped, so it does not close the first.
TEST(TokeniseLine, UnclosedQuoteIsAnErrorNamingItsColumn) {
    for (const char* text : {R"(pref set k string "open)", R"(pref set k string "a\")"}) {
        const ScriptLine line = TokeniseLine(text);
        EXPECT_TRUE(line.words.empty()) << text;
        EXPECT_EQ(line.error, "unclosed quote at column 19") << text;
    }
}

}  // namespace
}  // namespace sapper::cli
