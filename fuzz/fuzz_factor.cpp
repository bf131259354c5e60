// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any 32-bit value: the factorisation text multiplies back to the number, its factors rise,
// and every base text reads back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "numbers/arith.h"
#include "numbers/notation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::int32_t n = 0;
    std::memcpy(&n, data, 4);
    const std::string text = numbers::FactorText(n);
    if (n <= 1) {
        if (!text.empty()) __builtin_trap();
        return 0;
    }
    // Parse "p^(e) · q · r" back: an optional leading separator, then factors.
    std::uint64_t product = 1;
    std::uint64_t last = 1;
    const std::string sep = " \u00B7 ";
    std::size_t i = text.compare(0, sep.size(), sep) == 0 ? sep.size() : 0;
    while (i < text.size()) {
        std::uint64_t p = 0, e = 1;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') p = p * 10 + static_cast<unsigned>(text[i++] - '0');
        if (text.compare(i, 2, "^(") == 0) {
            i += 2;
            e = 0;
            while (text[i] != ')') e = e * 10 + static_cast<unsigned>(text[i++] - '0');
            ++i;
        }
        if (p <= last) __builtin_trap();
        last = p;
        for (std::uint64_t k = 0; k < e; ++k) product *= p;
        if (i < text.size()) {
            if (text.compare(i, sep.size(), sep) != 0) __builtin_trap();
            i += sep.size();
        }
    }
    if (product != static_cast<std::uint64_t>(n)) __builtin_trap();
    for (std::uint8_t b = 2; b <= 16; ++b)
        if (numbers::FromBase(b, numbers::ToBase(n, b)) != n) __builtin_trap();
    return 0;
}
