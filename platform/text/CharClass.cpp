/*
 * Classifies single code points for line breaking. The punctuation tests search two sorted tables
 * through one shared helper, while the CJK and space tests compare ranges and values directly.
 * Nothing here keeps state, so the tests may be called in any order.
 */
#include "platform/text/CharClass.h"

#include <algorithm>
#include <iterator>

namespace qv::charclass {

namespace {

// Sorted, for binary search.
constexpr char32_t kClosing[] = {
    U'!', U'%', U')', U',', U'.', U':', U';', U'?', U']', U'}',
    0x2019,  // ’
    0x201D,  // ”
    0x2026,  // …
    0x3001,  // 、
    0x3002,  // 。
    0x3009,  // 〉
    0x300B,  // 》
    0x300D,  // 」
    0x300F,  // 』
    0x3011,  // 】
    0x3015,  // 〕
    0x3017,  // 〗
    0x30FC,  // ー
    0xFF01,  // ！
    0xFF05,  // ％
    0xFF09,  // ）
    0xFF0C,  // ，
    0xFF0E,  // ．
    0xFF1A,  // ：
    0xFF1B,  // ；
    0xFF1F,  // ？
    0xFF3D,  // ］
    0xFF5D,  // ｝
};

constexpr char32_t kOpening[] = {
    U'(', U'[', U'{',
    0x2018,  // ‘
    0x201C,  // “
    0x3008,  // 〈
    0x300A,  // 《
    0x300C,  // 「
    0x300E,  // 『
    0x3010,  // 【
    0x3014,  // 〔
    0x3016,  // 〖
    0xFF08,  // （
    0xFF3B,  // ［
    0xFF5B,  // ｛
};

// binary_search needs ascending order, so an entry added out of place stops the build here instead
// of being missed at run time.
static_assert(std::is_sorted(std::begin(kClosing), std::end(kClosing)));
static_assert(std::is_sorted(std::begin(kOpening), std::end(kOpening)));

template <std::size_t N>
bool contains(const char32_t (&table)[N], char32_t cp) {
    return std::binary_search(std::begin(table), std::end(table), cp);
}

}  // namespace

// The classes overlap: 0x3002 is both CJK and closing punctuation, and 0x3000 is both CJK and a
// breaking space. A caller must therefore test punctuation and spaces before this, as
// canBreakBefore in the line breaker does.
bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF)      // radicals, symbols, kana, bopomofo, Han
           || (cp >= 0xAC00 && cp <= 0xD7AF)   // hangul syllables
           || (cp >= 0xF900 && cp <= 0xFAFF)   // compatibility ideographs
           || (cp >= 0xFE30 && cp <= 0xFE4F)   // compatibility forms
           || (cp >= 0xFF00 && cp <= 0xFFEF)   // full-width forms
           || (cp >= 0x20000 && cp <= 0x3FFFF);  // supplementary ideographs
}

bool isClosingPunctuation(char32_t cp) { return contains(kClosing, cp); }
bool isOpeningPunctuation(char32_t cp) { return contains(kOpening, cp); }
bool isBreakingSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

}  // namespace qv::charclass
