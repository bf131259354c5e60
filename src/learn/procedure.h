// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Procedimiento": how each result of the main window is reached, worded in Spanish as it is
// taught at school.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "learn/document.h"
#include "learn/maths/board.h"

namespace learn {

// What the pupil asks of it besides the board: an operation typed in its own field, worked before
// everything else, and one operation per line ("Paso a paso") for it and the operation panel's.
struct Asked {
    std::string expression;
    bool one_per_line = false;
};

// Every section for the board, in order: the operation typed and the operation panel's (the
// combined operations, their number lines, and where the calculator reads otherwise); for N its
// factorisation, divisors and multiples, its change into each base of the grid (and between
// bases 2, 8 and 16 by grouping bits); for the series the m.c.d. and m.c.m. by the table of
// exponents, by the simultaneous ladder (up to five numbers, none 0) and by Euclid's algorithm,
// and whether they are coprime; then N's exact factorial and its factor tree.
Document Procedure(const Board& board, const Asked& asked = {});

// One section each, also used as the solution of an exercise.
Document FactorisationSection(std::int32_t n);                     // n >= 0
Document BaseSection(std::int32_t n, int base);                    // n >= 0, base 2..16
Document GcdLcmSection(const std::vector<std::int32_t>& numbers);  // two or more, >= 0, distinct
Document EuclidSection(const std::vector<std::int32_t>& numbers);  // two or more, >= 0, distinct
Document FactorialSection(std::int32_t n);                         // n >= 0
Document TreeSection(std::int32_t n);                              // n >= 0

// The divisors of n as the list D(n) (up to kMaxDivisorsListed of them) with their count from
// the exponents; the first multiples M(n).
inline constexpr std::int64_t kMaxDivisorsListed = 64;
Document DivisorsSection(std::int32_t n);   // n >= 0
Document MultiplesSection(std::int32_t n);  // n >= 0
// n's binary digits grouped into the digits of base 8 and of base 16, for those of `bases` that
// are 8 or 16.
Document BitGroupsSection(std::int32_t n, const std::vector<int>& bases);  // n >= 0
// One ladder dividing all the numbers at once; the m.c.d. from the primes that divide all of
// them, the m.c.m. from all the primes.
Document SimultaneousSection(const std::vector<std::int32_t>& numbers);  // two or more, >= 1, distinct
// Numbers whose m.c.d. is 1: coprime, and a pair that is not, when one is not.
Document CoprimeSection(const std::vector<std::int32_t>& numbers);  // two or more, >= 0, m.c.d. 1

// The digits of a value written in base b, read back as the sum of digit × power:
// "2·3² + 2·3¹ + 1·3⁰ = 18 + 6 + 1 = 25".
std::string PowerSum(std::int32_t n, int base);

}  // namespace learn
