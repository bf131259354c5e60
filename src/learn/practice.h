// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a pupil's own answer the way a teacher would: right, or one hint that names the
// mistake without giving the solution. Answers are read as people write them at school (see
// learn/reading.h): "2^3·3^2·5", "2³·3²·5", "2*2*2*3*3*5", "2^3.3^2.5", "360 = 2³·3²·5",
// "m.c.d.(12, 18) = 6", "42.300", "110001₂", blanks anywhere, digits of a base in either case.
// Any text at all gives a verdict, and every hint is true: a number beyond the program's range
// is only "demasiado grande".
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
    WrongValue,
    TooBig,          // beyond the program's range
    NotWhole,        // "4,5"
    OneWritten,      // a 1 in a factorisation
    ZeroPower,       // a power 0 in a factorisation
    OtherNumber,     // "63 = ..." where 36 is asked for
    OtherName,       // "m.c.m. = ..." where the m.c.d. is asked for
    OtherNumbers,    // "m.c.d.(12, 20) = ..." where 12 and 18 are given
    OtherBase,       // a subscript that names another base
    LetterDigit,     // "1515" for FF: a digit above 9 written as a number
    Empty,           // nothing written
    NeedYesNo,       // "¿Es primo?" answered without a yes or a no
    NeedDivisor,     // a right "no" without a divisor to show it
    SaidPrime,       // "sí" for a number that is not prime
    SaidNotPrime,    // "no" for a prime
    NotDivisor,      // a number given as a divisor that is not one
    TrivialDivisor,  // 1 or the number itself given to show that it is not prime
    MissingDivisor,  // a list of divisors that lacks some
    WhichOne         // a word problem answered with the m.c.d. where it asks for the m.c.m., or the other way
};

struct Verdict {
    bool correct;
    Hint hint;
    std::string message;       // the Spanish text shown
    std::size_t position = 0;  // Unreadable: the character (from 0) where reading stopped
};

// True when the verdict decides the exercise: an answer that was read and is complete. Nothing
// written, an answer that cannot be read and a "no" still waiting for its divisor decide nothing.
bool Decides(const Verdict& verdict);

Verdict CheckFactorisation(std::int32_t n, std::string_view answer);  // n >= 2
Verdict CheckGcd(const std::vector<std::int32_t>& numbers, std::string_view answer);
Verdict CheckLcm(const std::vector<std::int32_t>& numbers, std::string_view answer);
Verdict CheckToBase(std::int32_t n, int base, std::string_view answer);  // n >= 0, base 2..16
Verdict CheckFromBase(std::string_view digits, int base, std::string_view answer);

// "¿Es primo n?": "sí", or "no" with a divisor other than 1 and n ("no, 7"). n >= 2.
Verdict CheckIsPrime(std::int32_t n, std::string_view answer);
// Every divisor of n, in any order. n >= 1.
Verdict CheckDivisors(std::int32_t n, std::string_view answer);
// A word problem whose answer is the m.c.d. (`gcd`) or the m.c.m. of the numbers; a unit may
// follow the number ("36 minutos"). `which` is the hint that says which one the question asks for.
Verdict CheckProblem(const std::vector<std::int32_t>& numbers, bool gcd, const std::string& which,
                     std::string_view answer);

}  // namespace learn
