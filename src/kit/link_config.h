// Where the game's links lead (assets/config/links.json), compiled into the program.
#pragma once

#include <string_view>

#include "platform/links.h"

namespace sapper {

// The configuration file's text as the build read it.
std::string_view LinkConfigText();
// Its addresses; one that is missing or not a string reads as empty, so it opens nothing.
LinkAddresses ReadLinkAddresses(std::string_view json);
inline LinkAddresses LinkConfig() {
    return ReadLinkAddresses(LinkConfigText());
}

}  // namespace sapper
