// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the numbers of an exercise: one number that fits a rule, or a group of two or three
// numbers for an m.c.d. or an m.c.m. Each draw tries at random a bounded number of times and then
// searches in order, so that it is quick for any range and finds a number (or a group) whenever
// its search can, whatever the seed; the search alone tells whether a range can give one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "learn/exercises.h"

namespace learn::drawing {

struct Span {
    std::int64_t low, high;  // both included; empty when low > high
};

// A number of the span that `fits`: random tries first, then a scan from a random place through
// at most `scan` numbers of the span (the whole span when it is shorter). Nothing when no number
// seen fits.
std::optional<std::int32_t> Pick(Span span, Draws& draws, const std::function<bool(std::int32_t)>& fits,
                                 std::int64_t scan = 4096);

struct GroupRules {
    std::size_t count = 2;     // 2 or 3 distinct numbers
    std::int64_t lcm_max = 0;  // the m.c.m. stays within it (0: within 64 bits)
    std::int32_t min_gcd = 1;  // the m.c.d. is at least this (random tries only)
    int common_share = 8;      // out of 10 random tries, how many share a factor on purpose
};

// Distinct numbers of the span (1 or more) under the rules, at random.
std::optional<std::vector<std::int32_t>> PickGroup(Span span, const GroupRules& rules, Draws& draws);
// The same by search alone: whether the span can give a group at all.
std::optional<std::vector<std::int32_t>> FindGroup(Span span, const GroupRules& rules);

// The number of prime factors of n counted with their exponents (Ω): 12 = 2²·3 has 3.
int PrimeFactorCount(std::int32_t n);

}  // namespace learn::drawing
