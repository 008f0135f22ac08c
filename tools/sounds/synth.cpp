// Oscillators, envelopes, noise, biquad filters and the clip-wide effects.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Turns notes into samples and treats whole clips. Add and Pluck sum sound into a Clip, growing it
// as needed, so layers may come in any order. Within Add, each sample passes from Glide to an
// oscillator or noise, through Biquad and then the envelope. Echo, Saturate and Filter rework the
// finished sum in place, FoldLoop wraps a loop's tail, and Finish sets the level, so it belongs
// last.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

class NoiseSource {
  public:
    // The shift and xor steps can never leave a state of zero, so a zero seed is swapped for a
    // fixed nonzero one.
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The state runs from 1 to 2^32 - 1, so this lands strictly between -1 and 1.
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// A second-order filter whose coefficients follow the cutoff sample by sample.
class Biquad {
  public:
    Biquad(Pass pass, double q) : pass_(pass), q_(q) {}
    // Call once per sample, in order, with one filter per sound: the result depends on the last
    // two inputs and outputs. q is a divisor and must not be zero.
    double Step(double x, double cutoff) {
        if (pass_ == Pass::None) return x;
        // The clamp keeps the cutoff below half the sample rate, beyond which the formulas no
        // longer hold.
        const double w = kTwoPi * std::clamp(cutoff, 20.0, 0.45 * kRate) / kRate;
        const double alpha = std::sin(w) / (2.0 * q_);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        if (pass_ == Pass::Low) {
            b0 = b2 = (1 - c) / 2;
            b1 = 1 - c;
        } else if (pass_ == Pass::High) {
            b0 = b2 = (1 + c) / 2;
            b1 = -(1 + c);
        } else {
            // Scaled so that a tone at the centre passes at its own level whatever q is.
            b0 = alpha;
            b2 = -alpha;
        }
        const double a0 = 1 + alpha, a1 = -2 * c, a2 = 1 - alpha;
        const double y = (b0 * x + b1 * x1_ + b2 * x2_ - a1 * y1_ - a2 * y2_) / a0;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    Pass pass_;
    double q_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The band-limiting correction at a waveform's jumps.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// One cycle's value at phase p (0 to 1) for a step dt of the phase per sample.
double Oscillator(Wave wave, double p, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(p - 0.5);
        case Wave::Square: {
            double v = p < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(p, dt);
            // The square also falls at half phase, so the same correction is shifted by 0.5 and
            // subtracted.
            v -= PolyBlep(std::fmod(p + 0.5, 1.0), dt);
            return v;
        }
        case Wave::Saw:
            return 2.0 * p - 1.0 - PolyBlep(p, dt);
        case Wave::Noise:
            return 0.0;
    }
    return 0.0;
}

// Moves by equal ratios, so pitch rises evenly to the ear: 200 to 800 is at 400 halfway. A target
// or time of zero or less means no glide, and after `time` the target is held.
double Glide(double from, double to, double time, double t) {
    if (to <= 0.0 || time <= 0.0) return from;
    return from * std::pow(to / from, std::min(t / time, 1.0));
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

}  // namespace

double Hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

void Add(Clip& clip, const Note& note) {
    const std::size_t start = Samples(note.at);
    const std::size_t count = Samples(note.length);
    if (clip.size() < start + count) clip.resize(start + count, 0.0f);
    NoiseSource noise(note.seed);
    Biquad filter(note.pass, note.q);
    const double ratio = std::pow(2.0, note.detune / 1200.0);
    // Closing ramp of 5 ms, or a quarter of a very short note, so the cut end does not click.
    const double fadeOut = std::min(0.005, note.length / 4);
    double phase = 0.0, phase2 = 0.0, modPhase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double freq = Glide(note.freq, note.freqEnd, note.glide, t);
        if (note.vibratoHz > 0) {
            freq *=
                std::pow(2.0, note.vibratoCents / 1200.0 * std::sin(kTwoPi * note.vibratoHz * t));
        }
        const double dt = freq / kRate;
        double v = 0.0;
        if (note.wave == Wave::Noise) {
            v = noise.Next();
        } else if (note.fmRatio > 0) {
            // The modulation fades by itself, so an FM note starts bright and turns towards a
            // plain sine.
            const double depth = note.fmIndex * std::exp(-t / note.fmDecay);
            v = std::sin(kTwoPi * phase + depth * std::sin(kTwoPi * modPhase));
            modPhase = std::fmod(modPhase + dt * note.fmRatio, 1.0);
        } else {
            v = Oscillator(note.wave, phase, dt);
            if (note.detune != 0.0) v = 0.5 * (v + Oscillator(note.wave, phase2, dt * ratio));
        }
        // Phase is accumulated instead of computed from t, which keeps the wave continuous while
        // the frequency glides.
        phase = std::fmod(phase + dt, 1.0);
        phase2 = std::fmod(phase2 + dt * ratio, 1.0);
        v = filter.Step(v, Glide(note.cutoff, note.cutoffEnd, note.length, t));

        double env = 1.0;
        // With an attack of zero this is never true, so the division is not reached.
        if (t < note.attack) {
            env = t / note.attack;
        } else if (t > note.attack + note.hold) {
            env = std::exp(-(t - note.attack - note.hold) / note.decay);
        }
        const double left = note.length - t;
        if (left < fadeOut) env *= left / fadeOut;
        clip[start + i] += static_cast<float>(note.gain * env * v);
    }
}

// A plucked string: one period of noise is replayed over and over, and each pass averages
// neighbours, so high partials die first and a pitch remains.
void Pluck(Clip& clip, double at, double freq, double length, double gain, double damping,
           std::uint32_t seed) {
    const std::size_t start = Samples(at);
    const std::size_t count = Samples(length);
    if (clip.size() < start + count) clip.resize(start + count, 0.0f);
    // At least two samples, so that each has a neighbour to average with.
    const auto period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / freq));
    std::vector<double> line(period);
    NoiseSource noise(seed);
    // A darkened burst that rises over a few milliseconds: plucks warm, never scratches.
    double previous = 0.0;
    for (double& sample : line) {
        previous = 0.75 * previous + 0.25 * noise.Next();
        sample = previous;
    }
    const double attack = 0.004;
    const double fadeOut = std::min(0.01, length / 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = i % period;
        const double v = line[k];
        line[k] = damping * 0.5 * (v + line[(k + 1) % period]);
        const double t = static_cast<double>(i) / kRate;
        const double left = length - t;
        double env = t < attack ? t / attack : 1.0;
        if (left < fadeOut) env *= left / fadeOut;
        clip[start + i] += static_cast<float>(gain * env * v);
    }
}

void Echo(Clip& clip, double delay, double feedback, double mix, double tail) {
    const std::size_t lag = Samples(delay);
    const std::size_t dry = clip.size();
    clip.resize(dry + Samples(tail), 0.0f);
    std::vector<float> wet(clip.size(), 0.0f);
    for (std::size_t i = lag; i < clip.size(); ++i) {
        // Feeding wet back makes repeats of repeats. With feedback 0.35 and mix 0.4 they come at
        // 0.4, then 0.14. The separate buffer keeps the input unchanged until all are computed.
        wet[i] =
            static_cast<float>((i - lag < dry ? clip[i - lag] : 0.0f) + feedback * wet[i - lag]);
    }
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] += static_cast<float>(mix * wet[i]);
}

void Saturate(Clip& clip, double drive) {
    for (float& v : clip) v = static_cast<float>(std::tanh(drive * v) / std::tanh(drive));
}

void Filter(Clip& clip, Pass pass, double cutoff, double q) {
    Biquad filter(pass, q);
    for (float& v : clip) v = static_cast<float>(filter.Step(v, cutoff));
}

// Filtering precedes the peak search because it alters the peak. Loops skip the filter and the
// fade, as either would disturb the join between end and start.
void Finish(Clip& clip, double peak, bool loops) {
    if (clip.empty()) return;
    // A high pass far below hearing removes the offset that noise and saturation leave.
    if (!loops) Filter(clip, Pass::High, 20.0);
    float most = 0.0f;
    for (float v : clip) most = std::max(most, std::abs(v));
    // A silent clip stays as it is, avoiding a division by zero.
    if (most > 0.0f) {
        for (float& v : clip) v = static_cast<float>(v * peak / most);
    }
    if (loops) return;
    const std::size_t fade = std::min<std::size_t>(clip.size(), Samples(0.004));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the very last sample becomes exactly zero.
        clip[clip.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

// The length must round to at least one sample, as it is used as a modulus.
void FoldLoop(Clip& clip, double length) {
    const std::size_t loop = Samples(length);
    if (clip.size() < loop) clip.resize(loop, 0.0f);
    // A sample half a second past the end is added half a second after the start; the modulo lets
    // a tail longer than the loop wrap again.
    for (std::size_t i = loop; i < clip.size(); ++i) clip[(i - loop) % loop] += clip[i];
    clip.resize(loop);
}

}  // namespace synth
