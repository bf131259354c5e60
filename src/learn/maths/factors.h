// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of one number, worked out once for every text that tells it: its factorisation
// (prime powers and division ladder), its divisors, and the primes a pupil tries to see that it
// is prime. No words: the wording writes these.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "learn/working.h"

namespace learn {

// Prime powers (prime, exponent), ascending.
using Powers = std::vector<std::pair<std::int32_t, int>>;

// ⌊√v⌋ for v >= 0, exactly.
std::int64_t IntegerRoot(std::int64_t v);

struct FactorWork {
    std::int32_t n = 0;
    Powers powers;                  // none for n < 2
    std::vector<LadderRow> ladder;  // the division ladder down to the quotient 1
    bool Prime() const { return powers.size() == 1 && powers.front().second == 1; }
};
FactorWork Factorise(std::int32_t n);  // n >= 0

// The primes p with p² <= n, in order (none for n < 4): the ones to try.
std::vector<std::int32_t> TrialPrimes(std::int32_t n);

struct DivisorWork {
    FactorWork factors;
    std::int64_t count = 0;              // the product of the exponents plus one
    std::vector<std::int32_t> divisors;  // ascending
    // The pairs whose product is n, from both ends of the list: (1, n), (2, n/2)...
    std::vector<std::pair<std::int32_t, std::int32_t>> Pairs() const;
};
DivisorWork DivisorsOf(std::int32_t n);      // n >= 1
DivisorWork DivisorsOf(FactorWork factors);  // of a number >= 1

}  // namespace learn
