#pragma once
// The character classes the line breaker cares about.

namespace qv::charclass {

// Han, kana, hangul, CJK symbols and full-width forms: a line may break between two of them.
bool isCjk(char32_t cp);
// Punctuation that must never begin a line: "，。！？、）」" and their kin, Latin ones too.
bool isClosingPunctuation(char32_t cp);
// Punctuation that must never end a line: "（「《" and their kin.
bool isOpeningPunctuation(char32_t cp);
// Spaces a line may break after; a no-break space is not one of them.
bool isBreakingSpace(char32_t cp);

}  // namespace qv::charclass
