// The instruments: each a note shape the effects use again and again.
#include "instruments.h"

#include <algorithm>
#include <utility>

namespace synth {

// Fills in Note descriptions and layers them into clips; fields an instrument omits keep Note's
// defaults. Nothing sounds until Mix passes the notes to Add and the result to Finish. Chime
// scales its modulation down above 1000 Hz: at 2000 Hz the index is 1.3 * 0.5 = 0.65.
Note Chime(double at, double midi, double decay, double gain) {
    const double freq = Hz(midi);
    return {.at = at,
            .length = decay * 5,
            .freq = freq,
            .gain = gain,
            .attack = 0.002,
            .decay = decay,
            .fmRatio = 3.0,
            .fmIndex = 1.3 * std::min(1.0, 1000.0 / freq),
            .fmDecay = 0.06};
}

// Takes its pitch in hertz, where Chime and Brass take a MIDI number.
Note Bell(double at, double freq, double decay, double gain) {
    return {.at = at,
            .length = decay * 5,
            .freq = freq,
            .gain = gain,
            .attack = 0.001,
            .decay = decay,
            .fmRatio = 1.41,
            .fmIndex = 2.4,
            .fmDecay = decay * 0.6};
}

// The note lasts at least as long as its glide: glide 0.4 with decay 0.05 gives 0.4, not 0.25.
Note Sweep(double at, double from, double to, double glide, double decay, double gain) {
    return {.at = at,
            .length = std::max(glide, decay * 5),
            .freq = from,
            .freqEnd = to,
            .glide = glide,
            .gain = gain,
            .attack = 0.002,
            .decay = decay};
}

Note Swish(double at, double length, double from, double to, double attack, double decay,
           double gain, std::uint32_t seed, double q) {
    return {.at = at,
            .length = length,
            .wave = Wave::Noise,
            .gain = gain,
            .attack = attack,
            .decay = decay,
            .pass = Pass::Band,
            .cutoff = from,
            .cutoffEnd = to,
            .q = q,
            .seed = seed};
}

Note Tick(double at, double centre, double gain, std::uint32_t seed) {
    return Swish(at, 0.03, centre, 0.0, 0.0005, 0.004, gain, seed, 2.5);
}

// Finish works in place on the by-value parameter, so a caller's own clip is untouched unless
// moved in.
Clip Finished(Clip clip, double peak) {
    Finish(clip, peak);
    return clip;
}

// Finishing once, after the last Add, applies the peak to the sum, not to each note.
Clip Mix(double peak, std::initializer_list<Note> notes) {
    Clip clip;
    for (const Note& note : notes) Add(clip, note);
    return Finished(std::move(clip), peak);
}

// Hold and decay scale with length while the attack stays fixed: length 0.5 gives 0.15 and 0.3.
Note Brass(double at, double midi, double length, double gain) {
    return {.at = at,
            .length = length,
            .freq = Hz(midi),
            .wave = Wave::Saw,
            .gain = gain,
            .attack = 0.02,
            .decay = length * 0.6,
            .hold = length * 0.3,
            .detune = 9,
            .vibratoHz = 5.5,
            .vibratoCents = 8,
            .pass = Pass::Low,
            .cutoff = 2800,
            .cutoffEnd = 900,
            .q = 1.0};
}

}  // namespace synth
