/*
 * Cuts text or a real to a 32-bit integer. The text version trims blanks, takes a sign, gathers
 * the whole part in 64 bits and skips the fraction, and clamps last. It must use up the whole
 * trimmed text, or the result is 0.
 */
#include "platform/xml/IntText.h"

#include <cmath>
#include <limits>

namespace qv::xml {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

std::int32_t toInt(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    std::string_view s = text.substr(begin, end - begin);

    bool negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

    // The magnitude saturates just past the 32-bit range, so long digit runs cannot overflow.
    std::int64_t magnitude = 0;
    std::size_t digits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits) {
        // Once past the range the value stops growing but digits are still consumed: 99999999999
        // stops at 9999999999 and is clamped later.
        if (magnitude <= kMax + 1) magnitude = magnitude * 10 + (s[i] - '0');
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && isDigit(s[i]); ++i, ++digits) {}
    }
    // A lone sign or point has no digits and reads 0; "5." and ".5" pass, giving 5 and 0.
    if (digits == 0 || i != s.size()) return 0;

    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > kMax) return static_cast<std::int32_t>(kMax);
    if (value < kMin) return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(value);
}

std::int32_t toInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    const double cut = std::trunc(value);
    // Clamped before the cast, since converting a real outside the target range is undefined.
    if (cut >= static_cast<double>(kMax)) return static_cast<std::int32_t>(kMax);
    if (cut <= static_cast<double>(kMin)) return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(cut);
}

}  // namespace qv::xml
