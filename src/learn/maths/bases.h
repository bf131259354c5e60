// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A change of base worked out once: the successive divisions that give the digits, and the
// digits read back as digit × power of the base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "learn/working.h"

namespace learn {

// A digit in its place: digit · base^power = value.
struct PlaceTerm {
    char digit;  // as written: '0'..'9', 'A'..'F'
    int value;   // 0..15
    int power;
    std::int64_t worth;  // value · base^power
};

struct BaseWork {
    std::int32_t n = 0;
    int base = 10;
    std::vector<DivisionRow> divisions;  // until the quotient is 0
    std::string digits;                  // n in the base, upper case
    std::vector<PlaceTerm> terms;        // the most significant first
};
BaseWork ChangeOfBase(std::int32_t n, int base);  // n >= 0, base 2..16

}  // namespace learn
