// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/school/reading.h"

#include <algorithm>

#include "learn/school/writing.h"
#include "numbers/notation.h"
#include "util/limits.h"
#include "util/translation.h"
#include "util/utf8.h"

namespace learn::reading {

namespace {

constexpr std::uint64_t kMax = util::kMaxInteger;
constexpr char32_t kGap = U'\uE000';  // blanks that stand between two digits
constexpr std::size_t kShownAround = 24;

bool IsBlank(char32_t ch) {
    if (ch > U' ' && ch < U'\u00A0') return false;  // most characters, at once
    return ch == U' ' || ch == U'\t' || ch == U'\u00A0' || ch == U'\u2009' || ch == U'\u202F' || ch == U'\r' ||
           ch == U'\n';
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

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

bool IsAlnum(char32_t ch) { return IsDigit(ch) || (Lower(ch) >= U'a' && Lower(ch) <= U'z'); }

// The answer's characters without its blanks, but a run of blanks between two digits (with
// `letters`, between two digits or letters, as digits of a base are written) stays as one kGap.
struct Chars {
    std::u32string text;
    std::u32string original;
    std::vector<std::size_t> origin;  // where each character of the text stands in the answer
    std::size_t At(std::size_t k) const { return k < origin.size() ? origin[k] : original.size(); }
    // The answer before the place of the text's character k, without the blanks before it; its
    // end when it is long.
    std::string Before(std::size_t k) const {
        std::size_t end = At(k);
        while (end > 0 && IsBlank(original[end - 1])) --end;
        const std::size_t from = end > kShownAround ? end - kShownAround : 0;
        return (from > 0 ? "\u2026" : "") + util::ToUtf8(original.substr(from, end - from));
    }
    // What stands at the text's character k, as written: a word, or a character; empty at the end.
    std::string Found(std::size_t k) const {
        const std::size_t at = At(k);
        if (at >= original.size()) return {};
        std::size_t end = at + 1;
        if (IsLetter(original[at]))
            while (end < original.size() && IsLetter(original[end]) && end - at < kShownAround) ++end;
        return util::ToUtf8(original.substr(at, end - at));
    }
};

Chars Prepare(std::u32string original, bool letters) {
    Chars c;
    c.original = std::move(original);
    const auto joins = [letters](char32_t ch) { return letters ? IsAlnum(ch) : IsDigit(ch); };
    for (std::size_t i = 0; i < c.original.size(); ++i) {
        if (!IsBlank(c.original[i])) {
            c.text.push_back(c.original[i]);
            c.origin.push_back(i);
            continue;
        }
        std::size_t end = i;
        while (end < c.original.size() && IsBlank(c.original[end])) ++end;
        if (!c.text.empty() && end < c.original.size() && joins(c.text.back()) && joins(c.original[end])) {
            c.text.push_back(kGap);
            c.origin.push_back(i);
        }
        i = end - 1;
    }
    return c;
}

Chars Prepare(std::string_view answer, bool letters = false) {
    return Prepare(util::ToUtf32(std::string(answer)), letters);
}

Stop Empty() { return {}; }

// Where reading stopped at the text's character k, and what could have stood there. Blanks
// between two numbers are named as such.
Stop Unreadable(const Chars& c, std::size_t k, Stop::Expect expect, Stop::Why why = Stop::Why::Unreadable) {
    const std::u32string& t = c.text;
    if (k < t.size() && t[k] == kGap) {
        std::size_t from = k, to = k + 1;
        while (from > 0 && IsAlnum(t[from - 1])) --from;
        while (to < t.size() && IsAlnum(t[to])) ++to;
        return {Stop::Why::SideBySide,
                c.At(k),
                util::ToUtf8(t.substr(from, k - from)),
                util::ToUtf8(t.substr(k + 1, to - k - 1)),
                expect,
                0,
                0};
    }
    return {why, c.At(k), c.Before(k), c.Found(k), expect, 0, 0};
}

// A decimal where a whole number is asked for: "4,5".
Stop NotWhole(const Chars& c, std::size_t from, std::size_t to) {
    const std::size_t a = c.At(from), b = c.At(to - 1) + 1;
    return {Stop::Why::NotWhole, a, {}, util::ToUtf8(c.original.substr(a, b - a)), Stop::Expect::MoreOrEnd, 0, 0};
}

// Signs of a product; the letter x only between numbers, where it cannot start a word.
bool IsTimesSign(char32_t ch) {
    return ch == U'\u00B7' || ch == U'*' || ch == U'\u00D7' || ch == U'\u22C5' || ch == U'\u2219' || ch == U'\u2022';
}

int SubscriptValue(char32_t ch) { return ch >= U'\u2080' && ch <= U'\u2089' ? static_cast<int>(ch - U'\u2080') : -1; }

// Exactly three digits at k, then no more.
bool GroupOfThreeAt(const std::u32string& t, std::size_t k) {
    return k + 2 < t.size() && IsDigit(t[k]) && IsDigit(t[k + 1]) && IsDigit(t[k + 2]) &&
           (k + 3 == t.size() || !IsDigit(t[k + 3]));
}

// Decimal digits at k, their thousands grouped by a blank (the first group of one to three
// digits) or by a "." when dots are read so; advances k.
std::optional<Value> ScanNumber(const std::u32string& t, std::size_t& k, Dots dots) {
    if (k >= t.size() || !IsDigit(t[k])) return std::nullopt;
    Value v;
    std::size_t lead = 0;
    for (; k < t.size() && IsDigit(t[k]); ++k, ++lead) v.AddDigit(10, t[k] - U'0');
    for (;;) {
        // Thousands grouped by a dot, a blank, or in English by a comma ("12,345").
        const bool point = k < t.size() && t[k] == U'.' && dots == Dots::Thousands;
        const bool gap = k < t.size() && t[k] == kGap && lead <= 3;
        const bool comma =
            k < t.size() && t[k] == U',' && lead <= 3 && dots == Dots::Thousands && util::Language() == util::kEnglish;
        if (!(point || gap || comma) || !GroupOfThreeAt(t, k + 1)) return v;
        for (std::size_t d = k + 1; d <= k + 3; ++d) v.AddDigit(10, t[d] - U'0');
        k += 4;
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

// The exponent of a power at k, after its base: "^3", "^(3)", "³"; none when there is none.
// Advances k; `expect` says what is missing when it cannot be read.
bool ScanExponent(const std::u32string& t, std::size_t& k, Power& power, Stop::Expect& expect) {
    if (k < t.size() && t[k] == U'^') {
        ++k;
        const bool paren = k < t.size() && t[k] == U'(';
        if (paren) ++k;
        expect = Stop::Expect::Exponent;
        const std::optional<Value> e = Plain(t, k);
        if (!e) return false;
        if (paren) {
            expect = Stop::Expect::Bracket;
            if (k >= t.size() || t[k] != U')') return false;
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
    return true;
}

// A product of powers at k: term { times term }, term = number [ exponent ]. Advances k to where
// it ends; nothing when no term can be read there (k then marks the place, `expect` what was
// missing).
std::optional<Product> ScanProduct(const std::u32string& t, std::size_t& k, Dots dots, Stop::Expect& expect) {
    Product product;
    product.value = {1, false};
    expect = Stop::Expect::Number;
    for (;;) {
        const std::optional<Value> base = ScanNumber(t, k, dots);
        if (!base) return std::nullopt;
        Power power{*base, {1, false}, false};
        if (!ScanExponent(t, k, power, expect)) return std::nullopt;
        product.value = Times(product.value, PowerValue(power));
        if (power.written && power.exponent.Is(0) && !product.zero_power) product.zero_power = power;
        product.one = product.one || power.base.Is(1);
        if (product.count == 0) product.first = power;
        if (product.powers.size() < kKeptPowers) product.powers.push_back(power);
        ++product.count;
        const bool next_is_digit = k + 1 < t.size() && IsDigit(t[k + 1]);
        if (k < t.size() && (IsTimesSign(t[k]) || ((t[k] == U'.' || t[k] == U'x' || t[k] == U'X') && next_is_digit))) {
            ++k;
            expect = Stop::Expect::Factor;
            continue;
        }
        expect = Stop::Expect::MoreOrEnd;
        return product;
    }
}

// A full stop at the very end, as after a sentence.
void SkipFullStop(const std::u32string& t, std::size_t& k) {
    if (k + 1 == t.size() && t[k] == U'.') ++k;
}

// "m.c.d." or "mcm" (any case, dots or not) at k, or the English "HCF", "GCD", "GCF" and "LCM";
// advances k past it.
Name ScanNameWord(const std::u32string& t, std::size_t& k) {
    static const struct {
        std::u32string_view letters;
        Name name;
    } kNames[] = {{U"mcd", Name::Gcd}, {U"mcm", Name::Lcm}, {U"hcf", Name::Gcd},
                  {U"gcd", Name::Gcd}, {U"gcf", Name::Gcd}, {U"lcm", Name::Lcm}};
    for (const auto& [letters, name] : kNames) {
        std::size_t j = k;
        bool all = true;
        for (const char32_t want : letters) {
            if (j >= t.size() || Lower(t[j]) != want) {
                all = false;
                break;
            }
            ++j;
            if (j < t.size() && t[j] == U'.') ++j;
        }
        if (!all || (j < t.size() && IsLetter(t[j]))) continue;  // another word, or a longer one
        k = j;
        return name;
    }
    return Name::None;
}

// "(12, 18)" at k: the numbers named; advances k. Empty when it is not there.
std::optional<std::vector<Value>> ScanOf(const std::u32string& t, std::size_t& k) {
    if (k >= t.size() || t[k] != U'(') return std::nullopt;
    std::size_t j = k + 1;
    std::vector<Value> of;
    for (;;) {
        while (j < t.size() && t[j] == kGap) ++j;
        const std::optional<Value> v = ScanNumber(t, j, Dots::Thousands);
        if (!v) return std::nullopt;
        of.push_back(*v);
        if (j < t.size() && (t[j] == U',' || t[j] == U';' || t[j] == kGap || Lower(t[j]) == U'y')) {
            ++j;
            continue;
        }
        if (j < t.size() && t[j] == U')') break;
        return std::nullopt;
    }
    k = j + 1;
    return of;
}

// What may stand before a chain: "m.c.d. =" where names may, words where they may ("el m.c.m.
// es 36"), what they name kept in the chain. Where the chain starts, or where reading stopped.
std::optional<std::size_t> ScanBefore(const std::u32string& t, ChainRules rules, Chain& chain, std::size_t& stop) {
    std::size_t k = 0;
    if (rules.names) {
        std::size_t j = 0;
        const Name name = ScanNameWord(t, j);
        if (name != Name::None) {
            std::optional<std::vector<Value>> of = ScanOf(t, j);
            if (j < t.size() && (t[j] == U'=' || t[j] == U':')) {
                chain.name = name;
                chain.of = std::move(of);
                k = j + 1;
            } else if (!rules.words) {
                stop = j;
                return std::nullopt;
            }
        }
    }
    if (!rules.words || k != 0) return k;
    while (k < t.size() && !IsDigit(t[k])) {
        const Name name = ScanNameWord(t, k);
        if (name != Name::None) {
            chain.name = name;
            chain.of = ScanOf(t, k);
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

// A unit after a value: "minutos", "cm²", "l."; advances k past it.
void SkipUnit(const std::u32string& t, std::size_t& k) {
    if (k < t.size() && IsLetter(t[k]))
        while (k < t.size() && (IsLetter(t[k]) || t[k] == U'.' || SuperscriptValue(t[k]) >= 0)) ++k;
}

// A whole number written with a decimal part, alone (or with its unit): "4,5", "4.5 m".
std::optional<std::size_t> LoneDecimal(const std::u32string& t, std::size_t k, bool units) {
    std::size_t whole = k;
    if (!ScanNumber(t, whole, Dots::Thousands)) return std::nullopt;
    const std::size_t end = FractionEnd(t, whole);
    if (end == 0) return std::nullopt;
    std::size_t after = end;
    SkipFullStop(t, after);
    if (units) SkipUnit(t, after);
    SkipFullStop(t, after);
    if (after != t.size()) return std::nullopt;
    return end;
}

// The parts of a chain from k, joined by "=": each a product. Advances k past the last.
std::optional<Stop> ScanParts(const Chars& c, std::size_t& k, Dots dots, Chain& chain) {
    const std::u32string& t = c.text;
    for (;;) {
        const std::size_t start = k;
        Stop::Expect expect = Stop::Expect::Number;
        std::optional<Product> product = ScanProduct(t, k, dots, expect);
        if (!product)
            return Unreadable(c, k, expect, k < t.size() && t[k] == U',' ? Stop::Why::Commas : Stop::Why::Unreadable);
        const std::size_t from = c.At(start), to = c.At(k - 1) + 1;
        chain.parts.push_back({std::move(*product), util::ToUtf8(c.original.substr(from, to - from))});
        if (k >= t.size() || t[k] != U'=') return std::nullopt;
        ++k;
    }
}

// Exactly "es primo" (or "es un número primo") at k of the lower-case text, then nothing but a
// full stop; advances k.
bool IsPrimeWords(const std::u32string& low, std::size_t& k) {
    for (const std::u32string_view words :
         {std::u32string_view(U"esprimo"), std::u32string_view(U"esunnumeroprimo"), std::u32string_view(U"esprimer"),
          std::u32string_view(U"esunnombreprimer"), std::u32string_view(U"isprime"),
          std::u32string_view(U"isaprimenumber"), std::u32string_view(U"itisprime")})
        if (low.compare(k, words.size(), words) == 0) {
            k += words.size();
            return true;
        }
    return false;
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

Reading<Chain> ReadChain(std::string_view answer, ChainRules rules) {
    using R = Reading<Chain>;
    const Chars c = Prepare(answer);
    const std::u32string& t = c.text;
    if (t.empty()) return R::Stopped(Empty());
    Chain chain;
    std::size_t stop = 0;
    const std::optional<std::size_t> start = ScanBefore(t, rules, chain, stop);
    if (!start) return R::Stopped(Unreadable(c, stop, Stop::Expect::Equals));
    std::size_t k = *start;
    if (rules.decimals)
        if (const std::optional<std::size_t> end = LoneDecimal(t, k, rules.units))
            return R::Stopped(NotWhole(c, k, *end));
    if (std::optional<Stop> s = ScanParts(c, k, rules.dots, chain)) return R::Stopped(std::move(*s));
    SkipFullStop(t, k);
    if (rules.units) SkipUnit(t, k);
    SkipFullStop(t, k);
    if (k != t.size())
        return R::Stopped(
            Unreadable(c, k, Stop::Expect::MoreOrEnd, t[k] == U',' ? Stop::Why::Commas : Stop::Why::Unreadable));
    return {std::move(chain), {}};
}

std::optional<std::string> AmbiguousDot(std::string_view answer) {
    const Chars c = Prepare(answer);
    const std::u32string& t = c.text;
    for (std::size_t k = 1; k < t.size(); ++k) {
        if (t[k] != U'.' || !IsDigit(t[k - 1]) || !GroupOfThreeAt(t, k + 1)) continue;
        std::size_t from = k;
        while (from > 0 && IsDigit(t[from - 1])) --from;
        return util::ToUtf8(t.substr(from, k + 4 - from));
    }
    return std::nullopt;
}

std::optional<SaysPrime> ReadSaysPrime(std::string_view answer) {
    const Chars c = Prepare(answer);
    std::u32string low;
    for (const char32_t ch : c.text) low += Lower(ch);
    SaysPrime says;
    std::size_t k = 0;
    says.number = ScanNumber(c.text, k, Dots::Thousands);
    if (!IsPrimeWords(low, k)) return std::nullopt;
    SkipFullStop(low, k);
    if (k != low.size()) return std::nullopt;
    return says;
}

Reading<Digits> ReadDigits(std::string_view answer, int base) {
    using R = Reading<Digits>;
    const Chars c = Prepare(answer, base != 10);
    const std::u32string& t = c.text;
    if (t.empty()) return R::Stopped(Empty());
    std::size_t k = 0;
    const bool bracket = t[0] == U'(';
    if (bracket) ++k;
    const std::size_t start = k;
    Digits read;
    read.text.reserve(t.size());
    std::size_t lead = 0;  // base 10: the digits before the first group of thousands
    bool grouped = false;
    for (; k < t.size(); ++k) {
        const bool comma = t[k] == U',' && lead <= 3 && util::Language() == util::kEnglish;
        if (base == 10 && (t[k] == U'.' || comma || (t[k] == kGap && lead <= 3)) && GroupOfThreeAt(t, k + 1)) {
            grouped = true;
            continue;
        }
        if (t[k] == kGap && base != 10) continue;  // digits of a base grouped as one likes: "1010 1100"
        const char32_t ch = t[k];
        const int d = IsDigit(ch) ? static_cast<int>(ch - U'0') : numbers::DigitValue(ch);
        if (d < 0) break;
        if (d >= base) return R::Stopped({Stop::Why::DigitOutOfBase, c.At(k), {}, {}, Stop::Expect::Digits, d, base});
        read.text += d < 10 ? static_cast<char>('0' + d) : numbers::DigitChar(d);
        read.value.AddDigit(static_cast<std::uint64_t>(base), static_cast<std::uint64_t>(d));
        if (!grouped) ++lead;
    }
    if (read.text.empty()) return R::Stopped(Unreadable(c, k, Stop::Expect::Digits));
    if (base == 10) {
        if (const std::size_t end = FractionEnd(t, k); end != 0) {
            std::size_t after = end;
            SkipFullStop(t, after);
            if (after == t.size()) return R::Stopped(NotWhole(c, start, end));
        }
    }
    if (bracket) {
        if (k >= t.size() || t[k] != U')') return R::Stopped(Unreadable(c, k, Stop::Expect::Bracket));
        ++k;
    }
    // The base: "₂", "₁₆", "_2", after a closing bracket "(...)2", or in brackets after "...(2)".
    if (k < t.size() && SubscriptValue(t[k]) >= 0) {
        read.subscript = Value{};
        for (; k < t.size() && SubscriptValue(t[k]) >= 0; ++k) read.subscript->AddDigit(10, SubscriptValue(t[k]));
    } else if (k + 1 < t.size() && t[k] == U'_' && IsDigit(t[k + 1])) {
        ++k;
        read.subscript = Plain(t, k);
    } else if (bracket) {
        read.subscript = Plain(t, k);
    } else if (k + 2 < t.size() && t[k] == U'(' && IsDigit(t[k + 1])) {
        std::size_t j = k + 1;
        const std::optional<Value> b = Plain(t, j);
        if (j < t.size() && t[j] == U')') {
            read.subscript = b;
            k = j + 1;
        }
    }
    SkipFullStop(t, k);
    if (k != t.size()) return R::Stopped(Unreadable(c, k, Stop::Expect::Digits));
    return {std::move(read), {}};
}

namespace {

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
    // In English a comma of a list separates its numbers, never groups a number's digits.
    std::optional<Value> v =
        ScanNumber(s, k, commas && util::Language() == util::kEnglish ? Dots::Times : Dots::Thousands);
    while (v && commas && k + 3 < s.size() && IsBlank(s[k]) && GroupOfThreeAt(s, k + 1)) {
        for (std::size_t d = k + 1; d <= k + 3; ++d) v->AddDigit(10, s[d] - U'0');
        k += 4;
    }
    return v;
}

// The list's characters as they are: where reading stops, every character counts, blanks too.
Chars AsWritten(const std::u32string& s) {
    Chars c;
    c.original = s;
    c.text = s;
    for (std::size_t i = 0; i < s.size(); ++i) c.origin.push_back(i);
    return c;
}

}  // namespace

Reading<std::vector<Value>> ReadList(std::string_view answer) {
    using R = Reading<std::vector<Value>>;
    const std::u32string s = util::ToUtf32(std::string(answer));
    if (std::all_of(s.begin(), s.end(), IsBlank)) return R::Stopped(Empty());
    const Chars c = AsWritten(s);
    const auto stop = [&c](std::size_t at) { return R::Stopped(Unreadable(c, at, Stop::Expect::ListItem)); };
    std::size_t k = 0;
    // A name before the list: "D(36) =", "Divisores de 36:".
    const std::size_t mark = s.find_first_of(U"=:");
    if (mark != std::u32string::npos && std::any_of(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(mark), IsLetter))
        k = mark + 1;
    while (k < s.size() && IsBlank(s[k])) ++k;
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
        if (k + 1 < s.size() && s[k] == U'.' && IsDigit(s[k + 1]))
            return R::Stopped(NotWhole(c, start, FractionEnd(s, k)));
        list.push_back(*v);
    }
    if (closing != 0) {
        if (k == s.size()) return stop(k);
        ++k;
        while (k < s.size() && IsBlank(s[k])) ++k;
        if (k < s.size() && s[k] == U'.') ++k;
        while (k < s.size() && IsBlank(s[k])) ++k;
        if (k != s.size()) return stop(k);
    }
    if (list.empty()) return stop(k);
    return {std::move(list), {}};
}

namespace {

// After a no: the divisors, or a factorisation, among any words; blanks between numbers separate
// them. From k of the text.
std::optional<Stop> ScanReasons(const Chars& c, std::size_t k, YesNo& yn) {
    const std::u32string& t = c.text;
    for (;;) {
        while (k < t.size() && !IsDigit(t[k])) ++k;
        if (k == t.size()) return std::nullopt;
        Chain chain;
        if (std::optional<Stop> s = ScanParts(c, k, Dots::Thousands, chain)) return s;
        if (chain.parts.size() > 1)
            yn.factorisation = std::move(chain);
        else
            yn.divisors.push_back(chain.parts.front().product.value);
    }
}

}  // namespace

Reading<YesNo> ReadYesNo(std::string_view answer) {
    using R = Reading<YesNo>;
    const Chars c = Prepare(answer);
    // The words in lower case, each run of blanks one blank, with where each character stands.
    std::u32string low;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < c.original.size(); ++i) {
        const char32_t ch = c.original[i];
        if (IsBlank(ch) || ch == U'\u00BF' || ch == U'\u00A1' || ch == U'"' || ch == U'\u00AB') {
            if (!low.empty() && low.back() != U' ') {
                low += U' ';
                at.push_back(i);
            }
            continue;
        }
        low += Lower(ch);
        at.push_back(i);
    }
    if (low.empty()) return R::Stopped(Empty());
    YesNo yn;
    std::size_t k = 0;
    yn.number = ScanNumber(low, k, Dots::Thousands);  // "919 es primo", "91 no es primo"
    if (k < low.size() && low[k] == U' ') ++k;
    const auto word = [&low, &k](const std::u32string& w) {
        return low.compare(k, w.size(), w) == 0 && (k + w.size() == low.size() || !IsLetter(low[k + w.size()]));
    };
    // Yes in Spanish, Catalan or English; no is written alike in the three.
    if (word(U"si") || word(U"es primo") || word(U"es un numero primo") || word(U"es primer") ||
        word(U"es un nombre primer") || word(U"yes") || word(U"is prime") || word(U"it is prime") ||
        word(U"is a prime number") || word(U"it is a prime number")) {
        yn.yes = true;
        return {std::move(yn), {}};
    }
    if (!word(U"no")) return R::Stopped({Stop::Why::NeedYesNo, at.front(), {}, {}, Stop::Expect::Number, 0, 0});
    // The reasons after the no, read from the same place of the answer.
    const std::size_t after = k + 2 < at.size() ? at[k + 2] : c.original.size();
    const auto from = std::lower_bound(c.origin.begin(), c.origin.end(), after) - c.origin.begin();
    if (std::optional<Stop> s = ScanReasons(c, static_cast<std::size_t>(from), yn)) return R::Stopped(std::move(*s));
    return {std::move(yn), {}};
}

}  // namespace learn::reading
