// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/utf8.h"

namespace learn {

namespace {

constexpr std::uint64_t kMax = 2147483647;  // beyond it a value is only "too large"

// A value read from an answer: exact up to 2147483647, "too large" above.
struct Value {
    std::uint64_t v = 0;
    bool big = false;
    bool operator==(std::int64_t other) const { return !big && static_cast<std::int64_t>(v) == other; }
    std::string Text() const { return big ? "más de " + std::to_string(kMax) : std::to_string(v); }
};

Value Times(Value a, Value b) {
    if (a.big || b.big) return (a == 0 || b == 0) ? Value{0, false} : Value{0, true};
    const std::uint64_t p = a.v * b.v;  // both are at most 2^31: no wrap in 64 bits
    return p > kMax ? Value{0, true} : Value{p, false};
}

struct Power {
    Value base;
    Value exponent;
};

// The answer's characters without its blanks, each with its place in the answer.
struct Chars {
    std::u32string text;
    std::vector<std::size_t> at;
    std::u32string original;
};

Chars Prepare(std::string_view answer) {
    Chars c;
    c.original = util::ToUtf32(std::string(answer));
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
    const std::size_t place = k < c.at.size() ? c.at[k] : c.original.size();
    const std::size_t from = place > 24 ? place - 24 : 0;
    const std::size_t to = std::min(c.original.size(), place + 24);
    std::u32string shown = (from > 0 ? U"\u2026" : U"") + c.original.substr(from, place - from) + U"?" +
                           c.original.substr(place, to - place) + (to < c.original.size() ? U"\u2026" : U"");
    if (c.original.empty()) shown = U"(vacía)";
    return {false, Hint::Unreadable, "No entiendo la respuesta: " + util::ToUtf8(shown), place};
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

int Superscript(char32_t ch) {
    switch (ch) {
    case U'\u2070': return 0;
    case U'\u00B9': return 1;
    case U'\u00B2': return 2;
    case U'\u00B3': return 3;
    case U'\u2074': return 4;
    case U'\u2075': return 5;
    case U'\u2076': return 6;
    case U'\u2077': return 7;
    case U'\u2078': return 8;
    case U'\u2079': return 9;
    default: return -1;
    }
}

bool IsTimes(char32_t ch) {
    return ch == U'\u00B7' || ch == U'*' || ch == U'x' || ch == U'X' || ch == U'\u00D7' || ch == U'\u22C5' ||
           ch == U'\u2219';
}

// Decimal digits at k (at least one); advances k.
std::optional<Value> Number(const std::u32string& t, std::size_t& k) {
    if (k >= t.size() || !IsDigit(t[k])) return std::nullopt;
    Value v;
    for (; k < t.size() && IsDigit(t[k]); ++k) {
        if (v.big) continue;
        v.v = v.v * 10 + (t[k] - U'0');
        if (v.v > kMax) v = {0, true};
    }
    return v;
}

// A product of powers: term { times term }, term = number [ "^" number | "^(" number ")" |
// superscript digits ]. The index of the unreadable character, or the powers.
struct Product {
    std::vector<Power> powers;
    std::optional<std::size_t> unreadable;
};

Product ReadProduct(const Chars& c) {
    Product p;
    const std::u32string& t = c.text;
    std::size_t k = 0;
    if (t.empty()) {
        p.unreadable = 0;
        return p;
    }
    for (;;) {
        const std::optional<Value> base = Number(t, k);
        if (!base) {
            p.unreadable = k;
            return p;
        }
        Value exponent{1, false};
        if (k < t.size() && t[k] == U'^') {
            ++k;
            const bool paren = k < t.size() && t[k] == U'(';
            if (paren) ++k;
            const std::optional<Value> e = Number(t, k);
            if (!e) {
                p.unreadable = k;
                return p;
            }
            if (paren) {
                if (k >= t.size() || t[k] != U')') {
                    p.unreadable = k;
                    return p;
                }
                ++k;
            }
            exponent = *e;
        } else if (k < t.size() && Superscript(t[k]) >= 0) {
            exponent = {0, false};
            for (; k < t.size() && Superscript(t[k]) >= 0; ++k) {
                if (exponent.big) continue;
                exponent.v = exponent.v * 10 + static_cast<std::uint64_t>(Superscript(t[k]));
                if (exponent.v > kMax) exponent = {0, true};
            }
        }
        p.powers.push_back({*base, exponent});
        if (k == t.size()) return p;
        if (!IsTimes(t[k])) {
            p.unreadable = k;
            return p;
        }
        ++k;
    }
}

Value PowerValue(const Power& p) {
    if (p.exponent == 0) return {1, false};
    if (p.base == 0 || p.base == 1) return p.base;
    if (p.exponent.big || p.base.big) return {0, true};
    Value v{1, false};
    for (std::uint64_t i = 0; i < p.exponent.v && !v.big; ++i) v = Times(v, p.base);
    return v;
}

Value ProductValue(const std::vector<Power>& powers) {
    Value v{1, false};
    for (const Power& p : powers) v = Times(v, PowerValue(p));
    return v;
}

bool IsPrime(const Value& v) {
    return !v.big && v.v >= 2 && numbers::PrimeFactors(static_cast<std::int32_t>(v.v)).size() == 1 &&
           numbers::PrimeFactors(static_cast<std::int32_t>(v.v))[0].exponent == 1;
}

std::int64_t GcdOf(const std::vector<std::int32_t>& numbers) {
    std::int64_t g = 0;
    for (std::int32_t n : numbers) g = numbers::Gcd(static_cast<std::int32_t>(g), n);
    return g < 0 ? -g : g;
}

// The lcm, or -1 when it passes 2^62 (far past any answer that can be read exactly).
std::int64_t LcmOf(const std::vector<std::int32_t>& numbers) {
    std::int64_t l = numbers.empty() ? 0 : 1;
    for (std::int32_t n : numbers) {
        if (n == 0) return 0;
        const std::int64_t g = std::gcd(l, static_cast<std::int64_t>(n));
        const std::int64_t step = n / g;
        if (l > (std::int64_t{1} << 62) / step) return -1;
        l *= step;
    }
    return l;
}

// A single number as an answer: a product of powers is read too ("2²·3" for 12).
std::optional<Value> ReadNumber(const Chars& c, Verdict& unreadable) {
    const Product p = ReadProduct(c);
    if (p.unreadable) {
        unreadable = Unreadable(c, *p.unreadable);
        return std::nullopt;
    }
    return ProductValue(p.powers);
}

void Validate(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2) throw std::invalid_argument("at least two numbers");
    for (std::int32_t n : numbers)
        if (n < 0) throw std::invalid_argument("numbers must not be negative");
}

// The answer about a group of numbers (two or more, not negative), read as one number.
std::optional<Value> ReadNumberFor(const std::vector<std::int32_t>& numbers, std::string_view answer, Verdict& stop) {
    Validate(numbers);
    return ReadNumber(Prepare(answer), stop);
}

std::string DigitName(int d) { return std::string(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[d]); }

// A digit of a base up to 36 (either case); -1 for anything else.
int DigitValue(char32_t ch) {
    if (ch >= U'0' && ch <= U'9') return static_cast<int>(ch - U'0');
    if (ch >= U'A' && ch <= U'Z') return static_cast<int>(ch - U'A') + 10;
    if (ch >= U'a' && ch <= U'z') return static_cast<int>(ch - U'a') + 10;
    return -1;
}

// The digits of an answer in a base: the value, or the verdict that stops the reading.
std::optional<Value> ReadDigits(const Chars& c, int base, Verdict& stop, std::string& digits) {
    if (c.text.empty()) {
        stop = Unreadable(c, 0);
        return std::nullopt;
    }
    Value v;
    for (std::size_t k = 0; k < c.text.size(); ++k) {
        const int d = DigitValue(c.text[k]);
        if (d < 0) {
            stop = Unreadable(c, k);
            return std::nullopt;
        }
        if (d >= base) {
            stop =
                Wrong(Hint::DigitOutOfBase, "El dígito " + DigitName(d) + " no existe en base " + std::to_string(base));
            return std::nullopt;
        }
        digits += DigitName(d);
        if (!v.big) {
            v.v = v.v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
            if (v.v > kMax) v = {0, true};
        }
    }
    return v;
}

std::string WithoutLeadingZeros(const std::string& s) {
    const std::size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? "0" : s.substr(first);
}

}  // namespace

Verdict CheckFactorisation(std::int32_t n, std::string_view answer) {
    if (n < 2) throw std::invalid_argument("CheckFactorisation: n must be 2 or more");
    const Chars c = Prepare(answer);
    const Product p = ReadProduct(c);
    if (p.unreadable) return Unreadable(c, *p.unreadable);
    const Value product = ProductValue(p.powers);
    if (product == n) {
        for (const Power& power : p.powers)
            if (!(power.exponent == 0) && !IsPrime(power.base))
                return Wrong(Hint::NotPrime, power.base.Text() + " no es primo");
        return Right();
    }
    if (!product.big && product.v > 0 && n % static_cast<std::int64_t>(product.v) == 0)
        return Wrong(Hint::MissingFactor,
                     "Falta multiplicar por " + std::to_string(n / static_cast<std::int64_t>(product.v)));
    return Wrong(Hint::WrongProduct, "El producto da " + product.Text() + ", no " + std::to_string(n));
}

Verdict CheckGcd(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    Verdict stop = Right();
    const std::optional<Value> v = ReadNumberFor(numbers, answer, stop);
    if (!v) return stop;
    const std::int64_t gcd = GcdOf(numbers), lcm = LcmOf(numbers);
    if (*v == gcd) return Right();
    if (*v == lcm) return Wrong(Hint::GaveLcm, "Ese es el MCM, no el mcd");
    for (std::int32_t n : numbers)
        if (v->big || v->v == 0 || n % static_cast<std::int64_t>(v->v) != 0)
            return Wrong(Hint::NotCommonDivisor, v->Text() + " no divide a " + std::to_string(n));
    return Wrong(Hint::NotGreatest, "Es un divisor común, pero hay uno mayor");
}

Verdict CheckLcm(const std::vector<std::int32_t>& numbers, std::string_view answer) {
    Verdict stop = Right();
    const std::optional<Value> v = ReadNumberFor(numbers, answer, stop);
    if (!v) return stop;
    const std::int64_t gcd = GcdOf(numbers), lcm = LcmOf(numbers);
    if (*v == lcm) return Right();
    if (*v == gcd) return Wrong(Hint::GaveGcd, "Ese es el mcd, no el MCM");
    if (*v == 0)
        return Wrong(Hint::NotLeast, "0 es múltiplo de todos, pero el MCM es el menor múltiplo común que no es 0");
    for (std::int32_t n : numbers)
        if (v->big || (n != 0 && static_cast<std::int64_t>(v->v) % n != 0) || n == 0)
            return Wrong(Hint::NotCommonMultiple, v->Text() + " no es múltiplo de " + std::to_string(n));
    return Wrong(Hint::NotLeast, "Es un múltiplo común, pero hay uno menor");
}

Verdict CheckToBase(std::int32_t n, int base, std::string_view answer) {
    if (n < 0 || base < 2 || base > 16) throw std::invalid_argument("CheckToBase: n >= 0 and base 2..16");
    const Chars c = Prepare(answer);
    Verdict stop = Right();
    std::string digits;
    const std::optional<Value> v = ReadDigits(c, base, stop, digits);
    if (!v) return stop;
    if (*v == n) return Right();
    const std::string expected = numbers::ToBase(n, static_cast<std::uint8_t>(base));
    std::string reversed(digits.rbegin(), digits.rend());
    if (WithoutLeadingZeros(reversed) == expected)
        return Wrong(Hint::ReversedDigits, "Has leído los restos de arriba abajo");
    return Wrong(Hint::WrongValue, "Ese número vale " + v->Text() + ", no " + std::to_string(n));
}

Verdict CheckFromBase(std::string_view digits, int base, std::string_view answer) {
    if (base < 2 || base > 16) throw std::invalid_argument("CheckFromBase: base 2..16");
    const std::string given(digits);
    if (given.empty() || given.size() > 64 || !numbers::DigitsValid(given, static_cast<std::uint16_t>(base)))
        throw std::invalid_argument("CheckFromBase: the digits must be upper-case digits of the base");
    const std::int32_t expected = numbers::FromBase(static_cast<std::uint8_t>(base), given);
    const Chars c = Prepare(answer);
    Verdict stop = Right();
    std::string read;
    const std::optional<Value> v = ReadDigits(c, 10, stop, read);
    if (!v) return stop;
    if (*v == expected) return Right();
    const std::string backwards(given.rbegin(), given.rend());
    if (*v == numbers::FromBase(static_cast<std::uint8_t>(base), backwards) && backwards != given)
        return Wrong(Hint::ReversedDigits, "Has leído los dígitos de derecha a izquierda");
    const bool more = v->big || static_cast<std::int64_t>(v->v) > expected;
    return Wrong(Hint::WrongValue, v->Text() + " no es su valor: " + given + " en base " + std::to_string(base) +
                                       (more ? " vale menos" : " vale más"));
}

}  // namespace learn
