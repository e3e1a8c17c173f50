#pragma once
// A small sequencer: notes of a few voices rendered into a stereo track. A looping
// track wraps every note tail around to its start, so the loop joins without a seam.

#include "Synth.h"

#include <cstdint>
#include <vector>

namespace qv::assetgen::music {

enum class Voice { Lead, Brass, Pad, Bass, Pluck, Bell, Kick, Snare, Hat, Timpani };

class Track {
public:
    Track(int rate, double seconds, bool loop);
    // A note of `voice` at `midi` pitch (drums ignore it), `start` and `length` in seconds.
    void note(Voice voice, double start, double length, int midi, double velocity, double pan);
    // A short feedback echo, wrapped like the notes on a loop.
    void echo(double delaySeconds, double feedback, double mix);
    // Interleaved stereo in -1..1, peak-normalised.
    std::vector<float> interleaved(double peak) const;
    int rate() const { return rate_; }

private:
    void mixIn(const synth::Buffer& mono, double start, double gain, double pan);
    int rate_;
    bool loop_;
    std::vector<float> left_, right_;
    std::uint32_t noiseSeed_ = 1;
};

double midiToHz(int midi);

}  // namespace qv::assetgen::music
