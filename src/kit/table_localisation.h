// The localisation service over one UTF-8 table: a header line "key EN RU ...", then one line per
// key with its text in each language, separated by tabs.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/localisation.h"

namespace sapper {

class Log;

class TableLocalisation : public Localisation {
  public:
    // Starts in the table's first language. Malformed lines are logged and skipped.
    TableLocalisation(std::string_view table, std::string deviceLanguage, const Log& log);

    std::string Text(std::string_view key) const override;
    void SetLanguage(std::string_view code) override;
    std::string Language() const override { return languages_.empty() ? "" : languages_[current_]; }
    std::string DeviceLanguage() const override { return deviceLanguage_; }
    void SetDeviceLanguage(std::string tag) { deviceLanguage_ = std::move(tag); }

    const std::vector<std::string>& languages() const { return languages_; }
    // Every key in table order.
    const std::vector<std::string>& keys() const { return order_; }
    // The text of key in the language at index, or nothing when the table lacks either.
    const std::string* Find(std::string_view key, std::size_t language) const;

  private:
    void AddLine(std::string_view line, int number);

    const Log& log_;
    std::string deviceLanguage_;
    std::vector<std::string> languages_;
    std::size_t current_ = 0;
    std::map<std::string, std::vector<std::string>, std::less<>> texts_;
    std::vector<std::string> order_;
    // Keys already reported, so a label redrawn every frame logs once.
    mutable std::set<std::string, std::less<>> missing_;
};

}  // namespace sapper
