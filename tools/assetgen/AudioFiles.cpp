/*
 * Turns float samples into 16-bit sound files. Both writers create the target folder first and
 * pass samples through toPcm; writeWav then puts out a fixed header and the samples by hand, while
 * writeMp3 feeds LAME in chunks, flushes it and adds the tag last. Failure is reported through the
 * return value alone, and a file begun before the failure stays on disk.
 */
#include "AudioFiles.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qv::assetgen {
namespace {

std::int16_t toPcm(float v) {
    // Clamping comes before the cast because converting a float outside the 16-bit range is
    // undefined. 1.0 becomes 32767 and -1.0 becomes -32767.
    return static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
}

// WAV is little-endian; splitting the bytes by hand keeps that order on any host. 0x1234 goes out
// as 34 12.
void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

void makeParent(const std::string& path) {
    // An error is dropped here, since opening the file right afterwards fails if the folder is
    // missing.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& mono, int sampleRate) {
    makeParent(path);
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(mono.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count besides the data.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame, then bits per sample.
    put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float v : mono) put16(out, static_cast<std::uint16_t>(toPcm(v)));
    return static_cast<bool>(out);
}

bool writeMp3(const std::string& path, const std::vector<float>& stereo, int sampleRate, int kbps) {
    makeParent(path);
    lame_global_flags* gf = lame_init();
    if (!gf) return false;
    lame_set_in_samplerate(gf, sampleRate);
    lame_set_out_samplerate(gf, sampleRate);
    lame_set_num_channels(gf, 2);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1);
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        return false;
    }
    // The plus matters: writing the tag at the end seeks back in the file and reads from it.
    std::FILE* file = std::fopen(path.c_str(), "wb+");
    if (!file) {
        lame_close(gf);
        return false;
    }
    // Integer division drops a left-over sample that has no partner.
    const std::size_t frames = stereo.size() / 2;
    std::vector<short> pcm(frames * 2);
    for (std::size_t i = 0; i < frames * 2; ++i) pcm[i] = toPcm(stereo[i]);

    constexpr std::size_t chunk = 8192;
    // LAME's worst case is 1.25 times the samples plus 7200 bytes, here 17440.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    bool ok = true;
    for (std::size_t at = 0; at < frames && ok; at += chunk) {
        const int n = static_cast<int>(std::min(chunk, frames - at));
        // The length counts frames, but the offset counts single samples, hence at * 2. A result
        // of 0 is no error: the encoder may hold input back.
        const int written = lame_encode_buffer_interleaved(gf, pcm.data() + at * 2, n, buffer.data(),
                                                           static_cast<int>(buffer.size()));
        ok = written >= 0 && std::fwrite(buffer.data(), 1, static_cast<std::size_t>(written), file) ==
                                 static_cast<std::size_t>(written);
    }
    if (ok) {
        const int written = lame_encode_flush(gf, buffer.data(), static_cast<int>(buffer.size()));
        ok = written >= 0 && std::fwrite(buffer.data(), 1, static_cast<std::size_t>(written), file) ==
                                 static_cast<std::size_t>(written);
    }
    // This needs the encoder and the file still open, and the flushed audio already written.
    if (ok) lame_mp3_tags_fid(gf, file);
    lame_close(gf);
    // fclose stands first so that the file is closed even when ok is already false.
    ok = (std::fclose(file) == 0) && ok;
    return ok;
}

}  // namespace qv::assetgen
