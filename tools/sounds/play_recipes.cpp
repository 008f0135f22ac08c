// The effects of play and its rewards, each with its own shape so a reveal, a flag and a mine
// are told apart by ear: a light tock, a cloth snap with a thud, a dark blast; chimes and bells
// for what the player earns.
#include <cstdint>
#include <optional>
#include <vector>

#include "instruments.h"
#include "recipes.h"

namespace synth {

namespace {

// Builds the effects of play and rewards by layering notes and helper instruments, then sends the
// sum to Mix or Finished with its level. Recipes that need loops or treatment of the whole sound
// gather layers in a Clip first, and run Echo, Saturate or Filter after the last layer so these
// act on the sum. PlayRecipes maps names to the functions, and MakeEffect searches it and then
// InterfaceRecipes, rendering the match on demand.
Clip TileReveal() {
    // Factor 0.9 ends the sweep almost two semitones below G5, so the drop is heard as a knock and
    // not as a sung interval.
    return Mix(0.5, {
                        Sweep(0, Hz(C6), Hz(G5) * 0.9, 0.04, 0.028, 1.0),
                        {.length = 0.06,
                         .freq = Hz(C7),
                         .wave = Wave::Triangle,
                         .gain = 0.25,
                         .attack = 0.001,
                         .decay = 0.012},
                        Tick(0, 3200, 0.4, 11),
                    });
}

Clip FlagDown() {
    Clip c;
    // The cloth snapping open, then the pole planted.
    Add(c, Swish(0, 0.12, 700, 3500, 0.012, 0.035, 1.0, 21, 1.5));
    // This and the tone below both start at 0.035 so they land as one strike, just after the swish
    // begins.
    Add(c, Sweep(0.035, 240, 120, 0.06, 0.05, 0.9));
    Add(c, {.at = 0.035,
            .length = 0.3,
            .freq = Hz(G4),
            .wave = Wave::Triangle,
            .gain = 0.35,
            .attack = 0.002,
            .decay = 0.06});
    return Finished(c, 0.6);
}

// Two swishes 0.055 apart, the first heading down and the second up, suggest a movement away and
// back.
Clip FlagShuffle() {
    return Mix(0.45, {
                         Swish(0, 0.08, 1800, 1200, 0.006, 0.02, 1.0, 31, 1.5),
                         Swish(0.055, 0.09, 1400, 2200, 0.006, 0.025, 0.8, 32, 1.5),
                         Sweep(0.05, Hz(E5), Hz(C5), 0.05, 0.04, 0.3),
                     });
}

Clip DingPop() {
    return Mix(0.5, {
                        Sweep(0, 500, 1200, 0.02, 0.01, 0.5),
                        Chime(0.01, G6, 0.12, 1.0),
                    });
}

// The main noise glides from 5000 to 120 Hz over 1.6 s, by equal ratios, so it is already near 775
// Hz at 0.8 s. The two noise layers have different seeds, which keeps the crackle from being a
// filtered copy of the blast.
Clip Bomb() {
    Clip c;
    // A blast of noise closing down, a falling boom under it and crackle on top, driven hard.
    Add(c, {.length = 1.6,
            .wave = Wave::Noise,
            .gain = 1.0,
            .attack = 0.002,
            .decay = 0.32,
            .pass = Pass::Low,
            .cutoff = 5000,
            .cutoffEnd = 120,
            .q = 0.9,
            .seed = 41});
    Add(c, Sweep(0, 95, 32, 0.7, 0.35, 1.2));
    Add(c, {.length = 0.4,
            .wave = Wave::Noise,
            .gain = 0.35,
            .attack = 0.001,
            .decay = 0.05,
            .pass = Pass::High,
            .cutoff = 2500,
            .seed = 42});
    // The layers can sum to well over 1, and tanh squeezes them: at a drive of 2.5 no sample
    // leaves above about 1.014, while 0.2 rises to about 0.47.
    Saturate(c, 2.5);
    // Must follow Saturate, as it dulls the new harmonics the distortion creates.
    Filter(c, Pass::Low, 7000);
    return Finished(c, 0.9);
}

Clip Hint() {
    Clip c;
    // A rising E major chord: G6 + 1 is G sharp and 95 is a B.
    const double notes[] = {E6, G6 + 1, 95, E7};
    for (int i = 0; i < 4; ++i) Add(c, Chime(0.06 * i, notes[i], 0.09, 0.8 - 0.1 * i));
    // Notes are 0.06 apart and the echo 0.11, so first repeats fall between the notes, not on
    // them.
    Echo(c, 0.11, 0.35, 0.4, 0.5);
    return Finished(c, 0.5);
}

Clip CoinCount() {
    return Mix(0.35, {
                         Bell(0, Hz(D6) * 2, 0.03, 1.0),
                     });
}

// A music-box arpeggio ending on a held chord.
Clip Jingle(const std::vector<double>& run, double step, double peak, bool sparkle) {
    Clip c;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const bool last = i + 1 == run.size();
        // The final note rings longer, 0.35 against 0.12, and its triangle an octave below is
        // stretched to match.
        Add(c, Chime(step * i, run[i], last ? 0.35 : 0.12, 1.0));
        Add(c, {.at = step * i,
                .length = last ? 1.0 : 0.3,
                .freq = Hz(run[i] - 12),
                .wave = Wave::Triangle,
                .gain = 0.35,
                .attack = 0.004,
                .decay = last ? 0.3 : 0.08});
    }
    // Start of the last run note, where the closing chord joins it: four notes at 0.1 give 0.3 s.
    const double end = step * static_cast<double>(run.size() - 1);
    for (double note : {C5, E5, G5}) {
        Add(c, {.at = end,
                .length = 1.0,
                .freq = Hz(note),
                .wave = Wave::Triangle,
                .gain = 0.25,
                .attack = 0.01,
                .decay = 0.35});
    }
    if (sparkle) {
        for (int i = 0; i < 6; ++i)
            Add(c, Chime(end + 0.05 + 0.06 * i, i % 2 ? E7 : C7, 0.06, 0.4));
    }
    // Echo lengthens the clip and changes its level, so it comes after the layers and before
    // Finished.
    Echo(c, 0.15, 0.25, 0.3, 0.4);
    return Finished(c, peak);
}

// Three repeated G4s 0.1 apart lead to C5 at 0.3, with a quieter E4 under it.
Clip Fanfare1() {
    return Mix(0.6, {
                        Brass(0, G4, 0.1, 0.8),
                        Brass(0.1, G4, 0.1, 0.8),
                        Brass(0.2, G4, 0.1, 0.8),
                        Brass(0.3, C5, 0.7, 1.0),
                        Brass(0.3, E4, 0.7, 0.5),
                    });
}

Clip Fanfare2() {
    Clip c;
    for (double note : {C5, E5, G5, C6}) Add(c, Brass(0, note, 1.0, 0.5));
    Add(c, Chime(0.05, G6, 0.2, 0.6));
    Add(c, Chime(0.2, C7, 0.3, 0.6));
    return Finished(c, 0.6);
}

Clip MedalAward() {
    Clip c;
    Add(c, Bell(0, Hz(C5), 0.45, 1.0));
    // A factor of 1.2 puts this bell near a minor third above C6, off the plain octave, for a
    // metallic colour.
    Add(c, Bell(0, Hz(C6) * 1.2, 0.3, 0.4));
    for (int i = 0; i < 5; ++i) Add(c, Chime(0.15 + 0.07 * i, i % 2 ? C7 : E7, 0.05, 0.3));
    return Finished(c, 0.6);
}

Clip CalendarTick() {
    return Mix(0.4, {
                        Sweep(0, 1650, 1400, 0.015, 0.012, 1.0),
                        Tick(0, 2600, 0.5, 121),
                    });
}

Clip Revive() {
    Clip c;
    Add(c, Sweep(0, 85, 55, 0.08, 0.07, 1.0));
    Add(c, Sweep(0.17, 85, 55, 0.08, 0.07, 0.8));
    const double rise[] = {G4, C5, E5, G5, C6};
    for (int i = 0; i < 5; ++i) Add(c, Chime(0.35 + 0.07 * i, rise[i], i == 4 ? 0.3 : 0.1, 0.7));
    Echo(c, 0.12, 0.3, 0.3, 0.3);
    return Finished(c, 0.6);
}

// The noise shimmer starts with the C6 and E6 chord at 0.12, and its slower attack keeps it from
// sounding like a click.
Clip RewardedItem() {
    return Mix(0.6, {
                        Chime(0, G5, 0.1, 1.0),
                        Chime(0.12, C6, 0.35, 1.0),
                        Chime(0.12, E6, 0.3, 0.5),
                        {.at = 0.12,
                         .length = 0.5,
                         .wave = Wave::Noise,
                         .gain = 0.08,
                         .attack = 0.05,
                         .decay = 0.12,
                         .pass = Pass::Band,
                         .cutoff = 8000,
                         .q = 1.0,
                         .seed = 131},
                    });
}

// Two noise strokes and then the bells are spaced evenly at 0, 0.06 and 0.12, which gives the
// sound its rhythm.
Clip ChaChing() {
    return Mix(0.6, {
                        Swish(0, 0.06, 3000, 0.0, 0.001, 0.012, 1.0, 141, 1.2),
                        Swish(0.06, 0.06, 3200, 0.0, 0.001, 0.012, 0.8, 142, 1.2),
                        Bell(0.12, Hz(E7), 0.15, 0.9),
                        Bell(0.12, Hz(G6 + 12), 0.12, 0.6),
                    });
}

// Attack and hold end at 0.25 but the glide runs to 0.35, so the whistle still rises as it starts
// to fade. The vibrato bends it up to 20 cents, about 1.2 percent, each way.
Clip Bullseye() {
    return Mix(0.35, {
                         {.length = 0.45,
                          .freq = 1100,
                          .freqEnd = 2400,
                          .glide = 0.35,
                          .gain = 1.0,
                          .attack = 0.05,
                          .decay = 0.1,
                          .hold = 0.2,
                          .vibratoHz = 9,
                          .vibratoCents = 20},
                         Swish(0, 0.45, 600, 3000, 0.1, 0.1, 0.4, 161, 1.0),
                     });
}

Clip BullseyeHit() {
    return Mix(0.65, {
                         Sweep(0, 170, 60, 0.07, 0.07, 1.0),
                         {.length = 0.15,
                          .wave = Wave::Noise,
                          .gain = 0.5,
                          .attack = 0.001,
                          .decay = 0.025,
                          .pass = Pass::Low,
                          .cutoff = 1500,
                          .seed = 171},
                         Tick(0, 900, 0.6, 172),
                         Chime(0.05, C7, 0.12, 0.35),
                     });
}

// A pop of noise and a spray of pentatonic sparkles; the weekly one bigger, with a boom.
Clip BonusExplode(int sparkles, double spread, bool boom, std::uint32_t seed) {
    Clip c;
    Add(c, Swish(0, 0.3, 1500, 600, 0.002, 0.07, 1.0, seed, 0.8));
    if (boom) {
        Add(c, Sweep(0, 120, 50, 0.2, 0.16, 1.0));
        Add(c, {.length = 0.8,
                .wave = Wave::Noise,
                .gain = 0.6,
                .attack = 0.002,
                .decay = 0.18,
                .pass = Pass::Low,
                .cutoff = 2500,
                .cutoffEnd = 200,
                .seed = seed + 1});
    }
    const double scale[] = {C6, D6, E6, G6, A6, C7, E7};
    // The sparkle notes come from a generator started at the seed, so they look random yet repeat
    // for the same seed.
    std::uint32_t pick = seed;
    for (int i = 0; i < sparkles; ++i) {
        pick = pick * 1664525u + 1013904223u;
        // Since spread is a double, the division keeps its fraction. The daily six over 0.4 s
        // start from 0.04 to about 0.37.
        const double at = 0.04 + spread * i / sparkles;
        // Picks from the upper 16 bits, as the low bits of such a generator repeat quickly. Each
        // third sparkle goes up an octave.
        Add(c, Chime(at, scale[(pick >> 16) % 7] + (i % 3 == 2 ? 12 : 0), 0.07, 0.5));
    }
    return Finished(c, boom ? 0.7 : 0.6);
}

Clip Trophy() {
    Clip c;
    const double run[] = {C5, G5, C6, E6, G6};
    for (int i = 0; i < 5; ++i) Add(c, Chime(0.08 * i, run[i], i == 4 ? 0.4 : 0.12, 0.9));
    // The brass enters at 0.32, the start of the fifth run note (4 times 0.08), so chord and top
    // note land together.
    for (double note : {C5, E5, G5, C6}) Add(c, Brass(0.32, note, 1.2, 0.35));
    for (int i = 0; i < 8; ++i) Add(c, Chime(0.4 + 0.06 * i, i % 2 ? G6 + 12 : E7, 0.05, 0.25));
    Echo(c, 0.16, 0.3, 0.3, 0.5);
    return Finished(c, 0.7);
}

}  // namespace

// Entries take no arguments, so shared recipes such as Jingle and BonusExplode are wrapped in
// lambdas that supply them.
const RecipeBook& PlayRecipes() {
    static const RecipeBook recipes{
        {"TileRevealSFX", TileReveal},
        {"FlagDown", FlagDown},
        {"FlagShuffle", FlagShuffle},
        {"DingPop", DingPop},
        {"BombSFX", Bomb},
        {"HintSFX", Hint},
        {"CoinCount", CoinCount},
        {"WinSFX",
         [] {
             return Jingle({C5, E5, G5, C6}, 0.1, 0.65, false);
         }},
        {"RecordSFX",
         [] {
             return Jingle({C5, E5, G5, C6, E6, G6}, 0.075, 0.7, true);
         }},
        {"Fanfare1", Fanfare1},
        {"Fanfare2", Fanfare2},
        {"MedalAward", MedalAward},
        {"CalendarTick", CalendarTick},
        {"Revive", Revive},
        {"RewardedItem", RewardedItem},
        {"ChaChing", ChaChing},
        {"Bullseye", Bullseye},
        {"BullseyeHit", BullseyeHit},
        {"DailyBonusExplode", [] { return BonusExplode(6, 0.4, false, 201); }},
        {"WeeklyBonusExplode", [] { return BonusExplode(11, 0.7, true, 211); }},
        {"TrophySFX", Trophy},
    };
    return recipes;
}

std::optional<Clip> MakeEffect(std::string_view name) {
    // Pointers are used because an initializer list cannot hold references. The first book with
    // the name wins.
    for (const RecipeBook* book : {&PlayRecipes(), &InterfaceRecipes()}) {
        const auto it = book->find(name);
        // Renders anew on each call; nothing is cached.
        if (it != book->end()) return it->second();
    }
    return std::nullopt;
}

}  // namespace synth
