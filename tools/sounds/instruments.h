// The pieces the effects are built from: the instruments, the notes of the game's key, and the
// book of recipes by name.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "synth.h"

namespace synth {

// Notes of the game's key, C major, by MIDI number.
inline constexpr double E4 = 64, G4 = 67, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81, C6 = 84,
                        D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96, E7 = 100;

using RecipeBook = std::map<std::string, std::function<Clip()>, std::less<>>;

// A soft electric-piano chime: a bright attack that mellows. High notes get less modulation,
// so their sidebands stay below the piercing range.
Note Chime(double at, double midi, double decay, double gain);
// A metallic bell with inharmonic partials.
Note Bell(double at, double freq, double decay, double gain);
// A sine whose pitch falls or rises: thumps, pops and blips.
Note Sweep(double at, double from, double to, double glide, double decay, double gain);
// Band-passed noise, its centre moving from `from` to `to`.
Note Swish(double at, double length, double from, double to, double attack, double decay,
           double gain, std::uint32_t seed, double q = 1.2);
// A very short tick of band-passed noise.
Note Tick(double at, double centre, double gain, std::uint32_t seed);
// The clip finished at the peak.
Clip Finished(Clip clip, double peak);
// The notes layered and finished at the peak.
Clip Mix(double peak, std::initializer_list<Note> notes);
// Two detuned saws under a filter that opens with the note, like a small brass section.
Note Brass(double at, double midi, double length, double gain);

// The recipes of the interface's effects and of play's.
const RecipeBook& InterfaceRecipes();
const RecipeBook& PlayRecipes();

}  // namespace synth
