// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each kind of exercise asks and what its key says: the statements, the answers as a key
// writes them (every number as NumberText writes it) and the key lines that say what they answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "learn/maths/factors.h"

namespace learn::questions {

std::string Factorise(std::int32_t n);
std::string Group(bool gcd, const std::vector<std::int32_t>& numbers);  // the m.c.d. or the m.c.m.
std::string ToBase(std::int32_t n, int base);
std::string FromBase(const std::string& digits, int base);
std::string IsPrime(std::int32_t n);
std::string Divisors(std::int32_t n);

// Keys: the answer alone, and the line that says what it answers.
std::string FactorisationKey(const FactorWork& f);      // "2³ · 3² · 5"
std::string FactorisationKeyLine(const FactorWork& f);  // "360 = 2³ · 3² · 5"
std::string GroupKeyLine(bool gcd, const std::vector<std::int32_t>& numbers, std::int64_t value);
std::string ToBaseKeyLine(std::int32_t n, int base, const std::string& digits);
std::string FromBaseKeyLine(const std::string& digits, int base, std::int32_t value);
std::string IsPrimeKey(const FactorWork& f);      // "sí", "no, 7"
std::string IsPrimeKeyLine(const FactorWork& f);  // "91 no es primo: 91 = 7 · 13"
std::string DivisorsKey(const DivisorWork& w);    // "1, 2, 3, 6"
std::string DivisorsKeyLine(const DivisorWork& w);

// Integers: each operation exercise asks with its own words before its expression: "Calcula: …",
// "Quita los paréntesis y calcula: …".
enum class Lead { Sums, Brackets, Products, Absolute, Powers, Combined };
std::string Calculate(Lead lead, const std::string& expression);
std::string CalculateKeyLine(const std::string& expression, const std::string& value);  // "… = −3"
// Ordering: "Escribe < o > entre −8 y −3.", "Ordena de menor a mayor: 5, −3, 0 y −8."
std::string Order(const std::vector<std::int64_t>& numbers);
std::string OrderKey(const std::vector<std::int64_t>& numbers);  // "−8 < −3 < 0 < 5"
// A word problem with integers: "3 − 5 = −2 → planta −2"; a date across the start of the era says
// that there is no year 0.
std::string SignedProblemKeyLine(const std::string& operation, const std::string& value, const std::string& answer,
                                 bool no_year_zero);

}  // namespace learn::questions
