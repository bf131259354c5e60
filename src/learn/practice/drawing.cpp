// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice/drawing.h"

#include <algorithm>
#include <numeric>

#include "numbers/arith.h"
#include "util/limits.h"

namespace learn::drawing {

namespace {

// The lcm of the numbers, or nothing past 64 bits.
std::optional<std::int64_t> Lcm(const std::vector<std::int32_t>& v) { return numbers::LcmOf(v); }

bool Fits(const std::vector<std::int32_t>& v, const GroupRules& rules) {
    const std::optional<std::int64_t> l = Lcm(v);
    return l && (rules.lcm_max == 0 || *l <= rules.lcm_max);
}

bool Distinct(const std::vector<std::int32_t>& v) {
    std::vector<std::int32_t> s = v;
    std::sort(s.begin(), s.end());
    return std::adjacent_find(s.begin(), s.end()) == s.end();
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Numbers g·m for small distinct multipliers m, g at random where all of them fall in the span
// and their m.c.m. stays within the rules: the shape of most school exercises, at any size.
std::optional<std::vector<std::int32_t>> Multiples(Span s, const GroupRules& rules, Draws& draws) {
    std::vector<std::int64_t> m;
    while (m.size() < rules.count) {
        const std::int64_t x = draws.Between(1, 12);
        if (std::find(m.begin(), m.end(), x) == m.end()) m.push_back(x);
    }
    const std::int64_t least = *std::min_element(m.begin(), m.end()), most = *std::max_element(m.begin(), m.end());
    std::int64_t l = 1;
    for (std::int64_t x : m) l = std::lcm(l, x);
    std::int64_t g_low = std::max<std::int64_t>(1, CeilDiv(s.low, least)), g_high = s.high / most;
    if (rules.lcm_max > 0) g_high = std::min(g_high, rules.lcm_max / l);
    if (g_low > g_high) return std::nullopt;
    const std::int64_t g = draws.Between(g_low, g_high);
    std::vector<std::int32_t> v;
    for (std::int64_t x : m) v.push_back(static_cast<std::int32_t>(g * x));
    return v;
}

// Numbers of the span at random, sharing a factor on purpose or not.
std::optional<std::vector<std::int32_t>> Loose(Span s, const GroupRules& rules, bool common, Draws& draws) {
    std::int64_t factor = 1;
    if (common && s.high >= 4) factor = draws.Between(2, std::clamp<std::int64_t>(s.high / 2, 2, 99));
    const std::int64_t lo = CeilDiv(s.low, factor), hi = s.high / factor;
    if (lo > hi) return std::nullopt;
    std::vector<std::int32_t> v;
    for (int tries = 0; v.size() < rules.count && tries < 20; ++tries) {
        const auto n = static_cast<std::int32_t>(factor * draws.Between(lo, hi));
        if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(n);
    }
    if (v.size() < rules.count) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::int32_t> Pick(Span span, Draws& draws, const std::function<bool(std::int32_t)>& fits,
                                 std::int64_t scan) {
    if (span.low > span.high) return std::nullopt;
    // A few numbers are all looked at, each once; among many, some are tried at random first.
    const int attempts = span.high - span.low < 64 ? 0 : 48;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const auto n = static_cast<std::int32_t>(draws.Between(span.low, span.high));
        if (fits(n)) return n;
    }
    const std::int64_t width = span.high - span.low + 1;
    const std::int64_t start = draws.Between(0, width - 1);
    for (std::int64_t k = 0; k < std::min(width, scan); ++k) {
        const auto n = static_cast<std::int32_t>(span.low + (start + k) % width);
        if (fits(n)) return n;
    }
    return std::nullopt;
}

std::optional<std::vector<std::int32_t>> PickGroup(Span span, const GroupRules& rules, Draws& draws) {
    const Span s{std::max<std::int64_t>(span.low, 1), span.high};
    if (s.high - s.low + 1 < static_cast<std::int64_t>(rules.count)) return std::nullopt;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::int64_t way = draws.Between(1, 10);
        std::optional<std::vector<std::int32_t>> v =
            way <= 5 ? Multiples(s, rules, draws) : Loose(s, rules, way - 5 <= rules.common_share / 2, draws);
        if (!v || !Distinct(*v) || !Fits(*v, rules)) continue;
        if (attempt < 48 && numbers::GcdOf(*v) < rules.min_gcd) continue;
        return v;
    }
    return FindGroup(span, rules);
}

std::optional<std::vector<std::int32_t>> FindGroup(Span span, const GroupRules& rules) {
    const Span s{std::max<std::int64_t>(span.low, 1), span.high};
    const auto count = static_cast<std::int64_t>(rules.count);
    if (s.high - s.low + 1 < count) return std::nullopt;
    if (rules.lcm_max == 0 && count == 2)  // any two numbers: their m.c.m. is below 2^62
        return std::vector<std::int32_t>{static_cast<std::int32_t>(s.low), static_cast<std::int32_t>(s.low + 1)};
    const std::int64_t cap = rules.lcm_max > 0 ? rules.lcm_max : INT64_MAX;
    // Consecutive multiples g·p, g·(p+1)...: all of them fall in the span only from the p with
    // low·(count-1) / p <= high - low on, and the m.c.m., g times the m.c.m. of the p's with
    // g >= low / p, grows with p from there (every other p for three): the search starts at that
    // p and stops once the m.c.m. passes the cap twice in a row.
    const std::int64_t width = s.high - s.low + 1;
    std::int64_t p = std::max<std::int64_t>(1, s.low * (count - 1) / width - 1);
    for (int over = 0, tries = 0; over < 2 && tries < 200000; ++p, ++tries) {
        if (p + count - 1 > util::kMaxInteger) break;  // g·(p + count - 1) is past any span from here on
        std::vector<std::int32_t> run;
        for (std::int64_t x = p; x < p + count; ++x) run.push_back(static_cast<std::int32_t>(x));
        const std::optional<std::int64_t> l = Lcm(run);  // nothing past 64 bits: past any cap
        const std::int64_t g_low = std::max<std::int64_t>(1, CeilDiv(s.low, p));
        over = !l || *l > cap / g_low ? over + 1 : 0;
        if (!l) continue;
        const std::int64_t g_high = std::min(s.high / (p + count - 1), cap / *l);
        if (g_low <= g_high) {
            std::vector<std::int32_t> v;
            for (std::int64_t x = p; x < p + count; ++x) v.push_back(static_cast<std::int32_t>(g_low * x));
            if (Fits(v, rules)) return v;
        }
    }
    // A narrow span: every group in order.
    if (s.high - s.low < 40) {
        std::vector<std::int32_t> v(rules.count);
        for (std::int64_t a = s.low; a <= s.high; ++a)
            for (std::int64_t b = a + 1; b <= s.high; ++b) {
                v[0] = static_cast<std::int32_t>(a);
                v[1] = static_cast<std::int32_t>(b);
                if (rules.count == 2) {
                    if (Fits(v, rules)) return v;
                    continue;
                }
                for (std::int64_t c = b + 1; c <= s.high; ++c) {
                    v[2] = static_cast<std::int32_t>(c);
                    if (Fits(v, rules)) return v;
                }
            }
    }
    return std::nullopt;
}

int PrimeFactorCount(std::int32_t n) {
    int count = 0;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) count += f.exponent;
    return count;
}

}  // namespace learn::drawing
