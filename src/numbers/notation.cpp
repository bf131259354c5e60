// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/notation.h"

#include <algorithm>

#include "util/limits.h"

namespace numbers {

// Turns whole numbers into digit texts and back, one character per digit, with the letters from A
// standing for 10 and up. DigitChar and DigitValue map single digits, and the other functions
// build on them. ToBase and FromBase both work from the least significant digit, so ToBase has to
// reverse its text at the end. DigitsValid is stricter than FromBase, which reads lower case too.
char DigitChar(int value) { return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value]; }

int DigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'A' && c <= U'Z') return static_cast<int>(c - U'A') + 10;
    if (c >= U'a' && c <= U'z') return static_cast<int>(c - U'a') + 10;
    return -1;
}

std::string ToBase(std::int32_t n, std::uint8_t base) {
    if (base < 2 || base > 16) return {};  // no positional notation, or no digits
    auto value = static_cast<std::uint32_t>(n);
    const std::uint32_t b = base;
    std::string out;
    do {
        out.push_back(DigitChar(static_cast<int>(value % b)));
        value /= b;
    } while (value >= b);
    // The loop stops once the quotient is below the base, leaving the leading digit: 5 in base 2
    // gives 1, then 0, then this last 1. For 0 the loop has already written "0".
    if (value > 0) out.push_back(DigitChar(static_cast<int>(value)));
    std::reverse(out.begin(), out.end());
    return out;
}

std::int32_t FromBase(std::uint8_t base, const std::string& text) {
    std::uint64_t value = 0;
    std::uint64_t weight = 1;
    bool weight_too_large = false;  // past the largest integer any non-zero digit is too large
    constexpr auto kMax = static_cast<std::uint64_t>(util::kMaxInteger);
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int digit = DigitValue(static_cast<unsigned char>(*it));
        if (digit < 0 || digit >= base) return 0;
        const auto d = static_cast<std::uint64_t>(digit);
        if (d != 0) {
            if (weight_too_large) return 0;
            value += d * weight;
            if (value > kMax) return 0;
        }
        // The weight stops growing once it passes the maximum, so leading zeros, however many,
        // cannot overflow it.
        if (!weight_too_large) {
            weight *= base;
            if (weight > kMax) weight_too_large = true;
        }
    }
    return static_cast<std::int32_t>(value);
}

bool DigitsValid(const std::string& text, std::uint16_t base) {
    // An empty text passes, as no character fails.
    const int allowed = std::min<int>(base, 16);
    return std::all_of(text.begin(), text.end(), [allowed](char c) {
        const int d = DigitValue(static_cast<unsigned char>(c));
        return d >= 0 && d < allowed && !(c >= 'a' && c <= 'z');  // upper case only
    });
}

}  // namespace numbers
