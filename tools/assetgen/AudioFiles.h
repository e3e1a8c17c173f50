#pragma once
// Writing synthesised sound: 16-bit PCM WAV for the built-in sounds, MP3 for music.

#include <string>
#include <vector>

namespace qv::assetgen {

// Mono samples in -1..1 (clipped), 16-bit PCM at the given rate.
bool writeWav(const std::string& path, const std::vector<float>& mono, int sampleRate);

// Interleaved stereo samples in -1..1, encoded with LAME at a constant bit rate;
// the LAME tag carries encoder delay and padding so decoders can join loops without a gap.
bool writeMp3(const std::string& path, const std::vector<float>& stereo, int sampleRate, int kbps);

}  // namespace qv::assetgen
