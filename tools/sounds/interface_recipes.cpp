// The interface's effects: quiet clicks for buttons, swishes for pages and panels, rattles and
// risers for the reward animations.
#include <cstdint>

#include "instruments.h"

namespace synth {

namespace {

// Describes each interface effect as a few short layers, either Note literals or the helpers
// Sweep, Swish, Chime and Tick, handed to Mix with a level for the whole or added one by one to a
// Clip that goes to Finished. InterfaceRecipes ties names to these functions, and a clip is
// rendered only when its entry is called. Note times are in seconds and Note frequencies in hertz.
// Noise seeds are fixed numbers, so a recipe asks for the same noise on each run.
Clip Button(double tone, double peak, Wave wave, double decay) {
    // Five decay times let the tone fall to about e^-5, under one percent, before the note ends.
    // ButtonDown's decay of 0.012 gives a length of 0.06 s.
    return Mix(peak, {
                         {.length = decay * 5,
                          .freq = tone,
                          .wave = wave,
                          .gain = 1.0,
                          .attack = 0.001,
                          .decay = decay},
                         Tick(0, tone * 3, 0.35, 51),
                     });
}

Clip ButtonUp() {
    return Mix(0.4, {
                        Sweep(0, 880, 1100, 0.02, 0.022, 1.0),
                        Tick(0, 3000, 0.3, 52),
                    });
}

// Falls a fourth, from A5 to E5. The second note enters at 0.07 while the first still has 0.18 s
// to run, so they overlap instead of leaving a gap.
Clip DialogCancel() {
    return Mix(0.4, {
                        {.length = 0.25,
                         .freq = Hz(A5),
                         .wave = Wave::Triangle,
                         .gain = 1.0,
                         .attack = 0.003,
                         .decay = 0.05},
                        {.at = 0.07,
                         .length = 0.3,
                         .freq = Hz(E5),
                         .wave = Wave::Triangle,
                         .gain = 1.0,
                         .attack = 0.003,
                         .decay = 0.07},
                    });
}

Clip Highlight() {
    return Mix(0.4, {
                        Sweep(0, 700, 1500, 0.09, 0.06, 0.8),
                        Chime(0.06, E7, 0.07, 0.5),
                    });
}

// Two blips, 700 Hz at 0 and 1050 Hz at 0.045, a fifth higher. The low pass takes the edge off the
// square wave's upper harmonics.
Clip MenuToggle() {
    Clip c;
    for (int i = 0; i < 2; ++i) {
        Add(c, {.at = 0.045 * i,
                .length = 0.06,
                .freq = 700.0 * (1 + 0.5 * i),
                .wave = Wave::Square,
                .gain = 1.0,
                .attack = 0.001,
                .decay = 0.01,
                .pass = Pass::Low,
                .cutoff = 3000});
    }
    return Finished(c, 0.35);
}

// The caller sets the direction: forward runs 500 to 3500 and back runs 3500 to 500, with all else
// equal so the two are heard as a pair.
Clip MenuSwipe(double from, double to) {
    return Mix(0.4, {
                        Swish(0, 0.3, from, to, 0.08, 0.07, 1.0, 61, 2.0),
                    });
}

Clip ButtonPop() {
    return Mix(0.45, {
                         Sweep(0, 250, 700, 0.06, 0.045, 1.0),
                         Sweep(0.045, 400, 900, 0.05, 0.035, 0.6),
                     });
}

Clip SpinWheelClick() {
    return Mix(0.35,
               {
                   Tick(0, 4000, 1.0, 71),
                   {.length = 0.04, .freq = 1800, .gain = 0.5, .attack = 0.0005, .decay = 0.008},
               });
}

// Even rattles are louder and carry a low knock, odd ones are lighter. Five rattles at 0.045 and
// seven at 0.03 both start their last at 0.18 s, so the second shake is denser, not longer.
Clip BoxShake(int rattles, double spacing, double centre, std::uint32_t seed) {
    Clip c;
    for (int i = 0; i < rattles; ++i) {
        // Adding i to the seed gives each rattle its own noise; one shared seed would repeat the
        // same burst.
        Add(c,
            Swish(spacing * i, 0.08, centre, 0.0, 0.002, 0.018, i % 2 ? 0.7 : 1.0, seed + i, 1.0));
        if (i % 2 == 0) Add(c, Sweep(spacing * i, 180, 130, 0.03, 0.025, 0.5));
    }
    return Finished(c, 0.5);
}

// The level climbs for 1.15 s while the saw rises three octaves, reaching 880 Hz at 1.2. Glide
// moves by equal ratios, so halfway, at 0.6 s, the pitch is about 311 Hz. Both filters open over
// the full 1.3 s, since a cutoff glides for the note's whole length.
Clip Riser() {
    return Mix(0.5, {
                        {.length = 1.3,
                         .freq = 110,
                         .freqEnd = 880,
                         .glide = 1.2,
                         .wave = Wave::Saw,
                         .gain = 0.7,
                         .attack = 1.15,
                         .decay = 0.05,
                         .detune = 12,
                         .pass = Pass::Low,
                         .cutoff = 400,
                         .cutoffEnd = 5000},
                        {.length = 1.3,
                         .wave = Wave::Noise,
                         .gain = 0.08,
                         .attack = 1.15,
                         .decay = 0.05,
                         .pass = Pass::Band,
                         .cutoff = 600,
                         .cutoffEnd = 5000,
                         .q = 1.0,
                         .seed = 81},
                    });
}

// The tone triples from 200 to 600 Hz in 0.45 s, then stays there while it fades.
Clip SpinWheelStart() {
    return Mix(0.5, {
                        Swish(0, 0.6, 300, 2200, 0.15, 0.15, 1.0, 91, 1.5),
                        {.length = 0.6,
                         .freq = 200,
                         .freqEnd = 600,
                         .glide = 0.45,
                         .wave = Wave::Triangle,
                         .gain = 0.5,
                         .attack = 0.1,
                         .decay = 0.15},
                    });
}

Clip SpinWheelEnd() {
    return Mix(0.55, {
                         Chime(0, C6, 0.15, 1.0),
                         Chime(0.12, G6, 0.22, 1.0),
                     });
}

Clip TileFlip() {
    return Mix(0.35, {
                         Swish(0, 0.05, 4000, 2500, 0.002, 0.008, 1.0, 101, 1.5),
                         Swish(0.03, 0.06, 1800, 0.0, 0.001, 0.014, 0.8, 102, 1.5),
                         Sweep(0.03, 1200, 900, 0.03, 0.02, 0.3),
                     });
}

// The second swish starts at 0.3 from 1900, the value the first one heads for, and goes back down
// to 350, so the two join into one pass.
Clip SmokeWhoosh() {
    return Mix(0.45, {
                         Swish(0, 0.45, 300, 1900, 0.22, 0.08, 1.0, 111, 0.9),
                         Swish(0.3, 0.5, 1900, 350, 0.02, 0.14, 0.9, 112, 0.9),
                     });
}

// The swish runs at twice the tone's frequencies, so it follows the same direction: 300 to 800
// gives 600 to 1600. The tone arrives after 0.15 s and holds its last pitch for the remaining 0.1.
Clip Zoom(double from, double to) {
    return Mix(0.4, {
                        {.length = 0.25,
                         .freq = from,
                         .freqEnd = to,
                         .glide = 0.15,
                         .gain = 1.0,
                         .attack = 0.02,
                         .decay = 0.06},
                        Swish(0, 0.25, from * 2, to * 2, 0.03, 0.06, 0.4, 151, 1.0),
                    });
}

// Both layers climb a fifth in the same 0.06 s, the triangle an octave above, so they stay an
// octave apart on the way.
Clip DialogShow() {
    return Mix(0.4, {
                        Sweep(0, Hz(G4), Hz(D5), 0.06, 0.05, 1.0),
                        {.length = 0.25,
                         .freq = Hz(G5),
                         .freqEnd = Hz(D6),
                         .glide = 0.06,
                         .wave = Wave::Triangle,
                         .gain = 0.3,
                         .attack = 0.003,
                         .decay = 0.05},
                    });
}

}  // namespace

// MakeEffect asks this book after PlayRecipes, so a name present in both would get the play
// version.
const RecipeBook& InterfaceRecipes() {
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid. The lambdas fix the arguments of the shared recipes, as entries are called with none.
    static const RecipeBook recipes{
        {"ButtonDown", [] { return Button(520, 0.35, Wave::Triangle, 0.012); }},
        {"ButtonUp", ButtonUp},
        {"ButtonDownLite", [] { return Button(1400, 0.22, Wave::Sine, 0.008); }},
        {"ButtonUpLite", [] { return Button(1760, 0.25, Wave::Sine, 0.012); }},
        {"DialogCancel", DialogCancel},
        {"Highlight", Highlight},
        {"MenuToggleSFX", MenuToggle},
        {"MenuSwipeSFX", [] { return MenuSwipe(500, 3500); }},
        {"MenuSwipeBackSFX", [] { return MenuSwipe(3500, 500); }},
        {"ButtonPopSFX", ButtonPop},
        {"SpinWheelClick", SpinWheelClick},
        {"BoxShake1", [] { return BoxShake(5, 0.045, 1200, 181); }},
        {"BoxShake2", [] { return BoxShake(7, 0.03, 2500, 191); }},
        {"Riser", Riser},
        {"SpinWheelStart", SpinWheelStart},
        {"SpinWheelEnd", SpinWheelEnd},
        {"TileFlip", TileFlip},
        {"SmokeWhoosh", SmokeWhoosh},
        {"ZoomIn", [] { return Zoom(300, 800); }},
        {"ZoomOut", [] { return Zoom(800, 300); }},
        {"DialogShow", DialogShow},
    };
    return recipes;
}

}  // namespace synth
