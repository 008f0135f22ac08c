// The recipe of every sound of the game, by the name the game plays it under.
#pragma once

#include <optional>
#include <string_view>

#include "synth.h"

namespace synth {

// A finished effect clip, or nothing for a name without a recipe.
std::optional<Clip> MakeEffect(std::string_view name);
// A finished music loop, or nothing for a name without a recipe.
std::optional<Clip> MakeMusic(std::string_view name);

}  // namespace synth
