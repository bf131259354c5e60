// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/notation.h"

#include <algorithm>

namespace numbers {

namespace {
constexpr char kDigits[] = "0123456789ABCDEF";
}

std::string ToBase(std::int32_t n, std::uint8_t base) {
    if (base < 2 || base > 16) return {};  // no positional notation, or no digits
    auto value = static_cast<std::uint32_t>(n);
    const std::uint32_t b = base;
    std::string out;
    do {
        out.push_back(kDigits[value % b]);
        value /= b;
    } while (value >= b);
    if (value > 0) out.push_back(kDigits[value]);
    std::reverse(out.begin(), out.end());
    return out;
}

std::int32_t FromBase(std::uint8_t base, const std::string& text) {
    std::uint64_t value = 0;
    std::uint64_t weight = 1;
    bool weight_too_large = false;  // past 2147483647 any non-zero digit is too large
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        char c = *it;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const char* pos = std::find(kDigits, kDigits + 16, c);
        const auto d = static_cast<std::uint64_t>(pos - kDigits);
        if (pos == kDigits + 16 || d >= base) return 0;
        if (d != 0) {
            if (weight_too_large) return 0;
            value += d * weight;
            if (value > 2147483647u) return 0;
        }
        if (!weight_too_large) {
            weight *= base;
            if (weight > 2147483647u) weight_too_large = true;
        }
    }
    return static_cast<std::int32_t>(value);
}

bool DigitsValid(const std::string& text, std::uint16_t base) {
    const std::size_t allowed = std::min<std::size_t>(base, 16);
    return std::all_of(text.begin(), text.end(),
                       [allowed](char c) { return std::find(kDigits, kDigits + allowed, c) != kDigits + allowed; });
}

}  // namespace numbers
