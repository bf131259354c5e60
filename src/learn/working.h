// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of each result, as it is done by hand at school: the division ladder of a
// factorisation with the reason each prime divides, the trial divisions that show a number is
// prime, the divisors, the successive divisions of a change of base and its grouping of bits,
// Euclid's algorithm, the table of prime exponents and the simultaneous ladder behind the gcd and
// lcm, and exact products beyond 64 bits. Out-of-range arguments throw std::invalid_argument.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gmpxx.h>

namespace learn {

struct LadderRow {
    std::int32_t dividend;
    std::int32_t divisor;  // the smallest prime that divides the dividend
    bool operator==(const LadderRow&) const = default;
};
// n >= 2: the rows down to the quotient 1; n < 2: none.
std::vector<LadderRow> FactorLadder(std::int32_t n);

// Why a prime divides a dividend, by the criterion taught for it: 2 and 5 by the last digit, 3 by
// the sum of the digits, 11 by the difference of the sums of alternate digits (up to six digits);
// any other prime, and 3 and 11 when the dividend has one digit or too many, by the exact
// division; a dividend that is the prime itself is prime.
struct DivisibilityReason {
    enum class Rule { LastDigitEven, LastDigitFiveOrZero, DigitSum, AlternateSums, ExactDivision, IsPrime };
    Rule rule;
    std::int32_t dividend, prime;
    std::vector<int> digits;  // DigitSum: the digits added; AlternateSums: the first group
    std::vector<int> others;  // AlternateSums: the second group, subtracted (its sum is not larger)
    std::int64_t value = 0;   // DigitSum: the sum; AlternateSums: the difference; ExactDivision: the quotient;
                              // IsPrime: the whole part of the square root
    bool operator==(const DivisibilityReason&) const = default;
};
// `row.divisor` divides `row.dividend` (both >= 2); throws std::invalid_argument otherwise.
DivisibilityReason ReasonOf(const LadderRow& row);
// The reason in a few words: "termina en 0, cifra par", "4 + 5 = 9, múltiplo de 3",
// "91 : 7 = 13, exacta", "es primo".
std::string ReasonText(const DivisibilityReason& reason);

// The trial divisions that decide whether n (>= 2) is prime: the primes up to √n in order, up to
// the first that divides n.
struct TrialDivision {
    std::int32_t n;
    std::int64_t root_tenths;          // ⌊10·√n⌋: √n with one decimal, rounded down
    std::vector<std::int32_t> primes;  // the primes tried, ascending
    std::int32_t divisor = 0;          // the last of them when it divides n; 0 when n is prime
};
TrialDivision TrialDivisions(std::int32_t n);

// The divisors of n (>= 1), ascending.
std::vector<std::int32_t> Divisors(std::int32_t n);
// How many divisors n (>= 1) has: the product of the exponents plus one.
std::int64_t DivisorCount(std::int32_t n);

struct DivisionRow {
    std::int32_t dividend, quotient, remainder;  // dividend = quotient * base + remainder
    bool operator==(const DivisionRow&) const = default;
};
// n >= 0, base 2..16: until the quotient is 0; n = 0 gives the one row {0, 0, 0}.
std::vector<DivisionRow> BaseDivisions(std::int32_t n, int base);

// The binary digits of n (>= 0) in groups of `bits` (3 for base 8, 4 for base 16) from the right,
// the leftmost filled with zeros, each with the digit it makes in base 2^bits.
struct BitGroup {
    std::string bits;  // "101"
    char digit;        // '5'
    bool operator==(const BitGroup&) const = default;
};
std::vector<BitGroup> BitGroups(std::int32_t n, int bits);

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

// One row of the simultaneous ladder: the numbers as they stand, and the smallest prime that
// divides at least one of them; the next row divides those it divides.
struct SimultaneousRow {
    std::vector<std::int32_t> values;
    std::int32_t prime;
    bool common;  // the prime divides all of them: a factor of the gcd
    bool operator==(const SimultaneousRow&) const = default;
};
// numbers >= 1: the rows until every number is 1 (the row of ones is not included).
std::vector<SimultaneousRow> SimultaneousLadder(const std::vector<std::int32_t>& numbers);

// A whole number of any size (>= 0), for the products of the working that pass 64 bits.
class BigNatural {
public:
    explicit BigNatural(std::uint64_t value = 0);
    void MultiplyBy(std::uint32_t factor);
    // Divides by `divisor` (>= 1) and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor);
    std::uint32_t Remainder(std::uint32_t divisor) const;  // divisor >= 1
    bool IsZero() const { return value_ == 0; }
    std::string Digits() const;  // decimal, without separators
    bool operator==(const BigNatural& other) const { return value_ == other.value_; }

private:
    mpz_class value_;
};

// n! in decimal digits, without separators; 0 <= n <= 1000.
std::string ExactFactorial(int n);

// The number of zeros at the end of n!, and the terms ⌊n/5⌋, ⌊n/25⌋, ... that make it up
// (the terms that are not 0).
std::vector<int> TrailingZeroTerms(int n);

}  // namespace learn
