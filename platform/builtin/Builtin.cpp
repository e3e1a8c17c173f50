/*
 * Looks up linked-in data by a linear scan over the entries, with helpers that build the key from
 * a name.
 */
#include "platform/builtin/Builtin.h"

namespace qv::builtin {

std::span<const std::uint8_t> find(std::string_view key) {
    for (const Entry& e : entries()) {
        // An entry without data counts as absent. The span refers to the entry's own bytes;
        // nothing is copied.
        if (e.data && key == e.key) return {reinterpret_cast<const std::uint8_t*>(e.data), e.size};
    }
    return {};
}

std::span<const std::uint8_t> bitmapPng(std::string_view name) {
    return find("builtin/" + std::string(name) + ".png");
}

std::span<const std::uint8_t> soundWav(std::string_view name) {
    return find("builtin/" + std::string(name) + ".wav");
}

std::span<const std::uint8_t> textBundle(std::string_view code) {
    return find("texts/" + std::string(code) + ".json");
}

// Copies by length, so zero bytes are kept.
std::string asString(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace qv::builtin
