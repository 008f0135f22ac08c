// The signal kit the game's sounds are made from: notes of oscillators, noise and FM under an
// envelope, optionally through a filter sweep, mixed onto a clip; plus echo, saturation,
// plucked strings and the finishing of a clip.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

using Clip = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Pass { None, Low, High, Band };

// A frequency in hertz from a MIDI note number (69 = A4 = 440 Hz).
double Hz(double midi);

struct Note {
    double at = 0.0;      // seconds into the clip
    double length = 0.2;  // seconds until it is silent
    double freq = 440.0;
    double freqEnd = 0.0;  // glides there exponentially over `glide` seconds when set
    double glide = 0.0;
    Wave wave = Wave::Sine;
    double gain = 1.0;
    double attack = 0.003;  // linear rise, seconds
    double decay = 0.1;     // exponential fall's time constant after the attack, seconds
    double hold = 0.0;      // full level between attack and decay, seconds
    double detune = 0.0;    // a second oscillator this many cents above, mixed in equally
    // Phase modulation by a sine at freq * fmRatio, its depth fading with fmDecay.
    double fmRatio = 0.0;
    double fmIndex = 0.0;
    double fmDecay = 1.0;
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    // The note's own filter, its cutoff gliding exponentially from cutoff to cutoffEnd.
    Pass pass = Pass::None;
    double cutoff = 1000.0;
    double cutoffEnd = 0.0;
    double q = 0.707;
    std::uint32_t seed = 1;  // of the noise
};

// Grows the clip as needed and adds the note.
void Add(Clip& clip, const Note& note);
// A plucked string (a delay line with an averaging filter) added at `at` seconds.
void Pluck(Clip& clip, double at, double freq, double length, double gain, double damping,
           std::uint32_t seed);
// Feedback echo over the whole clip, which grows by its tail.
void Echo(Clip& clip, double delay, double feedback, double mix, double tail);
// Soft clipping, for a rough edge.
void Saturate(Clip& clip, double drive);
// A fixed filter over the whole clip.
void Filter(Clip& clip, Pass pass, double cutoff, double q = 0.707);
// Scales to the peak; a clip that does not loop also loses any offset and fades its last
// milliseconds out.
void Finish(Clip& clip, double peak, bool loops = false);
// Folds everything after `length` seconds back onto the start, so the clip loops seamlessly.
void FoldLoop(Clip& clip, double length);

}  // namespace synth
