// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "learn/writing.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/limits.h"
#include "util/utf8.h"

namespace learn {

namespace {

// Checks a pupil's typed answer and returns a verdict with one hint for the mistake found. Prepare
// drops the blanks, then ReadProduct parses powers or ReadDigits parses digits in a base, and
// either can stop with a verdict of its own that the checker passes on. The checkers compare the
// value read with the right one, then with known slips, the more specific first. Values past kMax
// collapse into "too large", so a long answer cannot overflow. Bad arguments from the caller
// throw; bad answers do not.
constexpr std::uint64_t kMax = util::kMaxInteger;  // beyond it a value is only "too large"

// A value read from an answer: exact up to the largest integer, "too large" above.
struct Value {
    std::uint64_t v = 0;
    bool big = false;
    // A value too large equals nothing, not even another such value, so callers ask about big
    // separately.
    bool operator==(std::int64_t other) const { return !big && static_cast<std::int64_t>(v) == other; }
    std::string Text() const { return big ? "más de " + std::to_string(kMax) : std::to_string(v); }
    // Appends a digit of the base; past the largest integer the value is only "too large".
    void AddDigit(std::uint64_t base, std::uint64_t digit) {
        // Once too large, a value stays so, and further digits change nothing.
        if (big) return;
        v = v * base + digit;
        // v goes back to 0 here, so it means nothing while big is set; test big before using v.
        if (v > kMax) *this = {0, true};
    }
};

Value Times(Value a, Value b) {
    // A factor of 0 wins even over a value too large to hold, since the product is exactly 0
    // whatever the other factor was.
    if (a.big || b.big) return (a == 0 || b == 0) ? Value{0, false} : Value{0, true};
    const std::uint64_t p = a.v * b.v;  // both are at most 2^31: no wrap in 64 bits
    return p > kMax ? Value{0, true} : Value{p, false};
}

struct Power {
    Value base;
    Value exponent;
};

// What reading an answer gives: the thing read, or the verdict that stopped the reading.
template <class T>
struct Reading {
    // Either value is set, or it is empty and stop says why; after a success stop holds only its
    // defaults, so test value first.
    std::optional<T> value;
    Verdict stop;
    static Reading Stopped(Verdict v) { return {std::nullopt, std::move(v)}; }
};

// The answer's characters without its blanks, each with its place in the answer.
struct Chars {
    std::u32string text;
    // Has one entry for each character of text: at[k] is the index in original, which lets an
    // error point at what the pupil typed, blanks included.
    std::vector<std::size_t> at;
    std::u32string original;
};

Chars Prepare(std::string_view answer) {
    Chars c;
    c.original = util::ToUtf32(std::string(answer));
    // Blanks vanish even inside a number, so "1 000" is read as 1000.
    for (std::size_t i = 0; i < c.original.size(); ++i) {
        const char32_t ch = c.original[i];
        if (ch == U' ' || ch == U'\t' || ch == U'\u00A0' || ch == U'\u2009' || ch == U'\u202F' || ch == U'\r' ||
            ch == U'\n')
            continue;
        c.text.push_back(ch);
        c.at.push_back(i);
    }
    return c;
}

Verdict Right() { return {true, Hint::None, "\u00A1Correcto!", 0}; }
Verdict Wrong(Hint hint, std::string message) { return {false, hint, std::move(message), 0}; }

// "No entiendo la respuesta: 2^3·?a" with the place marked by "?"; a long answer is cut around it.
Verdict Unreadable(const Chars& c, std::size_t k) {
    // A k past the end, as in an answer that stops at "2·", marks the end of the original text.
    const std::size_t place = k < c.at.size() ? c.at[k] : c.original.size();
    // Shows at most 24 characters on each side of the mark, with an ellipsis where something was
    // cut off.
    const std::size_t from = place > 24 ? place - 24 : 0;
    const std::size_t to = std::min(c.original.size(), place + 24);
    std::u32string shown = (from > 0 ? U"\u2026" : U"") + c.original.substr(from, place - from) + U"?" +
                           c.original.substr(place, to - place) + (to < c.original.size() ? U"\u2026" : U"");
    if (c.original.empty()) shown = U"(vacía)";
    return {false, Hint::Unreadable, "No entiendo la respuesta: " + util::ToUtf8(shown), place};
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

bool IsTimes(char32_t ch) {
    return ch == U'\u00B7' || ch == U'*' || ch == U'x' || ch == U'X' || ch == U'\u00D7' || ch == U'\u22C5' ||
           ch == U'\u2219';
}

// Decimal digits at k (at least one); advances k.
std::optional<Value> Number(const std::u32string& t, std::size_t& k) {
    // Leaves k alone when there is no digit, so the caller can report the exact place.
    if (k >= t.size() || !IsDigit(t[k])) return std::nullopt;
    Value v;
    for (; k < t.size() && IsDigit(t[k]); ++k) v.AddDigit(10, t[k] - U'0');
    return v;
}

// A product of powers: term { times term }, term = number [ "^" number | "^(" number ")" |
// superscript digits ].
Reading<std::vector<Power>> ReadProduct(const Chars& c) {
    std::vector<Power> powers;
    const std::u32string& t = c.text;
    std::size_t k = 0;
    const auto stop = [&c](std::size_t at) { return Reading<std::vector<Power>>::Stopped(Unreadable(c, at)); };
    if (t.empty()) return stop(0);
    for (;;) {
        const std::optional<Value> base = Number(t, k);
        if (!base) return stop(k);
        Value exponent{1, false};
        if (k < t.size() && t[k] == U'^') {
            ++k;
            // Brackets are optional, but one that is opened must be closed: "2^(3)" and "2^3" read
            // alike, "2^(3" stops at the end.
            const bool paren = k < t.size() && t[k] == U'(';
            if (paren) ++k;
            const std::optional<Value> e = Number(t, k);
            if (!e) return stop(k);
            if (paren) {
                if (k >= t.size() || t[k] != U')') return stop(k);
                ++k;
            }
            exponent = *e;
        } else if (k < t.size() && SuperscriptValue(t[k]) >= 0) {
            // Restarts from 0, as the default 1 would otherwise become the leading digit: "2¹⁰"
            // would give 110 in place of 10.
            exponent = {0, false};
            for (; k < t.size() && SuperscriptValue(t[k]) >= 0; ++k)
                exponent.AddDigit(10, static_cast<std::uint64_t>(SuperscriptValue(t[k])));
        }
        powers.push_back({*base, exponent});
        if (k == t.size()) return {std::move(powers), {}};
        if (!IsTimes(t[k])) return stop(k);
        ++k;
    }
}

Value PowerValue(const Power& p) {
    // Comes first, so that any base to the power 0 counts as 1, including 0 and a base too large
    // to hold.
    if (p.exponent == 0) return {1, false};
    // Settled without the loop, which for these bases would never overflow and so would run as
    // often as a huge exponent says.
    if (p.base == 0 || p.base == 1) return p.base;
    if (p.exponent.big || p.base.big) return {0, true};
    Value v{1, false};
    // The base is 2 or more here, so the value at least doubles at each step and passes the limit
    // after a few dozen, however large the exponent.
    for (std::uint64_t i = 0; i < p.exponent.v && !v.big; ++i) v = Times(v, p.base);
    return v;
}

Value ProductValue(const std::vector<Power>& powers) {
    Value v{1, false};
    for (const Power& p : powers) v = Times(v, PowerValue(p));
    return v;
}

// The test for big comes first because v is then 0 and says nothing about the number.
bool IsPrime(const Value& v) { return !v.big && numbers::IsPrime(static_cast<std::int32_t>(v.v)); }

// The lcm, or -1 when it passes 64 bits (far past any answer that can be read exactly).
std::int64_t LcmOf(const std::vector<std::int32_t>& numbers) { return numbers::LcmOf(numbers).value_or(-1); }

// Guards the caller's numbers, not the pupil's answer, hence an exception and not a verdict.
void Validate(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2) throw std::invalid_argument("at least two numbers");
    for (std::int32_t n : numbers)
        if (n < 0) throw std::invalid_argument("numbers must not be negative");
}

// The answer about a group of numbers (two or more, not negative), read as one number: a
// product of powers is read too ("2²·3" for 12).
Reading<Value> ReadNumberFor(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    Validate(numbers);
    Reading<std::vector<Power>> product = ReadProduct(Prepare(answer));
    // The stop verdict is moved across because a Reading of powers and a Reading of a value are
    // different types.
    if (!product.value) return Reading<Value>::Stopped(std::move(product.stop));
    return {ProductValue(*product.value), {}};
}

// The digits of an answer in a base, in upper case, and their value.
struct Digits {
    std::string text;
    Value value;
};

Reading<Digits> ReadDigits(const Chars& c, int base) {
    if (c.text.empty()) return Reading<Digits>::Stopped(Unreadable(c, 0));
    Digits read;
    for (std::size_t k = 0; k < c.text.size(); ++k) {
        // A character that is a digit in no base is unreadable, whereas a digit too high for this
        // base gets its own hint: 2 in base 2 is a mistake of the pupil, not of typing.
        const int d = numbers::DigitValue(c.text[k]);
        if (d < 0) return Reading<Digits>::Stopped(Unreadable(c, k));
        if (d >= base)
            return Reading<Digits>::Stopped(Wrong(
                Hint::DigitOutOfBase,
                std::string("El dígito ") + numbers::DigitChar(d) + " no existe en base " + std::to_string(base)));
        // Rewriting the digit puts it in upper case, as text compared with ToBase must be. Leading
        // zeros stay, since CheckToBase needs them when it reverses the text.
        read.text += numbers::DigitChar(d);
        read.value.AddDigit(static_cast<std::uint64_t>(base), static_cast<std::uint64_t>(d));
    }
    return {std::move(read), {}};
}

std::string WithoutLeadingZeros(const std::string& s) {
    // A text of zeros alone keeps one of them, so 0 never turns into an empty string.
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

}  // namespace

// Judges the product first, then the factors. For 12, "2²·3" is right, "4·3" has a factor that is
// not prime, "2·3" lacks a 2, and "2·5" has the wrong product, 10.
Verdict CheckFactorisation(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckFactorisation: n must be 2 or more");
    const Reading<std::vector<Power>> read = ReadProduct(Prepare(answer));
    if (!read.value) return read.stop;
    const std::vector<Power>& powers = *read.value;
    const Value product = ProductValue(powers);
    if (product == n) {
        // A power with exponent 0 is worth 1 and adds no factor, so its base is not asked to be
        // prime.
        for (const Power& power : powers)
            if (!(power.exponent == 0) && !IsPrime(power.base))
                return Wrong(Hint::NotPrime, power.base.Text() + " no es primo");
        return Right();
    }
    // The test for 0 must stand before the remainder, which would otherwise divide by 0.
    if (!product.big && product.v > 0 && n % static_cast<std::int64_t>(product.v) == 0)
        return Wrong(Hint::MissingFactor,
                     "Falta multiplicar por " + std::to_string(n / static_cast<std::int64_t>(product.v)));
    return Wrong(Hint::WrongProduct, "El producto da " + product.Text() + ", no " + std::to_string(n));
}

Verdict CheckGcd(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    const Reading<Value> read = ReadNumberFor(numbers, answer);
    if (!read.value) return read.stop;
    const Value& v = *read.value;
    const std::int64_t gcd = numbers::GcdOf(numbers), lcm = LcmOf(numbers);
    // Right is tested before the lcm, because equal numbers have the same gcd and lcm and must not
    // be told they gave the wrong one.
    if (v == gcd) return Right();
    if (v == lcm) return Wrong(Hint::GaveLcm, "Ese es el MCM, no el mcd");
    // For 12 and 18, 4 stops at 18, which it does not divide, while 3 passes both and is only not
    // the greatest.
    for (std::int32_t n : numbers)
        if (v.big || v.v == 0 || n % static_cast<std::int64_t>(v.v) != 0)
            return Wrong(Hint::NotCommonDivisor, v.Text() + " no divide a " + std::to_string(n));
    return Wrong(Hint::NotGreatest, "Es un divisor común, pero hay uno mayor");
}

Verdict CheckLcm(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    const Reading<Value> read = ReadNumberFor(numbers, answer);
    if (!read.value) return read.stop;
    const Value& v = *read.value;
    const std::int64_t gcd = numbers::GcdOf(numbers), lcm = LcmOf(numbers);
    // As in CheckGcd, the right value is tested before the likely mix-up, for numbers whose gcd
    // and lcm are equal.
    if (v == lcm) return Right();
    if (v == gcd) return Wrong(Hint::GaveGcd, "Ese es el mcd, no el MCM");
    // 0 would pass the loop below as a multiple of each nonzero number, so it is answered here
    // with its own explanation.
    if (v == 0)
        return Wrong(Hint::NotLeast, "0 es múltiplo de todos, pero el MCM es el menor múltiplo común que no es 0");
    // For 4 and 6, 8 fails at 6 and 24 passes as a multiple that is not the least. A 0 among the
    // numbers has no multiple but 0; testing n != 0 first also keeps the remainder from dividing
    // by 0.
    for (std::int32_t n : numbers)
        if (v.big || (n != 0 && static_cast<std::int64_t>(v.v) % n != 0) || n == 0)
            return Wrong(Hint::NotCommonMultiple, v.Text() + " no es múltiplo de " + std::to_string(n));
    return Wrong(Hint::NotLeast, "Es un múltiplo común, pero hay uno menor");
}

Verdict CheckToBase(std::int32_t n, int base, std::string_view answer) {
    if (n < 0 || base < 2 || base > 16) throw std::invalid_argument("CheckToBase: n >= 0 and base 2..16");
    const Reading<Digits> read = ReadDigits(Prepare(answer), base);
    if (!read.value) return read.stop;
    const Digits& digits = *read.value;
    // Compares values, not texts, so leading zeros and lower-case digits are accepted.
    if (digits.value == n) return Right();
    const std::string expected = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    // Finds remainders copied from the first division down: 6 in base 2 is 110, and the answer
    // "011" reversed gives just that. Zeros are then stripped so that an extra 0 at the end of the
    // answer does not hide the slip.
    const std::string reversed(digits.text.rbegin(), digits.text.rend());
    if (WithoutLeadingZeros(reversed) == expected)
        return Wrong(Hint::ReversedDigits, "Has leído los restos de arriba abajo");
    return Wrong(Hint::WrongValue, "Ese número vale " + digits.value.Text() + ", no " + std::to_string(n));
}

Verdict CheckFromBase(std::string_view digits, int base, std::string_view answer) {
    if (base < 2 || base > 16) throw std::invalid_argument("CheckFromBase: base 2..16");
    const std::string given(digits);
    if (given.empty() || given.size() > 64 || !numbers::DigitsValid(given, static_cast<std::uint16_t>(base)))
        throw std::invalid_argument("CheckFromBase: the digits must be upper-case digits of the base");
    const std::int32_t expected = numbers::FromBase(static_cast<std::uint8_t>(base), given);
    // The answer is a decimal number whatever the base of the digits given.
    const Reading<Digits> read = ReadDigits(Prepare(answer), 10);
    if (!read.value) return read.stop;
    const Value& v = read.value->value;
    if (v == expected) return Right();
    // The value of the digits read from the other end: "1101" is 13, and an answer of 11 comes
    // from reading it as "1011".
    const std::string backwards(given.rbegin(), given.rend());
    if (v == numbers::FromBase(static_cast<std::uint8_t>(base), backwards) && backwards != given)
        return Wrong(Hint::ReversedDigits, "Has leído los dígitos de derecha a izquierda");
    // An answer too large to hold exceeds any 32-bit value, so it too is told that the number is
    // worth less.
    const bool more = v.big || static_cast<std::int64_t>(v.v) > expected;
    return Wrong(Hint::WrongValue, v.Text() + " no es su valor: " + given + " en base " + std::to_string(base) +
                                       (more ? " vale menos" : " vale más"));
}

}  // namespace learn
