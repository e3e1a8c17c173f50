/*
 * Renders notes into two float buffers, left and right, and hands them out as interleaved samples.
 * Each note is synthesised into its own mono buffer, for some voices darkened by a low-pass, then
 * panned and added to the track. The echo works on what has been mixed so far, so notes added
 * after it stay dry. Levels are not limited until the final step, which scales, soft-clips and,
 * for a jingle, fades a copy and leaves the track as it was.
 */
#include "Music.h"

#include <algorithm>
#include <cmath>

namespace qv::assetgen::music {

using namespace synth;

// Note 69 is 440 Hz and every 12 steps double or halve it, so 57 gives 220 Hz. The 12.0 keeps the
// division fractional; an integer 12 would collapse the steps within an octave.
double midiToHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// right_ copies its length from left_, which works because the class declares left_ first.
Track::Track(int rate, double seconds, bool loop)
    : rate_(rate), loop_(loop), left_(static_cast<std::size_t>(seconds * rate), 0.0f),
      right_(left_.size(), 0.0f) {}

namespace {

// One-pole low-pass, in place, whose cutoff slides linearly in Hz over the whole buffer. At a rate
// of 44100 a cutoff of 4200 gives a = 0.45, so each output moves 45% of the way to its input. It
// filters all that is in the buffer, so it must run after the tones are added.
void lowpass(Buffer& b, double cutoffStart, double cutoffEnd) {
    double y = 0;
    const std::size_t n = b.samples.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double c = cutoffStart + (cutoffEnd - cutoffStart) * static_cast<double>(i) / std::max<std::size_t>(1, n);
        const double a = 1 - std::exp(-2 * M_PI * c / b.rate);
        y += a * (b.samples[i] - y);
        b.samples[i] = static_cast<float>(y);
    }
}

}  // namespace

void Track::note(Voice voice, double start, double length, int midi, double velocity, double pan) {
    const double f = midiToHz(midi);
    // Room after the nominal length for the sound to die away: a 1 s Bell gets a 2.2 s buffer, a 1
    // s Lead 1.25 s.
    const double tail = (voice == Voice::Pad) ? 0.6 : (voice == Voice::Bell ? 1.2 : 0.25);
    Buffer b(rate_, length + tail);
    const double all = length + tail;
    switch (voice) {
        case Voice::Lead:
            addTone(b, 0, all, f, f, Wave::Pulse25, 0.5, {0.01, 1.3, length * 0.5}, 0.12);
            addTone(b, 0, all, f * 2, f * 2, Wave::Sine, 0.12, {0.01, 1.6, length * 0.3});
            lowpass(b, 4200, 2500);
            break;
        case Voice::Brass:
            addTone(b, 0, all, f, f, Wave::Saw, 0.45, {0.03, 1.2, length * 0.6}, 0.08);
            addTone(b, 0, all, f * 1.003, f * 1.003, Wave::Saw, 0.35, {0.03, 1.2, length * 0.6});
            lowpass(b, 3200, 1200);
            break;
        case Voice::Pad:
            // Three saws 0.4% apart beat slowly against each other: at 440 Hz they sit at about
            // 438.2, 440 and 441.8.
            for (double detune : {0.996, 1.0, 1.004})
                addTone(b, 0, all, f * detune, f * detune, Wave::Saw, 0.18, {0.35, 1.0, length * 0.5});
            lowpass(b, 1400, 900);
            break;
        case Voice::Bass:
            addTone(b, 0, all, f, f, Wave::Triangle, 0.8, {0.005, 1.6, length * 0.5});
            addTone(b, 0, all, f, f, Wave::Saw, 0.22, {0.005, 2.0, length * 0.3});
            lowpass(b, 1200, 500);
            break;
        case Voice::Pluck:
            addTone(b, 0, all, f, f, Wave::Triangle, 0.5, {0.002, 3.5, 0});
            addTone(b, 0, all, f * 2, f * 2, Wave::Square, 0.08, {0.002, 5, 0});
            lowpass(b, 5000, 1500);
            break;
        case Voice::Bell:
            addFm(b, 0, all, f, 3.5, 2.2, 0.2, 0.5, {0.002, 2.2, 0});
            break;
        // Kick, Snare and Hat use fixed pitches and durations, so `midi` has no effect and
        // `length` only sizes the buffer. Timpani does follow `midi`.
        case Voice::Kick:
            addTone(b, 0, 0.3, 140, 42, Wave::Sine, 1.0, {0.001, 2.2, 0});
            // A new seed per noise burst keeps repeated hits from being identical, while the same
            // sequence of notes still gets the same seeds. Reordering drum calls therefore changes
            // the seeds they get.
            addNoise(b, 0, 0.02, 0.4, Filter::Low, 3000, 1000, 0.7, {0.001, 2, 0}, noiseSeed_++);
            break;
        case Voice::Snare:
            addNoise(b, 0, 0.22, 0.8, Filter::Band, 3500, 1800, 0.9, {0.001, 2.5, 0}, noiseSeed_++);
            addTone(b, 0, 0.12, 220, 160, Wave::Triangle, 0.5, {0.001, 2.5, 0});
            break;
        case Voice::Hat:
            addNoise(b, 0, 0.06, 0.5, Filter::High, 8000, 7000, 0.8, {0.001, 3, 0}, noiseSeed_++);
            break;
        case Voice::Timpani:
            addTone(b, 0, all, f, f * 0.97, Wave::Sine, 0.9, {0.002, 1.8, 0});
            addNoise(b, 0, 0.25, 0.3, Filter::Low, 600, 200, 1, {0.002, 2, 0}, noiseSeed_++);
            break;
    }
    mixIn(b, start, velocity, pan);
}

void Track::mixIn(const Buffer& mono, double start, double gain, double pan) {
    // Equal-power pan: -1 is left only, 1 is right only, and 0 gives each side about 0.707 of the
    // gain, so the summed power stays the same across the field.
    const double l = gain * std::cos((pan + 1) * M_PI / 4), r = gain * std::sin((pan + 1) * M_PI / 4);
    const auto n = left_.size();
    const auto from = static_cast<long long>(std::llround(start * rate_));
    for (std::size_t i = 0; i < mono.samples.size(); ++i) {
        long long at = from + static_cast<long long>(i);
        // The second modulo handles starts before zero, since % keeps the sign: with n = 1000, -10
        // becomes 990. A note longer than the loop wraps and adds onto itself.
        if (loop_) at = ((at % static_cast<long long>(n)) + static_cast<long long>(n)) % static_cast<long long>(n);
        else if (at < 0 || at >= static_cast<long long>(n)) continue;
        left_[static_cast<std::size_t>(at)] += static_cast<float>(mono.samples[i] * l);
        right_[static_cast<std::size_t>(at)] += static_cast<float>(mono.samples[i] * r);
    }
}

void Track::echo(double delaySeconds, double feedback, double mix) {
    const auto n = left_.size();
    const auto d = static_cast<std::size_t>(delaySeconds * rate_);
    if (d == 0 || d >= n) return;
    // The repeats build up apart from the dry signal, which stays unchanged until the final mix.
    // Feedback scales the first repeat too: with feedback 0.5 and mix 0.4, a left note returns on
    // the right at 0.2, then on the left at 0.1.
    std::vector<float> wetL(n, 0.0f), wetR(n, 0.0f);
    // Two passes round the loop let the wrapped echoes settle; a single pass for a jingle.
    const int passes = loop_ ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            // For i >= d the source was already computed in this pass; earlier samples of a loop
            // read the end of the buffer, which is still empty of echoes in the first pass.
            std::size_t src;
            if (i >= d) src = i - d;
            else if (loop_) src = i + n - d;
            else continue;
            // Ping-pong: each side feeds the other.
            wetL[i] = static_cast<float>((right_[src] + wetR[src]) * feedback);
            wetR[i] = static_cast<float>((left_[src] + wetL[src]) * feedback);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        left_[i] += static_cast<float>(wetL[i] * mix);
        right_[i] += static_cast<float>(wetR[i] * mix);
    }
}

std::vector<float> Track::interleaved(double peak) const {
    // The small floor keeps a silent track from dividing by zero below. Frames with a non-finite
    // side are left out so they cannot spoil the gain.
    float maxAbs = 1e-6f;
    for (std::size_t i = 0; i < left_.size(); ++i) {
        if (std::isfinite(left_[i]) && std::isfinite(right_[i]))
            maxAbs = std::max({maxAbs, std::fabs(left_[i]), std::fabs(right_[i])});
    }
    const double gain = peak / maxAbs;
    std::vector<float> out(left_.size() * 2);
    for (std::size_t i = 0; i < left_.size(); ++i) {
        if (!std::isfinite(left_[i]) || !std::isfinite(right_[i])) continue;  // stays silent
        // Soft clipping scaled so that 1 maps to 1. Quieter samples are lifted: a scaled value of
        // 0.5 comes out near 0.64.
        out[2 * i] = static_cast<float>(std::tanh(left_[i] * gain * 1.2) / std::tanh(1.2));
        out[2 * i + 1] = static_cast<float>(std::tanh(right_[i] * gain * 1.2) / std::tanh(1.2));
    }
    if (!loop_) {
        // A jingle fades its very end so it stops without a click.
        const std::size_t fade = std::min<std::size_t>(left_.size(), static_cast<std::size_t>(rate_ * 0.3));
        for (std::size_t k = 0; k < fade; ++k) {
            // k counts back from the last frame, which gets gain 0; with a fade of 4 frames the
            // gains before it are 0.25, 0.5 and 0.75.
            const double g = static_cast<double>(k) / fade;
            out[2 * (left_.size() - 1 - k)] *= static_cast<float>(g);
            out[2 * (left_.size() - 1 - k) + 1] *= static_cast<float>(g);
        }
    }
    return out;
}

}  // namespace qv::assetgen::music
