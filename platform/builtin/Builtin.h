#pragma once
// Data linked into the program at build time: the built-in pictures (PNG), the
// built-in sounds (WAV) and the text bundles (JSON). Keys are relative paths:
//   "builtin/<name>.png", "builtin/<name>.wav", "texts/<code>.json".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qv::builtin {

struct Entry {
    const char* key;
    const unsigned char* data;
    std::size_t size;
};

// Every entry, in the order the build listed them (generated).
std::span<const Entry> entries();

// The bytes under a key; empty when there is no such entry.
std::span<const std::uint8_t> find(std::string_view key);

// Shorthands for the three kinds.
std::span<const std::uint8_t> bitmapPng(std::string_view name);
std::span<const std::uint8_t> soundWav(std::string_view name);
std::span<const std::uint8_t> textBundle(std::string_view code);

// The bytes as text (for the JSON bundles).
std::string asString(std::span<const std::uint8_t> bytes);

}  // namespace qv::builtin
