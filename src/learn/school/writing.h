// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and the fragments of sentences written as at school, each in one place: exponents as
// superscripts, digits grouped in threes, lists "12, 18 y 25" (long ones shortened), sets
// "D(36) = {…}", "m.c.d.(12, 18)", divisions, products of prime powers and square roots. The
// sentences of the working, the hints, the steps and the sheets are made of these; a key writes
// every number as NumberText does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "learn/maths/factors.h"
#include "learn/working.h"

namespace learn {

// An exponent as superscript digits: 3 -> "³", -1 -> "⁻¹".
std::string Superscript(int exponent);

// Decimal digits as superscript digits: "12" -> "¹²".
std::string Superscript(const std::string& digits);

// The value of a superscript digit "⁰".."⁹"; -1 for any other character.
int SuperscriptValue(char32_t c);

// A text as the chosen language's schools write it. British schools write × and ÷ where Spanish
// and Catalan ones write · and : (with blanks around, as a division is written). Catalan
// apostrophises an article or "de" before a number read with a vowel ("l'1", "d'11", "a l'11",
// "de l'1 000 000") and contracts "de el", "a el", "per el" and their plurals ("dels 20 nombres").
std::string AsSchoolWrites(std::string text);

// What groups the digits of a number in threes in the chosen language: a space in Spanish, a
// dot in Catalan, a comma in English.
std::string GroupSeparator();

// A number in decimal digits grouped in threes for reading: 1234567 -> "1 234 567".
std::string Grouped(const std::string& digits, const std::string& separator = GroupSeparator());

// A whole number as the chosen language writes it in school: digits grouped in threes from five
// digits up ("2772", "46 340", "2 147 483 647"; "46.340" in Catalan, "46,340" in English), "−"
// for a negative sign.
std::string NumberText(std::int64_t n);
// The same for a number given by its decimal digits.
std::string NumberText(const std::string& digits);

// Items as a list in the interface's language: "a", "a y b", "a, b y c"; `last` joins the last two
// instead ("a, b ni c").
std::string JoinList(const std::vector<std::string>& items);
std::string JoinList(const std::vector<std::string>& items, const std::string& last);
// Numbers so listed, each as NumberText writes it.
std::string NumberList(const std::vector<std::int32_t>& numbers);
std::string NumberList(const std::vector<std::int32_t>& numbers, const std::string& last);
// A list of up to kListedInFull numbers in full ("2, 3, 5 y 7"); a longer one shortened to its
// first three and its last ("2, 3, 5, …, 43").
inline constexpr std::size_t kListedInFull = 10;
std::string ShortList(const std::vector<std::int32_t>& numbers);
// What a heading calls numbers: "12, 18 y 25", or "los 20 números" when there are more than six.
std::string NamesOf(const std::vector<std::int32_t>& numbers);
// A function of numbers as school writes it: "m.c.d.(12, 18)".
std::string Applied(const std::string& name, const std::vector<std::string>& arguments);
std::string Applied(const std::string& name, const std::vector<std::int32_t>& numbers);
// A set by its elements: "D(36) = {1, 2, 3}".
std::string SetText(const std::string& name, std::int32_t n, const std::vector<std::string>& elements);

// A product of two numbers: "6 · 6".
std::string TimesText(std::int64_t a, std::int64_t b);
// A division whose quotient is given: "360 : 2 = 180".
std::string QuotientText(std::int64_t n, std::int64_t d, std::int64_t q);
// A whole division as a pupil says it: "91 : 8 = 11 y sobran 3", "91 : 7 = 13 y no sobra nada".
std::string DivisionText(std::int64_t n, std::int64_t d);  // d > 0
// A line of Euclid's algorithm: "63 = 1 · 42 + 21".
std::string EuclidLine(const EuclidRow& row);

// A product of prime powers as a pupil writes it: "2³ · 3² · 5"; "1" when there is none.
std::string PowerProductText(const Powers& factors);
// The prime factorisation of n >= 2 so written: "2² · 3"; empty for n < 2.
std::string PrimeProductText(std::int32_t n);

// A square root as a pupil can check it: "√49 = 7", or the whole numbers it lies between, "√97,
// que está entre 9 y 10" (a calculator's 9,85 rounds and would mislead).
std::string RootText(std::int32_t n);
// The primes to try to see whether n is prime: "los primos hasta √91, que está entre 9 y 10".
std::string PrimesUpToRoot(std::int32_t n);

}  // namespace learn
