// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento": how each result of the main window is reached, worded in Spanish as it is
// taught at school.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "learn/board.h"
#include "learn/document.h"

namespace learn {

// Every section for the board, in order: factorisation, change of base, gcd and lcm of the
// series, Euclid's algorithm, exact factorial, factor tree.
Document Procedure(const Board& board);

// One section each, also used as the solution of an exercise.
Document FactorisationSection(std::int32_t n);                     // n >= 0
Document BaseSection(std::int32_t n, int base);                    // n >= 0, base 2..16
Document GcdLcmSection(const std::vector<std::int32_t>& numbers);  // two or more, >= 0, distinct
Document EuclidSection(const std::vector<std::int32_t>& numbers);  // two or more, >= 0, distinct
Document FactorialSection(std::int32_t n);                         // n >= 0
Document TreeSection(std::int32_t n);                              // n >= 0

// The digits of a value written in base b, read back as the sum of digit × power:
// "2·3² + 2·3¹ + 1·3⁰ = 18 + 6 + 1 = 25".
std::string PowerSum(std::int32_t n, int base);

// A product of prime powers as written at school: "2³ · 3² · 5"; "1" when empty.
std::string PowerProduct(const std::vector<std::pair<std::int32_t, int>>& factors);

}  // namespace learn
