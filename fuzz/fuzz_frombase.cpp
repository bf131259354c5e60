// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Digit texts in any base: FromBase never exceeds 2147483647, and a valid non-zero reading
// writes back as the same digits without leading zeros.
#include <cstddef>
#include <cstdint>
#include <string>

#include "numbers/notation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t base = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool valid = numbers::DigitsValid(text, base);
    const std::int32_t value = numbers::FromBase(base, text);
    if (value < 0) __builtin_trap();
    if (valid && value > 0 && base >= 2 && base <= 16) {
        const std::size_t first = text.find_first_not_of('0');
        if (numbers::ToBase(value, base) != text.substr(first)) __builtin_trap();
    }
    return 0;
}
