// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of each result, as it is done by hand at school: the division ladder of a
// factorisation, the successive divisions of a change of base, Euclid's algorithm, the table of
// prime exponents behind the gcd and lcm, and the exact factorial. Out-of-range arguments throw
// std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace learn {

struct LadderRow {
    std::int32_t dividend;
    std::int32_t divisor;  // the smallest prime that divides the dividend
    bool operator==(const LadderRow&) const = default;
};
// n >= 2: the rows down to the quotient 1; n < 2: none.
std::vector<LadderRow> FactorLadder(std::int32_t n);

struct DivisionRow {
    std::int32_t dividend, quotient, remainder;  // dividend = quotient * base + remainder
    bool operator==(const DivisionRow&) const = default;
};
// n >= 0, base 2..16: until the quotient is 0; n = 0 gives the one row {0, 0, 0}.
std::vector<DivisionRow> BaseDivisions(std::int32_t n, int base);

struct EuclidRow {
    std::int32_t a, b, q, r;  // a = q * b + r, 0 <= r < b
    bool operator==(const EuclidRow&) const = default;
};
// a, b >= 0: the divisions until the remainder is 0 (the last b is the gcd); b = 0: none.
std::vector<EuclidRow> EuclidSteps(std::int32_t a, std::int32_t b);

struct ExponentTable {
    std::vector<std::int32_t> primes;         // ascending: every prime that divides any number
    std::vector<std::vector<int>> exponents;  // [number][prime], numbers in the given order
};
// numbers >= 1.
ExponentTable PrimeExponents(const std::vector<std::int32_t>& numbers);

// n! in decimal digits, without separators; 0 <= n <= 1000.
std::string ExactFactorial(int n);

// The number of zeros at the end of n!, and the terms ⌊n/5⌋, ⌊n/25⌋, ... that make it up
// (the terms that are not 0).
std::vector<int> TrailingZeroTerms(int n);

}  // namespace learn
