// Reading the table and answering lookups; an empty cell falls back to the first language.
#include "kit/table_localisation.h"

#include <algorithm>

#include "platform/log.h"

namespace sapper {

namespace {

// Splits a tab-separated table into a list of languages and a map from key to texts, then answers
// lookups from that map. The first line that is not empty names the languages and so fixes how
// many cells each later line needs. A language is an index into that list, and the same index
// picks the text within a key's row, so the two must keep the same order.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        // On the last part end is npos, and the huge count that results makes substr take the
        // rest. An empty line still yields one empty part, so the result always has a front.
        parts.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A cell spells a line break "\n", a tab "\t" and a backslash "\\".
std::string Unescape(std::string_view cell) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // A lone backslash at the very end of a cell has nothing to escape and is kept as it is.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        // Both characters are consumed together, so two backslashes followed by n give one
        // backslash and the letter n, not a line break.
        const char next = cell[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return text;
}

}  // namespace

TableLocalisation::TableLocalisation(std::string_view table, std::string deviceLanguage,
                                     const Log& log)
    : log_(log), deviceLanguage_(std::move(deviceLanguage)) {
    int number = 0;
    for (std::string_view line : Split(table, '\n')) {
        // Counted before blank lines are skipped, so the number in a warning matches the line in
        // the table.
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (languages_.empty()) {
            const auto header = Split(line, '\t');
            languages_.assign(header.begin() + 1, header.end());
            continue;
        }
        AddLine(line, number);
    }
}

void TableLocalisation::AddLine(std::string_view line, int number) {
    const auto cells = Split(line, '\t');
    const std::string key(cells.front());
    // Checked before texts_[key] creates a row, so a refused line leaves nothing behind and the
    // first of two equal keys wins. With languages EN and RU a line needs exactly three cells.
    if (cells.size() != languages_.size() + 1 || key.empty() || texts_.contains(key)) {
        log_.Warn("Localisation table line " + std::to_string(number) +
                  " skipped: it needs a new key and " + std::to_string(languages_.size()) +
                  " texts");
        return;
    }
    std::vector<std::string>& texts = texts_[key];
    for (std::size_t i = 1; i < cells.size(); ++i) texts.push_back(Unescape(cells[i]));
    order_.push_back(key);
}

std::string TableLocalisation::Text(std::string_view key) const {
    if (key.empty()) return {};
    if (const std::string* text = Find(key, current_)) return *text;
    if (const std::string* text = Find(key, 0)) return *text;
    if (!missing_.contains(key)) {
        missing_.emplace(key);
        log_.Warn("No text for \"" + std::string(key) + "\"");
    }
    return std::string(key);
}

void TableLocalisation::SetLanguage(std::string_view code) {
    const auto it = std::find(languages_.begin(), languages_.end(), code);
    // An unknown code leaves the current language as it was.
    if (it == languages_.end()) {
        log_.Warn("No texts in language \"" + std::string(code) + "\"");
        return;
    }
    current_ = static_cast<std::size_t>(it - languages_.begin());
}

const std::string* TableLocalisation::Find(std::string_view key, std::size_t language) const {
    const auto it = texts_.find(key);
    if (it == texts_.end() || language >= it->second.size() || it->second[language].empty()) {
        return nullptr;
    }
    return &it->second[language];
}

}  // namespace sapper
