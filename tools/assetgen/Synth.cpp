/*
 * Mixes synthetic voices into a float buffer and levels the result. Each add function turns its
 * start and duration into a sample range cut off at the buffer's end, then adds to what is there,
 * so voices can overlap. Tones, noise and FM take their loudness over time from envelopeAt, while
 * clicks carry their own decay. Nothing limits the sum until finish, which belongs after the last
 * voice because it scales and shapes the whole mix.
 */
#include "Synth.h"

#include "Random.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen::synth {
namespace {

double envelopeAt(const Envelope& e, double t, double dur) {
    if (t < 0 || t >= dur) return 0;
    if (t < e.attack) return t / e.attack;
    if (t < e.attack + e.hold) return 1;
    const double rest = std::max(1e-6, dur - e.attack - e.hold);
    const double x = (t - e.attack - e.hold) / rest;
    return std::pow(1 - x, e.curve);
}

// Chamberlin state-variable filter, run twice per sample: oversampling keeps it stable
// up to the high cut-offs of hisses and glints.
struct Svf {
    double low = 0, band = 0;
    double step(double in, double cutoff, double q, int rate, Filter mode) {
        // Higher q means less damping: q = 20 gives 0.05, while q of 0.8 or less is held at 1.25.
        const double damp = std::min(1.25, 1.0 / std::max(0.5, q));
        // Divides by twice the rate because the loop below runs two passes per sample. The cutoff
        // stops at 0.45 of the rate, and the ceiling on f drops as damping grows.
        const double f = std::min(2 * std::sin(M_PI * std::min(cutoff, rate * 0.45) / (2.0 * rate)), 1.9 - damp);
        double high = 0;
        for (int pass = 0; pass < 2; ++pass) {
            low += f * band;
            high = in - low - damp * band;
            band += f * high;
        }
        switch (mode) {
            case Filter::Low: return low;
            case Filter::High: return high;
            case Filter::Band: return band;
        }
        return low;
    }
};

std::size_t indexOf(const Buffer& b, double t) { return static_cast<std::size_t>(std::max(0.0, t) * b.rate); }

}  // namespace

double waveAt(Wave w, double phase) {
    // Wraps a phase of any size, negative too, into one cycle from 0 up to 1.
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * M_PI * p);
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
        case Wave::Pulse25: return p < 0.25 ? 0.7 : -0.7;
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

void addTone(Buffer& b, double t0, double dur, double f0, double f1, Wave w, double amp, Envelope env,
             double vibrato) {
    const std::size_t from = indexOf(b, t0), to = std::min(b.samples.size(), indexOf(b, t0 + dur));
    double phase = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / b.rate;
        // Glides by equal ratios: 440 to 880 Hz passes 622 at half time. Both frequencies must be
        // above zero.
        double f = f0 * std::pow(f1 / f0, t / dur);
        if (vibrato > 0) f *= std::pow(2.0, vibrato * std::sin(2 * M_PI * 5.5 * t) / 12);
        // Summing the steps keeps the wave continuous while f changes; computing phase as f times
        // t would bend the pitch.
        phase += f / b.rate;
        b.samples[i] += static_cast<float>(amp * envelopeAt(env, t, dur) * waveAt(w, phase));
    }
}

void addNoise(Buffer& b, double t0, double dur, double amp, Filter mode, double c0, double c1, double q,
              Envelope env, std::uint32_t seed) {
    Rng rng(seed);
    // One filter serves the whole voice, since its low and band values carry over from sample to
    // sample.
    Svf svf;
    const std::size_t from = indexOf(b, t0), to = std::min(b.samples.size(), indexOf(b, t0 + dur));
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / b.rate;
        const double cutoff = c0 * std::pow(c1 / c0, t / dur);
        const double v = svf.step(rng.unit() * 2 - 1, cutoff, q, b.rate, mode);
        b.samples[i] += static_cast<float>(amp * envelopeAt(env, t, dur) * v);
    }
}

void addFm(Buffer& b, double t0, double dur, double carrier, double ratio, double i0, double i1, double amp,
           Envelope env) {
    const std::size_t from = indexOf(b, t0), to = std::min(b.samples.size(), indexOf(b, t0 + dur));
    double pc = 0, pm = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double t = static_cast<double>(i - from) / b.rate;
        const double index = i0 + (i1 - i0) * (t / dur);
        // Both phases count cycles, but the index is added in radians. A carrier of 400 with ratio
        // 2.5 is modulated at 1000 Hz.
        pm += carrier * ratio / b.rate;
        pc += carrier / b.rate;
        const double v = std::sin(2 * M_PI * pc + index * std::sin(2 * M_PI * pm));
        b.samples[i] += static_cast<float>(amp * envelopeAt(env, t, dur) * v);
    }
}

void addClicks(Buffer& b, double t0, double dur, double perSecond, double amp, double brightness,
               std::uint32_t seed) {
    Rng rng(seed);
    const int count = static_cast<int>(perSecond * dur);
    const int clickLen = std::max(8, static_cast<int>(b.rate * 0.004));
    for (int c = 0; c < count; ++c) {
        // Time, level and pitch are drawn in this order for each click; changing the order changes
        // the sound a seed gives.
        const double at = t0 + rng.unit() * dur;
        const double a = amp * (0.3 + 0.7 * rng.unit()) * std::pow(1 - (at - t0) / dur, 0.7);
        const double f = 800 + brightness * rng.unit();
        const std::size_t from = indexOf(b, at);
        // The size check is needed per sample, as a click starting late can run past the buffer's
        // end.
        for (int k = 0; k < clickLen && from + k < b.samples.size(); ++k) {
            const double t = static_cast<double>(k) / b.rate;
            b.samples[from + k] += static_cast<float>(a * std::exp(-k * 6.0 / clickLen) * std::sin(2 * M_PI * f * t));
        }
    }
}

void finish(Buffer& b, double peak) {
    float maxAbs = 0;
    for (float& v : b.samples) {
        if (!std::isfinite(v)) v = 0;  // a filter that ran away must not poison the file
        maxAbs = std::max(maxAbs, std::fabs(v));
    }
    // Silence keeps a gain of 1, which avoids dividing by zero.
    const double gain = maxAbs > 0 ? peak / maxAbs : 1;
    const std::size_t fade = std::min<std::size_t>(b.samples.size() / 4, static_cast<std::size_t>(b.rate * 0.004));
    for (std::size_t i = 0; i < b.samples.size(); ++i) {
        // The curve maps 1 to 1 and lifts lower values, so the default peak of 0.85 comes out near
        // 0.92.
        double v = std::tanh(b.samples[i] * gain * 1.1) / std::tanh(1.1);
        // The first and last samples become exactly zero. Under four samples fade is 0, and
        // neither branch runs.
        if (i < fade) v *= static_cast<double>(i) / fade;
        if (i + fade >= b.samples.size()) v *= static_cast<double>(b.samples.size() - 1 - i) / fade;
        b.samples[i] = static_cast<float>(v);
    }
}

}  // namespace qv::assetgen::synth
