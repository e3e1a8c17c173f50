#pragma once
// The one integer cut of the game's data: the XML reader, the profile and the item
// attribute lists all turn text (and stored reals) into 32-bit integers by this rule.

#include <cstdint>
#include <string_view>

namespace qv::xml {

// Reads a whole text as a number: blanks around it, an optional sign, decimal digits
// and an optional fraction, cut toward zero and clamped to the 32-bit range.
// Anything else (empty, "8,9", "12abc", hex, exponents) reads 0.
std::int32_t toInt(std::string_view text);

// The same cut for a real: toward zero, clamped; NaN reads 0.
std::int32_t toInt(double value);

}  // namespace qv::xml
