// The game's localisation table (assets/i18n/strings.tsv), compiled into the program.
#pragma once

#include <string_view>

namespace sapper {

std::string_view StringsTable();

}  // namespace sapper
