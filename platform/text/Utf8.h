#pragma once
// Just enough UTF-8 for the markup and the line breaker. Invalid bytes decode as
// U+FFFD one byte at a time, so a bad string never stalls a loop.

#include <cstddef>
#include <string>
#include <string_view>

namespace qv::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at pos and moves pos past it. pos must be < text.size().
char32_t decode(std::string_view text, std::size_t& pos);

// Appends cp in UTF-8; code points outside Unicode or surrogates append U+FFFD.
void append(std::string& out, char32_t cp);

}  // namespace qv::utf8
