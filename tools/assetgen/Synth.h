#pragma once
// A tiny synthesiser for the short sounds and the music: oscillators, filtered noise
// and envelopes mixed into a float buffer. Everything is seeded, so every run
// produces the same samples.

#include <cstdint>
#include <vector>

namespace qv::assetgen::synth {

enum class Wave { Sine, Triangle, Square, Saw, Pulse25 };
enum class Filter { Low, High, Band };

struct Buffer {
    int rate;
    std::vector<float> samples;
    Buffer(int sampleRate, double seconds)
        : rate(sampleRate), samples(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Attack then an exponential-like fall to silence at the end of `dur`;
// `curve` > 1 falls faster early (percussive), < 1 holds longer.
struct Envelope {
    double attack = 0.005;
    double curve = 2.0;
    double hold = 0.0;  // seconds at full level after the attack
};

double waveAt(Wave w, double phase);  // phase in cycles

// A tone gliding exponentially from f0 to f1 Hz. `vibrato` in semitones at 5.5 Hz.
void addTone(Buffer& b, double t0, double dur, double f0, double f1, Wave w, double amp, Envelope env = {},
             double vibrato = 0.0);
// Filtered white noise; cutoff glides from c0 to c1 Hz, q sets the resonance (0.5..20).
void addNoise(Buffer& b, double t0, double dur, double amp, Filter f, double c0, double c1, double q,
              Envelope env, std::uint32_t seed);
// Two-operator FM: bells, chimes, metallic hits. Index falls from i0 to i1.
void addFm(Buffer& b, double t0, double dur, double carrier, double ratio, double i0, double i1, double amp,
           Envelope env);
// Random clicks: crackle of fire, grains of ice.
void addClicks(Buffer& b, double t0, double dur, double perSecond, double amp, double brightness,
               std::uint32_t seed);

// Peak to `peak`, then a gentle tanh so nothing clips hard; short fades at both ends.
void finish(Buffer& b, double peak = 0.85);

}  // namespace qv::assetgen::synth
