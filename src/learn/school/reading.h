// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what a pupil writes, as it is written at school in Spain: numbers with their thousands
// grouped ("42.300", "42 300"), products of powers ("2^2·3^2", "2²·3²", "2^2.3^2", "2*2*3*3"),
// the name of the m.c.d. or the m.c.m. before a value ("m.c.d.(12, 18) = 6"), the number asked
// about before its factorisation ("36 = 2²·3²"), digits of a base with the base as a subscript
// ("110001₂", "(110001)₂"), lists of numbers ("1, 2, 3, 6") and a yes or a no with divisors
// ("no, 7"). A "." is a thousands separator only before a group of exactly three digits;
// elsewhere, between factors, it is the product dot. Blanks are left out, but in lists, where
// they separate. Any text is read to its end or to the place where reading stops, with the
// verdict that says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace learn::reading {

// A value read from an answer: exact up to the largest integer, only "too large" above it.
struct Value {
    std::uint64_t v = 0;
    bool big = false;
    bool Is(std::int64_t other) const { return !big && static_cast<std::int64_t>(v) == other; }
    // Appends a digit of the base; past the largest integer the value is only "too large".
    void AddDigit(std::uint64_t base, std::uint64_t digit);
};
Value Times(Value a, Value b);

struct Power {
    Value base;
    Value exponent;        // 1 when none is written
    bool written = false;  // an exponent is written
};

// A product as read: what a check needs of it, kept small for any length of answer.
struct Product {
    Power first;
    std::vector<Power> powers;        // of a factorisation, the first kKeptPowers: all of any product in range
    std::size_t count = 0;            // how many powers in all
    std::optional<Power> zero_power;  // the first power written with the exponent 0
    bool one = false;                 // a 1 among the bases
    Value value;
    bool Single() const { return count == 1 && !first.written; }  // one number, no exponent
};
inline constexpr std::size_t kKeptPowers = 64;

// Why reading stopped, and where; the hints say it in words.
struct Stop {
    enum class Why {
        Empty,           // nothing but blanks
        Unreadable,      // reading stopped at `position`
        Commas,          // factors separated by commas
        NotWhole,        // a decimal where a whole number is asked for
        DigitOutOfBase,  // a digit the base does not have
        NeedYesNo        // an answer to a yes-or-no question that starts with neither
    };
    Why why = Why::Empty;
    std::size_t position = 0;  // the character (from 0) of the answer where reading stopped
    std::string shown;         // Unreadable, Commas: the answer around that place, marked; NotWhole: the number
    int digit = 0, base = 0;   // DigitOutOfBase
};

// What reading an answer gives: the thing read, or why the reading stopped.
template <class T>
struct Reading {
    std::optional<T> value;
    Stop stop;
    static Reading Stopped(Stop s) { return {std::nullopt, std::move(s)}; }
};

// A factorisation: the product, with the number written before it ("36 = ...") when there is one.
struct Factorisation {
    std::optional<Value> left;
    Product product;
};
Reading<Factorisation> ReadFactorisation(std::string_view answer);

enum class Name { None, Gcd, Lcm };

// One number (a product of powers is read as its value), with what may stand before it.
struct Number {
    Name name = Name::None;                // "m.c.d. =", "mcm:"
    std::optional<std::vector<Value>> of;  // "m.c.d.(12, 18) =": the numbers named
    std::optional<Value> subscript;        // "(49)₁₀": the base written under it
    Value value;
};
struct NumberRules {
    bool names = false;      // "m.c.d. =" and "m.c.m. =" may stand before it
    bool words = false;      // words before it and a unit after it: "Cada trozo mide 6 m"
    bool subscript = false;  // a base may stand under it: "49₁₀"
};
Reading<Number> ReadNumber(std::string_view answer, NumberRules rules);

// Digits of a base (either case), with the base written under them when there is one.
struct Digits {
    std::string text;  // upper case
    Value value;
    std::optional<Value> subscript;
};
Reading<Digits> ReadDigits(std::string_view answer, int base);

// A list of numbers: "1, 2, 3", "1 2 3", "{1; 2; 3}", "D(6) = 1, 2, 3 y 6".
Reading<std::vector<Value>> ReadList(std::string_view answer);

// A yes or a no; after a no, the divisors given ("no, 7", "no, es divisible entre 7 y 13") or
// a factorisation of the number ("no, 91 = 7 · 13").
struct YesNo {
    bool yes = false;
    std::vector<Value> divisors;
    std::optional<Factorisation> factorisation;
};
Reading<YesNo> ReadYesNo(std::string_view answer);

// True when the answer holds nothing but blanks.
bool Blank(std::string_view answer);

}  // namespace learn::reading
