// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a pupil's own answer the way a teacher would: right, or one hint that names the
// mistake without giving the solution. Answers are read as people write them: "2^3·3^2·5",
// "2³·3²·5", "2*2*2*3*3*5", "5 · 3^2 · 2^3", "2^3 x 3^2 x 5", blanks anywhere, digits of a base
// in either case. Any text at all gives a verdict; numbers beyond 32 bits are read as wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace learn {

enum class Hint {
    None,
    Unreadable,
    NotPrime,
    WrongProduct,
    MissingFactor,
    GaveLcm,
    GaveGcd,
    NotCommonDivisor,
    NotGreatest,
    NotCommonMultiple,
    NotLeast,
    DigitOutOfBase,
    ReversedDigits,
    WrongValue
};

struct Verdict {
    bool correct;
    Hint hint;
    std::string message;       // the Spanish text shown
    std::size_t position = 0;  // Unreadable: the character (from 0) where reading stopped
};

Verdict CheckFactorisation(std::int32_t n, std::string_view answer);  // n >= 2
Verdict CheckGcd(const std::vector<std::int32_t>& numbers, std::string_view answer);
Verdict CheckLcm(const std::vector<std::int32_t>& numbers, std::string_view answer);
Verdict CheckToBase(std::int32_t n, int base, std::string_view answer);  // n >= 0, base 2..16
Verdict CheckFromBase(std::string_view digits, int base, std::string_view answer);

}  // namespace learn
