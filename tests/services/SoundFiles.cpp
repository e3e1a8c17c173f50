/*
 * Builds a 440 Hz sine in memory and wraps it either in a hand-written WAV header or in an MP3
 * stream encoded by LAME. Both start from tone(). The WAV path appends its fields through the
 * little-endian put helpers, so the order of those calls is the file layout.
 */
#include "SoundFiles.h"

#include <lame/lame.h>

#include <cmath>

namespace qv::test {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Low half first: 22050, or 0x5622, becomes the bytes 22 56 00 00.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::vector<short> tone(int samples, int rate, int channels) {
    std::vector<short> pcm;
    for (int i = 0; i < samples; ++i) {
        const short s = static_cast<short>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
        for (int c = 0; c < channels; ++c) pcm.push_back(s);
    }
    return pcm;
}

}  // namespace

std::vector<std::uint8_t> toneWav(int milliseconds, int rate) {
    const std::vector<short> pcm = tone(rate * milliseconds / 1000, rate, 1);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    std::vector<std::uint8_t> out;
    putTag(out, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the data
    // header, then the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate * 2));
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (short s : pcm) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::vector<std::uint8_t> toneMp3(int milliseconds) {
    const int rate = 44100;
    const int samples = rate * milliseconds / 1000;
    std::vector<short> pcm = tone(samples, rate, 2);
    lame_t lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_num_channels(lame, 2);
    lame_set_brate(lame, 128);
    lame_init_params(lame);
    // LAME's worst-case output size, with samples counted per channel.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(1.25 * samples + 7200));
    int written = lame_encode_buffer_interleaved(lame, pcm.data(), samples, out.data(), static_cast<int>(out.size()));
    // The encoder holds samples back, so the flush must append behind the bytes already written.
    // An encoding error ends in an empty vector.
    if (written >= 0) written += lame_encode_flush(lame, out.data() + written, static_cast<int>(out.size()) - written);
    lame_close(lame);
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

}  // namespace qv::test
