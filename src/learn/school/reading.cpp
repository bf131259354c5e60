// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/school/reading.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "numbers/notation.h"
#include "util/limits.h"
#include "util/utf8.h"

namespace learn::reading {

namespace {

constexpr std::uint64_t kMax = util::kMaxInteger;

// The answer's characters without its blanks, and the answer as written.
struct Chars {
    std::u32string text;
    std::u32string original;
    bool blanks = true;  // the text leaves the blanks out (else it is the answer itself)
    // The place in the answer of the k-th character of the text; the answer's end past it.
    // Worked out only for a message, where reading stops.
    std::size_t At(std::size_t k) const;
};

bool IsBlank(char32_t ch) {
    if (ch > U' ' && ch < U'\u00A0') return false;  // most characters, at once
    return ch == U' ' || ch == U'\t' || ch == U'\u00A0' || ch == U'\u2009' || ch == U'\u202F' || ch == U'\r' ||
           ch == U'\n';
}

std::size_t Chars::At(std::size_t k) const {
    if (!blanks) return std::min(k, original.size());
    for (std::size_t i = 0; i < original.size(); ++i) {
        if (IsBlank(original[i])) continue;
        if (k-- == 0) return i;
    }
    return original.size();
}

Chars Prepare(std::u32string original) {
    Chars c;
    c.original = std::move(original);
    c.text.resize(c.original.size());
    std::size_t n = 0;
    for (char32_t ch : c.original)
        if (!IsBlank(ch)) c.text[n++] = ch;
    c.text.resize(n);
    return c;
}

Chars Prepare(std::string_view answer) { return Prepare(util::ToUtf32(std::string(answer))); }

Stop Empty() { return {Stop::Why::Empty, 0, {}, 0, 0}; }

// The answer around the place where reading stopped, marked by "?": "2^3·?a"; a long answer is
// cut around it.
Stop Unreadable(const Chars& c, std::size_t k, Stop::Why why = Stop::Why::Unreadable) {
    const std::size_t place = c.At(k);
    const std::size_t from = place > 24 ? place - 24 : 0;
    const std::size_t to = std::min(c.original.size(), place + 24);
    std::u32string shown;
    if (from > 0) shown += U'\u2026';
    shown.append(c.original, from, place - from);
    shown += U'?';
    shown.append(c.original, place, to - place);
    if (to < c.original.size()) shown += U'\u2026';
    return {why, place, util::ToUtf8(shown), 0, 0};
}

// A decimal where a whole number is asked for: "4,5".
Stop NotWhole(const Chars& c, std::size_t from, std::size_t to) {
    const std::size_t a = c.At(from), b = c.At(to - 1) + 1;
    return {Stop::Why::NotWhole, a, util::ToUtf8(c.original.substr(a, b - a)), 0, 0};
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Signs of a product; the letter x only between numbers, where it cannot start a word.
bool IsTimesSign(char32_t ch) {
    return ch == U'\u00B7' || ch == U'*' || ch == U'\u00D7' || ch == U'\u22C5' || ch == U'\u2219' || ch == U'\u2022';
}

int SubscriptValue(char32_t ch) { return ch >= U'\u2080' && ch <= U'\u2089' ? static_cast<int>(ch - U'\u2080') : -1; }

char32_t Lower(char32_t ch) {
    if (ch >= U'A' && ch <= U'Z') return ch - U'A' + U'a';
    switch (ch) {
    case U'\u00C1':
    case U'\u00E1': return U'a';
    case U'\u00C9':
    case U'\u00E9': return U'e';
    case U'\u00CD':
    case U'\u00ED': return U'i';
    case U'\u00D3':
    case U'\u00F3': return U'o';
    case U'\u00DA':
    case U'\u00FA':
    case U'\u00DC':
    case U'\u00FC': return U'u';
    case U'\u00D1': return U'\u00F1';
    default: return ch;
    }
}

bool IsLetter(char32_t ch) {
    const char32_t l = Lower(ch);
    return (l >= U'a' && l <= U'z') || l == U'\u00F1' || l == U'\u00BA' || l == U'\u00AA';
}

// A "." that groups thousands: before exactly three digits.
bool ThousandsAt(const std::u32string& t, std::size_t k) {
    return k + 3 < t.size() && t[k] == U'.' && IsDigit(t[k + 1]) && IsDigit(t[k + 2]) && IsDigit(t[k + 3]) &&
           (k + 4 == t.size() || !IsDigit(t[k + 4]));
}

// Decimal digits at k, thousands grouped or not; advances k.
std::optional<Value> ScanNumber(const std::u32string& t, std::size_t& k) {
    if (k >= t.size() || !IsDigit(t[k])) return std::nullopt;
    Value v;
    for (;;) {
        for (; k < t.size() && IsDigit(t[k]); ++k) v.AddDigit(10, t[k] - U'0');
        if (!ThousandsAt(t, k)) return v;
        ++k;
    }
}

// Decimal digits at k, no grouping (an exponent); advances k.
std::optional<Value> Plain(const std::u32string& t, std::size_t& k) {
    if (k >= t.size() || !IsDigit(t[k])) return std::nullopt;
    Value v;
    for (; k < t.size() && IsDigit(t[k]); ++k) v.AddDigit(10, t[k] - U'0');
    return v;
}

// A decimal fraction at k (after a whole number): "," or "." and digits; its end, or 0.
std::size_t FractionEnd(const std::u32string& t, std::size_t k) {
    if (k + 1 >= t.size() || (t[k] != U',' && t[k] != U'.') || !IsDigit(t[k + 1])) return 0;
    ++k;
    while (k < t.size() && IsDigit(t[k])) ++k;
    return k;
}

Value PowerValue(const Power& p) {
    if (p.exponent.Is(0)) return {1, false};
    if (p.base.Is(0) || p.base.Is(1)) return p.base;
    if (p.exponent.big || p.base.big) return {0, true};
    Value v{1, false};
    for (std::uint64_t i = 0; i < p.exponent.v && !v.big; ++i) v = Times(v, p.base);
    return v;
}

// A product of powers at k: term { times term }, term = number [ "^" digits | "^(" digits ")" |
// superscript digits ]. Advances k to where it ends; nothing when no term can be read there
// (k then marks the place). The powers one by one are kept only for a factorisation.
std::optional<Product> ScanProduct(const std::u32string& t, std::size_t& k, bool keep_powers) {
    Product product;
    product.value = {1, false};
    for (;;) {
        const std::optional<Value> base = ScanNumber(t, k);
        if (!base) return std::nullopt;
        Power power{*base, {1, false}, false};
        if (k < t.size() && t[k] == U'^') {
            ++k;
            const bool paren = k < t.size() && t[k] == U'(';
            if (paren) ++k;
            const std::optional<Value> e = Plain(t, k);
            if (!e) return std::nullopt;
            if (paren) {
                if (k >= t.size() || t[k] != U')') return std::nullopt;
                ++k;
            }
            power.exponent = *e;
            power.written = true;
        } else if (k < t.size() && SuperscriptValue(t[k]) >= 0) {
            power.exponent = {0, false};
            power.written = true;
            for (; k < t.size() && SuperscriptValue(t[k]) >= 0; ++k)
                power.exponent.AddDigit(10, static_cast<std::uint64_t>(SuperscriptValue(t[k])));
        }
        product.value = Times(product.value, PowerValue(power));
        if (power.written && power.exponent.Is(0) && !product.zero_power) product.zero_power = power;
        product.one = product.one || power.base.Is(1);
        if (product.count == 0) product.first = power;
        if (keep_powers && product.powers.size() < kKeptPowers) product.powers.push_back(power);
        ++product.count;
        const bool next_is_digit = k + 1 < t.size() && IsDigit(t[k + 1]);
        if (k < t.size() && (IsTimesSign(t[k]) || ((t[k] == U'.' || t[k] == U'x' || t[k] == U'X') && next_is_digit))) {
            ++k;
            continue;
        }
        return product;
    }
}

bool SinglePlain(const Product& p) { return p.Single(); }

// A full stop at the very end, as after a sentence.
void SkipFullStop(const std::u32string& t, std::size_t& k) {
    if (k + 1 == t.size() && t[k] == U'.') ++k;
}

// "m.c.d." or "mcm" (any case, dots or not) at k; advances k past it.
Name ScanNameWord(const std::u32string& t, std::size_t& k) {
    std::size_t j = k;
    const auto letter = [&](char32_t want) {
        if (j < t.size() && Lower(t[j]) == want) {
            ++j;
            if (j < t.size() && t[j] == U'.') ++j;
            return true;
        }
        return false;
    };
    if (!letter(U'm') || !letter(U'c')) return Name::None;
    Name name = Name::None;
    if (letter(U'd'))
        name = Name::Gcd;
    else if (letter(U'm'))
        name = Name::Lcm;
    else
        return Name::None;
    if (j < t.size() && IsLetter(t[j])) return Name::None;  // a longer word
    k = j;
    return name;
}

// "(12, 18)" at k: the numbers named; advances k. Empty when it is not there.
std::optional<std::vector<Value>> ScanOf(const std::u32string& t, std::size_t& k) {
    if (k >= t.size() || t[k] != U'(') return std::nullopt;
    std::size_t j = k + 1;
    std::vector<Value> of;
    for (;;) {
        const std::optional<Value> v = ScanNumber(t, j);
        if (!v) return std::nullopt;
        of.push_back(*v);
        if (j < t.size() && (t[j] == U',' || t[j] == U';' || Lower(t[j]) == U'y')) {
            ++j;
            continue;
        }
        if (j < t.size() && t[j] == U')') break;
        return std::nullopt;
    }
    k = j + 1;
    return of;
}

// The base written under a number: "₂", "₁₆", "_2", or after its closing bracket "(...)2".
std::optional<Value> ScanSubscript(const std::u32string& t, std::size_t& k, bool after_bracket) {
    if (k < t.size() && SubscriptValue(t[k]) >= 0) {
        Value v;
        for (; k < t.size() && SubscriptValue(t[k]) >= 0; ++k) v.AddDigit(10, SubscriptValue(t[k]));
        return v;
    }
    if (k + 1 < t.size() && t[k] == U'_' && IsDigit(t[k + 1])) {
        ++k;
        return Plain(t, k);
    }
    if (after_bracket) return Plain(t, k);
    return std::nullopt;
}

}  // namespace

void Value::AddDigit(std::uint64_t base, std::uint64_t digit) {
    if (big) return;
    v = v * base + digit;
    if (v > kMax) *this = {0, true};
}

Value Times(Value a, Value b) {
    if (a.big || b.big) return (a.Is(0) || b.Is(0)) ? Value{0, false} : Value{0, true};
    const std::uint64_t p = a.v * b.v;  // both are at most 2^31: no wrap in 64 bits
    return p > kMax ? Value{0, true} : Value{p, false};
}

bool Blank(std::string_view answer) {
    for (char32_t ch : util::ToUtf32(std::string(answer)))
        if (!IsBlank(ch)) return false;
    return true;
}

Reading<Factorisation> ReadFactorisation(std::string_view answer) {
    using R = Reading<Factorisation>;
    const Chars c = Prepare(answer);
    const std::u32string& t = c.text;
    if (t.empty()) return R::Stopped(Empty());
    const auto stop = [&c, &t](std::size_t k) {
        return R::Stopped(Unreadable(c, k, k < t.size() && t[k] == U',' ? Stop::Why::Commas : Stop::Why::Unreadable));
    };
    std::size_t k = 0;
    std::optional<Product> first = ScanProduct(t, k, true);
    if (!first) return stop(k);
    Factorisation f;
    if (k < t.size() && t[k] == U'=') {
        const std::size_t equals = k++;
        std::optional<Product> second = ScanProduct(t, k, true);
        if (!second) return stop(k);
        // "36 = 2²·3²", or the other way round, "2²·3² = 36".
        if (SinglePlain(*first)) {
            f.left = first->value;
            f.product = std::move(*second);
        } else if (SinglePlain(*second)) {
            f.left = second->value;
            f.product = std::move(*first);
        } else {
            return stop(equals);
        }
    } else {
        f.product = std::move(*first);
    }
    SkipFullStop(t, k);
    if (k != t.size()) return stop(k);
    return {std::move(f), {}};
}

namespace {

// What may stand before a number: "m.c.d. =" where names may, words where they may ("el m.c.m.
// es 36"), what they name kept in `n`. Where the number starts, or where reading stopped.
std::optional<std::size_t> ScanBefore(const std::u32string& t, NumberRules rules, Number& n, std::size_t& stop) {
    std::size_t k = 0;
    if (rules.names) {
        std::size_t j = 0;
        const Name name = ScanNameWord(t, j);
        if (name != Name::None) {
            std::optional<std::vector<Value>> of = ScanOf(t, j);
            if (j < t.size() && (t[j] == U'=' || t[j] == U':')) {
                n.name = name;
                n.of = std::move(of);
                k = j + 1;
            } else if (!rules.words) {
                stop = j;
                return std::nullopt;
            }
        }
    }
    if (!rules.words || k != 0) return k;
    while (k < t.size() && !IsDigit(t[k])) {
        if (t[k] == U'(' && k + 1 < t.size() && IsDigit(t[k + 1])) break;
        const Name name = ScanNameWord(t, k);
        if (name != Name::None) {
            n.name = name;
            n.of = ScanOf(t, k);
            continue;
        }
        if (!IsLetter(t[k]) && t[k] != U'.' && t[k] != U':' && t[k] != U'=' && t[k] != U',' && t[k] != U'\u00BF') {
            stop = k;
            return std::nullopt;
        }
        ++k;
    }
    return k;
}

// The separators of a list at k: blanks, commas, semicolons, dashes, "y"; advances k.
void SkipSeparators(const std::u32string& s, std::size_t& k) {
    for (;;) {
        while (k < s.size() && IsBlank(s[k])) ++k;
        if (k < s.size() && (s[k] == U',' || s[k] == U';' || s[k] == U'-')) {
            ++k;
            continue;
        }
        if (k < s.size() && Lower(s[k]) == U'y' && (k + 1 == s.size() || !IsLetter(s[k + 1])) &&
            (k == 0 || !IsLetter(s[k - 1]))) {
            ++k;
            continue;
        }
        return;
    }
}

// A number of a list at k; in a list separated by commas a blank may group thousands too, as a
// key writes them: "10 007". Advances k.
std::optional<Value> ScanListNumber(const std::u32string& s, std::size_t& k, bool commas) {
    std::optional<Value> v = ScanNumber(s, k);
    while (v && commas && k + 3 < s.size() && IsBlank(s[k]) && IsDigit(s[k + 1]) && IsDigit(s[k + 2]) &&
           IsDigit(s[k + 3]) && (k + 4 == s.size() || !IsDigit(s[k + 4]))) {
        for (std::size_t d = k + 1; d <= k + 3; ++d) v->AddDigit(10, s[d] - U'0');
        k += 4;
    }
    return v;
}

}  // namespace

Reading<Number> ReadNumber(std::string_view answer, NumberRules rules) {
    using R = Reading<Number>;
    const Chars c = Prepare(answer);
    const std::u32string& t = c.text;
    if (t.empty()) return R::Stopped(Empty());
    Number n;
    std::size_t stop = 0;
    const std::optional<std::size_t> start = ScanBefore(t, rules, n, stop);
    if (!start) return R::Stopped(Unreadable(c, stop));
    std::size_t k = *start;
    const bool bracket = rules.subscript && k < t.size() && t[k] == U'(';
    if (bracket) ++k;
    // A lone decimal, "4,5" or "4.5", before its point is read as the product dot.
    std::size_t whole = k;
    if (ScanNumber(t, whole)) {
        if (const std::size_t end = FractionEnd(t, whole); end != 0) {
            std::size_t after = end;
            SkipFullStop(t, after);
            while (rules.words && after < t.size() && (IsLetter(t[after]) || t[after] == U'.')) ++after;
            if (after == t.size()) return R::Stopped(NotWhole(c, k, end));
        }
    }
    std::optional<Product> product = ScanProduct(t, k, false);
    if (!product) return R::Stopped(Unreadable(c, k));
    n.value = product->value;
    if (bracket) {
        if (k >= t.size() || t[k] != U')') return R::Stopped(Unreadable(c, k));
        ++k;
    }
    if (rules.subscript) n.subscript = ScanSubscript(t, k, bracket);
    SkipFullStop(t, k);
    if (rules.words && k < t.size() && IsLetter(t[k]))  // a unit: "36 minutos", "6 cm²"
        while (k < t.size() && (IsLetter(t[k]) || t[k] == U'.' || SuperscriptValue(t[k]) >= 0)) ++k;
    if (k != t.size()) return R::Stopped(Unreadable(c, k));
    return {std::move(n), {}};
}

Reading<Digits> ReadDigits(std::string_view answer, int base) {
    using R = Reading<Digits>;
    const Chars c = Prepare(answer);
    const std::u32string& t = c.text;
    if (t.empty()) return R::Stopped(Empty());
    std::size_t k = 0;
    const bool bracket = t[0] == U'(';
    if (bracket) ++k;
    const std::size_t start = k;
    Digits read;
    read.text.reserve(t.size());
    for (; k < t.size(); ++k) {
        if (base == 10 && ThousandsAt(t, k)) continue;
        const char32_t ch = t[k];
        const int d = IsDigit(ch) ? static_cast<int>(ch - U'0') : numbers::DigitValue(ch);
        if (d < 0) break;
        if (d >= base) return R::Stopped({Stop::Why::DigitOutOfBase, c.At(k), {}, d, base});
        read.text += d < 10 ? static_cast<char>('0' + d) : numbers::DigitChar(d);
        read.value.AddDigit(static_cast<std::uint64_t>(base), static_cast<std::uint64_t>(d));
    }
    if (read.text.empty()) return R::Stopped(Unreadable(c, k));
    if (base == 10) {
        if (const std::size_t end = FractionEnd(t, k); end != 0) {
            std::size_t after = end;
            SkipFullStop(t, after);
            if (after == t.size()) return R::Stopped(NotWhole(c, start, end));
        }
    }
    if (bracket) {
        if (k >= t.size() || t[k] != U')') return R::Stopped(Unreadable(c, k));
        ++k;
    }
    read.subscript = ScanSubscript(t, k, bracket);
    SkipFullStop(t, k);
    if (k != t.size()) return R::Stopped(Unreadable(c, k));
    return {std::move(read), {}};
}

Reading<std::vector<Value>> ReadList(std::string_view answer) {
    using R = Reading<std::vector<Value>>;
    const std::u32string s = util::ToUtf32(std::string(answer));
    if (std::all_of(s.begin(), s.end(), IsBlank)) return R::Stopped(Empty());
    // Where reading stops, every character counts, blanks too.
    const auto stop = [&s](std::size_t at) {
        Chars c;
        c.original = s;
        c.text = s;
        c.blanks = false;
        return R::Stopped(Unreadable(c, at));
    };
    const auto decimal = [&s](std::size_t from, std::size_t to) {
        return R::Stopped({Stop::Why::NotWhole, from, util::ToUtf8(s.substr(from, to - from)), 0, 0});
    };
    std::size_t k = 0;
    // A name before the list: "D(36) =", "Divisores de 36:".
    const std::size_t mark = s.find_first_of(U"=:");
    if (mark != std::u32string::npos && std::any_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(mark), IsLetter))
        k = mark + 1;
    const auto blanks = [&] {
        while (k < s.size() && IsBlank(s[k])) ++k;
    };
    blanks();
    char32_t closing = 0;
    if (k < s.size() && (s[k] == U'{' || s[k] == U'[' || s[k] == U'(')) {
        closing = s[k] == U'{' ? U'}' : s[k] == U'[' ? U']' : U')';
        ++k;
    }
    const bool commas = s.find_first_of(U",;", k) != std::u32string::npos;
    std::vector<Value> list;
    for (;;) {
        SkipSeparators(s, k);
        if (k == s.size() || (closing != 0 && s[k] == closing)) break;
        const std::size_t start = k;
        const std::optional<Value> v = ScanListNumber(s, k, commas);
        if (!v) {
            if (s[k] == U'.' && k + 1 == s.size()) break;  // a full stop at the end
            return stop(k);
        }
        if (k + 1 < s.size() && s[k] == U'.' && IsDigit(s[k + 1])) {
            return decimal(start, FractionEnd(s, k));
        }
        list.push_back(*v);
    }
    if (closing != 0) {
        if (k == s.size()) return stop(k);
        ++k;
        blanks();
        if (k < s.size() && s[k] == U'.') ++k;
        blanks();
        if (k != s.size()) return stop(k);
    }
    if (list.empty()) return stop(k);
    return {std::move(list), {}};
}

Reading<YesNo> ReadYesNo(std::string_view answer) {
    using R = Reading<YesNo>;
    std::u32string s = util::ToUtf32(std::string(answer));
    std::size_t k = 0;
    while (k < s.size() &&
           (IsBlank(s[k]) || s[k] == U'\u00BF' || s[k] == U'\u00A1' || s[k] == U'"' || s[k] == U'\u00AB'))
        ++k;
    if (k == s.size()) return R::Stopped(Empty());
    const std::size_t first = k;  // the first word
    std::u32string low;           // the first words, in lower case
    for (std::size_t i = first; i < s.size() && i < first + 12; ++i) low += Lower(s[i]);
    k = 0;
    const auto word = [&](const std::u32string& w) {
        return low.compare(k, w.size(), w) == 0 && (k + w.size() == low.size() || !IsLetter(low[k + w.size()]));
    };
    YesNo yn;
    if (word(U"si") || low.compare(k, 8, U"es primo") == 0) {
        yn.yes = true;
        return {std::move(yn), {}};
    }
    if (!word(U"no")) return R::Stopped({Stop::Why::NeedYesNo, first, {}, 0, 0});
    // After the no: the divisors, or a factorisation, among any words.
    s.erase(0, first + 2);
    const Chars c = Prepare(std::move(s));
    const std::u32string& t = c.text;
    std::size_t j = 0;
    for (;;) {
        while (j < t.size() && !IsDigit(t[j])) ++j;
        if (j == t.size()) break;
        const std::size_t start = j;
        std::optional<Product> p = ScanProduct(t, j, false);
        if (!p) return R::Stopped(Unreadable(c, j));
        if (j < t.size() && t[j] == U'=') {
            j = start;  // a factorisation: its powers one by one
            p = ScanProduct(t, j, true);
            ++j;
            std::optional<Product> q = ScanProduct(t, j, true);
            if (!q) return R::Stopped(Unreadable(c, j));
            Factorisation f;
            if (SinglePlain(*p)) {
                f.left = p->value;
                f.product = std::move(*q);
            } else {
                f.left = q->value;
                f.product = std::move(*p);
            }
            yn.factorisation = std::move(f);
            continue;
        }
        yn.divisors.push_back(p->value);
    }
    return {std::move(yn), {}};
}

}  // namespace learn::reading
