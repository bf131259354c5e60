// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers written as at school: exponents as superscripts (and read back), digits grouped in
// threes, lists of numbers "12, 18 y 25".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace learn {

// An exponent as superscript digits: 3 -> "³", -1 -> "⁻¹".
std::string Superscript(int exponent);

// The value of a superscript digit "⁰".."⁹"; -1 for any other character.
int SuperscriptValue(char32_t c);

// A number in decimal digits grouped in threes for reading: 1234567 -> "1 234 567".
std::string Grouped(const std::string& digits, const std::string& separator = " ");

// A whole number as written in Spanish texts: digits grouped in threes with a space from five
// digits up ("2772", "46 340", "2 147 483 647"), "−" for a negative sign.
std::string NumberText(std::int64_t n);
// The same for a number given by its decimal digits.
std::string NumberText(const std::string& digits);

// A number given in tenths with a decimal comma: 98 -> "9,8", 463409 -> "46 340,9".
std::string TenthsText(std::int64_t tenths);

// The numbers as a Spanish list: "12", "12 y 18", "12, 18 y 25".
std::string ListText(const std::vector<std::int32_t>& numbers);
// The same with each number as NumberText writes it, and the words the list ends with:
// NumberList({2, 3, 5}, " ni ") is "2, 3 ni 5".
std::string NumberList(const std::vector<std::int32_t>& numbers, const std::string& last = " y ");

// A whole division as a pupil says it: "91 : 8 = 11 y sobran 3", "91 : 7 = 13 y no sobra nada".
std::string DivisionText(std::int64_t n, std::int64_t d);  // d > 0

// A product of prime powers (prime, exponent) as a pupil writes it: "2³ · 3² · 5"; "1" when
// there is none. The primes as NumberText writes them, or in plain digits when not `grouped`.
std::string PowerProductText(const std::vector<std::pair<std::int32_t, int>>& factors, bool grouped = true);

// The prime factorisation of n >= 2 so written: "2² · 3"; empty for n < 2.
std::string PrimeProductText(std::int32_t n, bool grouped = true);

}  // namespace learn
