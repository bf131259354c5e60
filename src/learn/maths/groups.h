// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The m.c.d. and m.c.m. of a group of numbers worked out once: the prime exponents of each and
// the powers they give, and Euclid's algorithm two numbers at a time with the m.c.m. carried
// exactly however large it grows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "learn/maths/factors.h"
#include "learn/working.h"

namespace learn {

struct GroupWork {
    std::vector<std::int32_t> numbers;
    std::vector<std::size_t> factored;  // the places of the numbers but 0, whose exponents the table holds
    ExponentTable table;
    Powers common, all;              // each prime with its least exponent (where all share it), and with its greatest
    bool zero = false, one = false;  // a 0 or a 1 among the numbers
    std::int32_t gcd = 0;
    std::optional<std::int32_t> lcm;  // within the program's range; none past it
};
GroupWork GroupOf(const std::vector<std::int32_t>& numbers);  // numbers >= 0

// Two numbers of Euclid's algorithm: the larger divided by the smaller until the remainder is 0.
struct GcdPair {
    std::int32_t a, b;            // a >= b
    std::vector<EuclidRow> rows;  // none when b is 0: the m.c.d. is then a
    std::int32_t gcd;
};

// One step of the m.c.m. carried two at a time: m.c.m.(lcm, next) = lcm · next : gcd.
struct LcmLink {
    std::string lcm;  // exact digits
    std::int32_t next;
    bool zero;  // lcm or next is 0: the m.c.m. is 0
    std::uint32_t gcd = 0;
    std::string product, result;  // exact digits
};

struct EuclidWork {
    std::vector<std::int32_t> numbers;
    std::vector<GcdPair> pairs;  // the m.c.d. so far with each number after the first
    std::int32_t gcd = 0;
    std::vector<LcmLink> links;  // with each number after the first, up to the first 0
    std::string lcm;             // exact digits
    // The pairs worth writing: up to the first whose m.c.d. is 1, as 1 divides every number.
    std::size_t PairsNeeded() const;
};
EuclidWork EuclidOf(const std::vector<std::int32_t>& numbers);  // two or more, >= 0

// The exact value of a product of prime powers, in decimal digits.
std::string PowersValue(const Powers& powers);

}  // namespace learn
