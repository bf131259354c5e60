// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers written in bases 2 to 16 and read back, and the display bases.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace numbers {

// The digit of a value from 0 to 35: "0".."9", then "A".."Z".
char DigitChar(int value);
// The value of a digit "0".."9", "A".."Z" in either case; -1 for any other character.
int DigitValue(char32_t c);

// N (not negative) in base b (2 to 16), most significant digit first; 0 gives "0".
// Another base gives the empty text.
std::string ToBase(std::int32_t n, std::uint8_t base);

// The value of a digit text in base b (either case); 0 for a bad character, a digit too large
// for the base, a value above the largest integer or an empty text.
std::int32_t FromBase(std::uint8_t base, const std::string& text);

// True when every character is one of the first b digits "0123456789ABCDEF" (upper case only).
bool DigitsValid(const std::string& text, std::uint16_t base);

// The four display bases: 16, 2, 8 and the chosen one (0 while none is chosen).
struct Bases {
    std::array<std::uint8_t, 4> entry{16, 2, 8, 0};
    std::uint8_t& operator[](std::size_t k) { return entry[k]; }
    std::uint8_t operator[](std::size_t k) const { return entry[k]; }
};

}  // namespace numbers
