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
    WhichOne,        // a word problem answered with the m.c.d. where it asks for the m.c.m., or the other way
    // Integers: the mistakes pupils are known to make, in the order teachers list them.
    SignAsOperation,   // 8 − (−5) = 8 − 5
    AddedAbsolutes,    // −8 + 5 = −13
    WrongSignKept,     // −9 + 4 = 5
    OrderByAbsolute,   // −8 > −3
    ProductSignRule,   // (−4) · (−3) = −12; also (−2)³ = 8
    SubtractShrinks,   // 5 − (−3) = 2, only the value written
    BracketSigns,      // 8 − (−3 + 5) = 8 − 3 + 5
    LeftToRight,       // 3 + 4 · (−2) = 7 · (−2)
    WordSign,          // "baja 5 grados" written as + 5
    ProductRuleInSum,  // −7 + (−2) = 9
    NegativeAbsolute,  // |−7| = −7
    OppositeSame,      // op(−6) = −6
    MinusSquare,       // −3² = 9
    Arithmetic,        // the signs right, an operation's result wrong: −8 + 13 = 6
    SignLost,          // −5 + 2 · 3 = 5 + 6
    Unfinished,        // every line keeps the value, and the last is not a number yet
    LikeSigns,         // −4 − 7 = −3: signs alike, the absolute values subtracted
    PowerAsProduct,    // (−5)³ = −15: base times exponent
    ProductsInOrder,   // (−18) : (−2) · 3 = (−18) : (−6): · and : not from left to right
    MinusBeforeBars    // −|−10| = 10: the minus before an absolute value dropped
};

struct Verdict {
    bool correct;
    Hint hint;
    std::string message;       // the Spanish text shown
    std::size_t position = 0;  // Unreadable: the character (from 0) where reading stopped
    std::size_t line = 0;      // the pupil's first wrong line, from 1; 0 when the verdict is not about a line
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

// Combined operations with integers: the value (`−9`, `-9`, `(−9)`), or lines of working ending in
// it, one a line or joined by "=" ("8 − (−5) = 8 + 5 = 13"). Each line is held against the one
// before; the first that does not keep the value is named (`line`) with its mistake. `expression`
// in school notation (learn/school/expressions.h); one that cannot be worked out throws
// std::invalid_argument.
Verdict CheckCombined(std::string_view expression, std::string_view answer);
// Ordering integers. Two numbers: a bare "<" or ">" states `numbers[0] ? numbers[1]`, and any true
// statement with both numbers is right ("−8 < −3", "−3 > −8"). More: the list from least to
// greatest, with "<" or commas. At least two numbers, all different.
Verdict CheckOrder(const std::vector<std::int64_t>& numbers, std::string_view answer);

}  // namespace learn
