// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a pupil decides whether a number is prime: the primes to try stop at its square root, and
// the criteria of divisibility by 2, 3, 5 and 11 spare most divisions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace learn {

// The primes p with p² <= n, in order (none for n < 4).
std::vector<std::int32_t> TrialPrimes(std::int32_t n);

// Its square root as a pupil writes it: "√49 = 7", "√97 ≈ 9,8" (cut, not rounded, to one decimal).
std::string RootText(std::int32_t n);

// The primes to try as a list: "2, 3, 5 y 7"; a long one shortened: "2, 3, 5, …, 43".
std::string TrialList(const std::vector<std::int32_t>& primes);

// The school's criterion that shows at once that n is divisible by p, for p = 2, 3, 5 and 11,
// as a hint that does not give the divisor away; empty for any other p.
std::string CriterionHint(std::int32_t p);

}  // namespace learn
