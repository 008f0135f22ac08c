// The script tokeniser: a pure function over one line.
#include "cli/script_reader.h"

namespace sapper::cli {

namespace {

// Splits a script line into words in one pass with a single index, which moves over blanks, plain
// characters and quoted parts in turn.
bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

ScriptLine TokeniseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ScriptLine out;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i == line.size()) break;
        // Only a # that opens the first word makes a comment; later ones are ordinary text.
        if (out.words.empty() && line[i] == '#') break;
        std::string word;
        while (i < line.size() && !IsSpace(line[i])) {
            if (line[i] != '"') {
                word.push_back(line[i++]);
                continue;
            }
            const std::size_t open = i++;
            while (i < line.size() && line[i] != '"') {
                // Any other backslash stays in the word as it is.
                if (line[i] == '\\' && i + 1 < line.size() &&
                    (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    ++i;
                }
                word.push_back(line[i++]);
            }
            if (i == line.size()) {
                // In the line a "b the quote sits at index 2, reported as column 3.
                return {{}, "unclosed quote at column " + std::to_string(open + 1)};
            }
            ++i;
        }
        out.words.push_back(std::move(word));
    }
    return out;
}

}  // namespace sapper::cli
