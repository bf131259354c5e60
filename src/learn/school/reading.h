// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what a pupil writes, as it is written at school in Spain: numbers with their thousands
// grouped ("42.300", "42 300"), products of powers ("2^2·3^2", "2²·3²", "2^2.3^2", "2*2*3*3"),
// chains of equal parts ("2·131 = 262", "m.c.d.(428, 376) = 2² = 4"), the name of the m.c.d. or the
// m.c.m. before them, digits of a base with the base written under them or after them ("110001₂",
// "(110001)₂", "110001(2)"), lists of numbers ("1, 2, 3, 6") and a yes or a no ("no, 7", "919 es
// primo"). Blanks are left out, but between digits, where they group thousands in threes ("1 000
// 000") or else stand between two numbers, and in lists, where they separate. Any text is read
// to its end or to the place where reading stops, with the reason why.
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
    std::vector<Power> powers;        // the first kKeptPowers: all of any product in range
    std::size_t count = 0;            // how many powers in all
    std::optional<Power> zero_power;  // the first power written with the exponent 0
    bool one = false;                 // a 1 among the bases
    Value value;
    bool Single() const { return count == 1 && !first.written; }  // one number, no exponent
};
inline constexpr std::size_t kKeptPowers = 64;

// How a "." before three digits is read: as the point that groups thousands ("42.300"), or as
// the product dot ("7.113" as 7 · 113). A "." before anything else is always the product dot.
enum class Dots { Thousands, Times };

// Why reading stopped, and where; the hints say it in words.
struct Stop {
    enum class Why {
        Empty,           // nothing but blanks
        Unreadable,      // reading stopped at `position`
        Commas,          // factors separated by commas
        NotWhole,        // a decimal where a whole number is asked for
        DigitOutOfBase,  // a digit the base does not have
        NeedYesNo,       // an answer to a yes-or-no question that starts with neither
        SideBySide       // two numbers with blanks and no sign between them ("7 7")
    };
    // What could have been written where reading stopped.
    enum class Expect { Number, Factor, Exponent, Bracket, MoreOrEnd, Digits, ListItem, Equals };
    Why why = Why::Empty;
    std::size_t position = 0;  // the character (from 0) of the answer where reading stopped
    std::string before;  // Unreadable: the answer before that place, its end if long; SideBySide: the first number
    std::string found;   // Unreadable: what stands there (empty at the end); SideBySide: the second number;
                         // NotWhole: the number
    Expect expect = Expect::MoreOrEnd;
    int digit = 0, base = 0;  // DigitOutOfBase
};

// What reading an answer gives: the thing read, or why the reading stopped.
template <class T>
struct Reading {
    std::optional<T> value;
    Stop stop;
    static Reading Stopped(Stop s) { return {std::nullopt, std::move(s)}; }
};

enum class Name { None, Gcd, Lcm };

// A part of a chain: what stands between two "=" (or at either end), a product of powers.
struct Part {
    Product product;
    std::string text;  // as written
};

// An answer as a chain of equal parts joined by "=": "360 = 2³·3²·5", "2·131 = 262",
// "m.c.d.(428, 376) = 2² = 4"; a single number or product is a chain of one part.
struct Chain {
    Name name = Name::None;                // "m.c.d. =", "mcm:"
    std::optional<std::vector<Value>> of;  // "m.c.d.(12, 18) =": the numbers named
    std::vector<Part> parts;
};
struct ChainRules {
    bool names = false;     // "m.c.d. =" and "m.c.m. =" may stand first
    bool words = false;     // words may stand first: "Cada trozo mide 6 m", "el m.c.m. es 36"
    bool units = false;     // a unit may follow: "36 minutos", "20 litros", "6 cm²"
    bool decimals = false;  // a number with decimals ("4,5") is read, to say that it is not whole
    Dots dots = Dots::Thousands;
};
Reading<Chain> ReadChain(std::string_view answer, ChainRules rules);

// The first "." of the answer that can be read both ways, between digits and before exactly
// three ("7.113"), as written; nothing when there is none.
std::optional<std::string> AmbiguousDot(std::string_view answer);

// A sentence that says a number is prime: "919 es primo", "es un número primo". The number
// named, when there is one; nothing when the answer is not such a sentence.
struct SaysPrime {
    std::optional<Value> number;
};
std::optional<SaysPrime> ReadSaysPrime(std::string_view answer);

// Digits of a base (either case), with the base written under them or after them when it is.
// In base 10 blanks group thousands in threes; in another base they may group digits freely.
struct Digits {
    std::string text;  // upper case
    Value value;
    std::optional<Value> subscript;
};
Reading<Digits> ReadDigits(std::string_view answer, int base);

// A list of numbers: "1, 2, 3", "1 2 3", "{1; 2; 3}", "D(6) = 1, 2, 3 y 6".
Reading<std::vector<Value>> ReadList(std::string_view answer);

// A yes or a no about a number being prime, the number perhaps first ("919 es primo", "91 no es
// primo, ..."); after a no, the divisors given ("no, 7", "no, es divisible entre 7 y 13") or a
// factorisation of the number ("no, 91 = 7 · 13").
struct YesNo {
    bool yes = false;
    std::optional<Value> number;  // the number the answer speaks of, when it names one first
    std::vector<Value> divisors;
    std::optional<Chain> factorisation;
};
Reading<YesNo> ReadYesNo(std::string_view answer);

// True when the answer holds nothing but blanks.
bool Blank(std::string_view answer);

}  // namespace learn::reading
