// Splitting one line of a script into its words: spaces separate, double quotes group.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sapper::cli {

struct ScriptLine {
    // Empty for a blank line or a comment.
    std::vector<std::string> words;
    // Set when the line cannot be read; words is then empty.
    std::string error;
};

// Words are separated by spaces or tabs. A double-quoted part may hold spaces and joins the
// text around it ("a"b is ab); inside quotes \" and \\ stand for " and \. A line whose first
// word starts with # is a comment. A trailing carriage return is ignored.
ScriptLine TokeniseLine(std::string_view line);

}  // namespace sapper::cli
