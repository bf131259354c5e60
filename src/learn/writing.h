// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written as at school: exponents as superscripts (and read back), digits grouped in
// threes, lists of numbers "12, 18 y 25".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace learn {

// An exponent as superscript digits: 3 -> "³", -1 -> "⁻¹".
std::string Superscript(int exponent);

// The value of a superscript digit "⁰".."⁹"; -1 for any other character.
int SuperscriptValue(char32_t c);

// A number in decimal digits grouped in threes for reading: 1234567 -> "1 234 567".
std::string Grouped(const std::string& digits, const std::string& separator = " ");

// The numbers as a Spanish list: "12", "12 y 18", "12, 18 y 25".
std::string ListText(const std::vector<std::int32_t>& numbers);

// A number as a sentence writes it: up to four digits as they are ("2048"), longer ones grouped
// in threes with no-break spaces, so that they never split at the end of a line ("46 340").
std::string NumberText(std::int64_t n);

// The numbers as a Spanish list, each written by NumberText: "12, 18 y 46 340".
std::string NumberList(const std::vector<std::int32_t>& numbers);

// A whole division as a pupil says it: "91 : 8 = 11 y sobran 3", "91 : 7 = 13 y no sobra nada".
std::string DivisionText(std::int64_t n, std::int64_t d);  // d > 0

// The prime factorisation of n >= 2 as a pupil writes it: "2² · 3"; empty for n < 2.
std::string PrimeProductText(std::int32_t n);

}  // namespace learn
