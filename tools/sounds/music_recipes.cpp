// The two music loops: a calm one for the menus (F major, plucked arpeggios over a soft pad) and
// a lighter-footed one for play (A minor, marimba, bass and quiet drums). Each is written as a
// list of chords, rendered with its tails and folded onto its start so it loops without a seam.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "recipes.h"

namespace synth {

namespace {

// A chord's notes by MIDI number, lowest first, and the bars it lasts.
struct Chord {
    std::vector<double> notes;
    int bars = 1;
};

struct Tune {
    double bpm = 90;
    std::vector<Chord> chords;
    double Beat() const { return 60.0 / bpm; }
    double Bar() const { return 4 * Beat(); }
    double Length() const {
        int bars = 0;
        for (const Chord& chord : chords) bars += chord.bars;
        return bars * Bar();
    }
};

// Runs `play(chord, the time it starts)` over the tune.
void EachChord(const Tune& tune, const std::function<void(const Chord&, double)>& play) {
    double at = 0;
    for (const Chord& chord : tune.chords) {
        play(chord, at);
        at += chord.bars * tune.Bar();
    }
}

void Pad(Clip& clip, const Tune& tune, double cutoff, double gain) {
    EachChord(tune, [&](const Chord& chord, double at) {
        const double length = chord.bars * tune.Bar();
        for (double note : chord.notes) {
            Add(clip, {.at = at,
                       .length = length + 1.5,
                       .freq = Hz(note),
                       .wave = Wave::Saw,
                       .gain = gain,
                       .attack = 0.9,
                       .decay = 0.7,
                       .hold = length - 0.9,
                       .detune = 11,
                       .pass = Pass::Low,
                       .cutoff = cutoff,
                       .q = 0.6});
        }
    });
}

Clip Menu() {
    const Tune tune{.bpm = 84,
                    .chords = {{{53, 57, 60, 64}, 2},    // Fmaj7
                               {{50, 53, 57, 60}, 2},    // Dm7
                               {{46, 50, 53, 57}, 2},    // Bbmaj7
                               {{48, 52, 55, 62}, 2}}};  // C add 9
    Clip clip;
    Pad(clip, tune, 900, 0.1);
    Clip arp;
    const int pattern[] = {0, 2, 1, 3, 2, 1, 3, 2};
    std::uint32_t seed = 1;
    EachChord(tune, [&](const Chord& chord, double at) {
        for (int eighth = 0; eighth < 8 * chord.bars; ++eighth) {
            const double note = chord.notes[pattern[eighth % 8]] + 24;
            Pluck(arp, at + eighth * tune.Beat() / 2, Hz(note), 1.4, 0.22, 0.996, ++seed);
        }
        // The bass: the root on the first beat, its fifth on the third.
        for (int bar = 0; bar < chord.bars; ++bar) {
            const double start = at + bar * tune.Bar();
            for (int half = 0; half < 2; ++half) {
                Add(clip, {.at = start + half * 2 * tune.Beat(),
                           .length = 2 * tune.Beat() + 0.3,
                           .freq = Hz(chord.notes[0] - 12 + (half ? 7 : 0)),
                           .wave = Wave::Triangle,
                           .gain = 0.24,
                           .attack = 0.01,
                           .decay = 0.6,
                           .pass = Pass::Low,
                           .cutoff = 500});
            }
        }
    });
    Filter(arp, Pass::Low, 5000);
    Echo(arp, tune.Beat() * 0.75, 0.3, 0.35, 2.0);
    if (clip.size() < arp.size()) clip.resize(arp.size(), 0.0f);
    for (std::size_t i = 0; i < arp.size(); ++i) clip[i] += arp[i];
    FoldLoop(clip, tune.Length());
    // Quieter than the effects, so what the player does stays in front.
    Finish(clip, 0.45, true);
    return clip;
}

Clip Game() {
    const Tune tune{.bpm = 104,
                    .chords = {{{57, 60, 64}, 1},    // Am
                               {{53, 57, 60}, 1},    // F
                               {{48, 52, 55}, 1},    // C
                               {{55, 59, 62}, 1},    // G
                               {{57, 60, 64}, 1},    // Am
                               {{53, 57, 60}, 1},    // F
                               {{50, 53, 57}, 1},    // Dm
                               {{52, 56, 59}, 1}}};  // E
    Clip clip;
    Pad(clip, tune, 700, 0.06);
    const double beat = tune.Beat();
    const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
    std::uint32_t seed = 1000;
    EachChord(tune, [&](const Chord& chord, double at) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double t = at + eighth * beat / 2;
            // Marimba: a soft FM tone an octave and more above the chord.
            Add(clip, {.at = t,
                       .length = 0.6,
                       .freq = Hz(chord.notes[pattern[eighth]] + 12),
                       .gain = 0.2,
                       .attack = 0.002,
                       .decay = 0.09,
                       .fmRatio = 4.0,
                       .fmIndex = 1.2,
                       .fmDecay = 0.02});
            // The bass walks the root, up an octave on the off-beats of the second half.
            const double root = chord.notes[0] - 24 + (eighth >= 4 && eighth % 2 ? 12 : 0);
            Add(clip, {.at = t,
                       .length = 0.35,
                       .freq = Hz(root),
                       .wave = Wave::Triangle,
                       .gain = 0.32,
                       .attack = 0.004,
                       .decay = 0.12,
                       .pass = Pass::Low,
                       .cutoff = 700});
            if (eighth % 2) {
                Add(clip, {.at = t,
                           .length = 0.06,
                           .wave = Wave::Noise,
                           .gain = 0.07,
                           .attack = 0.001,
                           .decay = 0.012,
                           .pass = Pass::High,
                           .cutoff = 7000,
                           .seed = ++seed});
            }
        }
        for (int b = 0; b < 4; ++b) {
            const double t = at + b * beat;
            if (b % 2 == 0) {
                Add(clip, {.at = t,
                           .length = 0.4,
                           .freq = 110,
                           .freqEnd = 45,
                           .glide = 0.05,
                           .gain = 0.45,
                           .attack = 0.002,
                           .decay = 0.1});
            } else {
                Add(clip, {.at = t,
                           .length = 0.12,
                           .wave = Wave::Noise,
                           .gain = 0.1,
                           .attack = 0.001,
                           .decay = 0.03,
                           .pass = Pass::Band,
                           .cutoff = 1800,
                           .q = 1.5,
                           .seed = ++seed});
            }
        }
    });
    FoldLoop(clip, tune.Length());
    Finish(clip, 0.42, true);
    return clip;
}

}  // namespace

std::optional<Clip> MakeMusic(std::string_view name) {
    static const std::map<std::string, std::function<Clip()>, std::less<>> recipes{
        {"MenuMusic", Menu},
        {"GameMusic", Game},
    };
    const auto it = recipes.find(name);
    if (it == recipes.end()) return std::nullopt;
    return it->second();
}

}  // namespace synth
