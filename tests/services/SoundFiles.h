#pragma once
// Short test tones written as WAV and MP3 bytes, so the mixer decodes real files.

#include <cstdint>
#include <string>
#include <vector>

namespace qv::test {

// 16-bit PCM, mono.
std::vector<std::uint8_t> toneWav(int milliseconds, int rate = 22050);
// 128 kbit/s stereo, through the MP3 encoder.
std::vector<std::uint8_t> toneMp3(int milliseconds);

}  // namespace qv::test
