// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/practice/draw.h"

#include <algorithm>
#include <array>

#include "learn/practice/drawing.h"
#include "learn/wording/plans.h"
#include "learn/wording/problems.h"
#include "numbers/arith.h"
#include "numbers/notation.h"
#include "util/limits.h"

namespace learn::draw {

namespace {

constexpr std::int64_t kMax = util::kMaxInteger;
using drawing::Span;

// The plan's range kept to 0..kMax and put in order.
Range Clean(Range r) {
    return {std::clamp<std::int32_t>(std::min(r.low, r.high), 0, util::kMaxInteger),
            std::clamp<std::int32_t>(std::max(r.low, r.high), 0, util::kMaxInteger)};
}

bool AtLevel(const Plan& p) { return p.level >= 1 && p.level <= 3; }

// The numbers of the plan: the level's span, or the range.
Span SpanOf(const Plan& p, const std::array<Span, 3>& levels) {
    if (AtLevel(p)) return levels[static_cast<std::size_t>(p.level - 1)];
    return {p.range.low, p.range.high};
}

Span AtLeast(Span s, std::int64_t low) { return {std::max(s.low, low), s.high}; }

// How many numbers an m.c.d., m.c.m. or problem has: as asked, as the level says (3 at level 3),
// or, in a range, 2 most of the time.
std::size_t GroupCount(const Plan& p, Draws& draws) {
    if (p.group == 2 || p.group == 3) return static_cast<std::size_t>(p.group);
    if (AtLevel(p)) return p.level == 3 ? 3 : 2;
    return draws.Between(1, 10) <= 7 ? 2 : 3;
}

// The counts worth trying for a plan, in order: the one drawn, then 2 when it was free to choose.
std::vector<std::size_t> Counts(const Plan& p, Draws& draws) {
    const std::size_t first = GroupCount(p, draws);
    if (first == 3 && p.group == 0 && !AtLevel(p)) return {3, 2};
    return {first};
}

}  // namespace

Plan Cleaned(const Plan& plan) {
    Plan p = plan;
    p.range = Clean(plan.range);
    if (!AtLevel(p)) p.level = 0;
    if (p.group != 2 && p.group != 3) p.group = 0;
    return p;
}

// Factorise: numbers with 2–3, 3–5, 4–8 prime factors by level; in a range a composite number
// when there is one, a prime otherwise.
namespace {

constexpr std::array<Span, 3> kFactoriseLevels = {{{4, 100}, {60, 1000}, {500, 10000}}};

}  // namespace

std::optional<Exercise> Factorise(const Plan& p, Draws& draws) {
    Exercise e;
    std::optional<std::int32_t> n;
    if (AtLevel(p)) {
        static constexpr int kFactors[3][2] = {{2, 3}, {3, 5}, {4, 8}};
        const int* f = kFactors[p.level - 1];
        n = drawing::Pick(SpanOf(p, kFactoriseLevels), draws, [f, &p](std::int32_t x) {
            const int count = drawing::PrimeFactorCount(x);
            return count >= f[0] && count <= f[1] && (p.level == 1 || numbers::PrimeFactors(x).size() >= 2);
        });
    } else {
        const Span s = AtLeast(SpanOf(p, kFactoriseLevels), 2);
        n = drawing::Pick(s, draws, [](std::int32_t x) { return x >= 4 && !numbers::IsPrime(x); });
        if (!n) n = drawing::Pick(s, draws, [](std::int32_t) { return true; });
    }
    if (!n) return std::nullopt;
    e.numbers = {*n};
    return e;
}

std::string UnfitFactorise(const Plan& p) {
    if (AtLevel(p) || p.range.high >= 2) return {};
    return plans::RangeLacksNumber(plans::Need::Factorise);
}

// The m.c.d. and the m.c.m.: groups of 2 (levels 1, 2) or 3 (level 3) numbers, most of them
// sharing a factor; an m.c.m. stays within a size that grows with the level, and within the
// program's range.
namespace {

constexpr std::array<Span, 3> kGroupLevels = {{{4, 60}, {12, 200}, {12, 300}}};
constexpr std::array<std::int64_t, 3> kLcmCaps = {360, 3600, 36000};

drawing::GroupRules GroupRulesFor(const Plan& p, bool lcm, std::size_t count) {
    drawing::GroupRules r;
    r.count = count;
    r.lcm_max = AtLevel(p) ? (lcm ? kLcmCaps[static_cast<std::size_t>(p.level - 1)] : 0) : (lcm ? kMax : 0);
    r.min_gcd = AtLevel(p) && !lcm ? 2 : 1;
    return r;
}

}  // namespace

std::optional<Exercise> Group(const Plan& p, Draws& draws, bool lcm) {
    for (std::size_t count : Counts(p, draws)) {
        std::optional<std::vector<std::int32_t>> v =
            drawing::PickGroup(SpanOf(p, kGroupLevels), GroupRulesFor(p, lcm, count), draws);
        if (v) {
            Exercise e;
            e.numbers = std::move(*v);
            return e;
        }
    }
    return std::nullopt;
}

std::string UnfitGroup(const Plan& p, bool lcm) {
    if (AtLevel(p)) return {};
    const std::size_t count = p.group == 3 ? 3 : 2;
    if (drawing::FindGroup(SpanOf(p, kGroupLevels), GroupRulesFor(p, lcm, count))) return {};
    const std::int64_t available = std::max<std::int64_t>(0, p.range.high - std::max<std::int64_t>(p.range.low, 1) + 1);
    if (available < static_cast<std::int64_t>(count)) return plans::RangeLacksGroup(lcm, count);
    return plans::RangeLacksSmallGroup(count, lcm);
}

// A change of base: the number and the base grow with the level.
namespace {

constexpr std::array<Span, 3> kBaseLevels = {{{2, 40}, {20, 300}, {100, 5000}}};

int BaseFor(const Plan& p, Draws& draws) {
    if (p.level == 1) return static_cast<int>(draws.Between(2, 5));
    if (p.level == 2) {
        const int b = static_cast<int>(draws.Between(2, 10));
        return b == 10 ? 16 : b;
    }
    const int b = static_cast<int>(draws.Between(2, 15));
    return b >= 10 ? b + 1 : b;
}

}  // namespace

std::optional<Exercise> Base(const Plan& p, Draws& draws) {
    Exercise e;
    e.numbers = {static_cast<std::int32_t>(draws.Between(SpanOf(p, kBaseLevels).low, SpanOf(p, kBaseLevels).high))};
    e.base = BaseFor(p, draws);
    e.digits = numbers::ToBase(e.numbers[0], static_cast<std::uint8_t>(e.base));
    return e;
}

// "¿Es primo?": half of them prime; the composite ones less obvious as the level grows (odd and
// not ending in 5 at level 2, no factor below 7 at level 3).
namespace {

constexpr std::array<Span, 3> kPrimeLevels = {{{2, 100}, {100, 1000}, {1000, 10000}}};

}  // namespace

std::optional<Exercise> IsPrime(const Plan& p, Draws& draws) {
    const Span s = AtLeast(SpanOf(p, kPrimeLevels), 2);
    const auto prime = [](std::int32_t x) { return numbers::IsPrime(x); };
    const int level = AtLevel(p) ? p.level : 0;
    const auto composite = [level](std::int32_t x) {
        if (x < 4 || numbers::IsPrime(x)) return false;
        const std::int32_t least = numbers::PrimeFactors(x).front().prime;
        return level == 2 ? least != 2 && least != 5 : level == 3 ? least >= 7 : true;
    };
    const bool want_prime = draws.Between(0, 1) == 0;
    std::optional<std::int32_t> n = want_prime ? drawing::Pick(s, draws, prime) : drawing::Pick(s, draws, composite);
    if (!n) n = want_prime ? drawing::Pick(s, draws, composite) : drawing::Pick(s, draws, prime);
    if (!n) n = drawing::Pick(s, draws, [](std::int32_t) { return true; });
    if (!n) return std::nullopt;
    Exercise e;
    e.numbers = {*n};
    return e;
}

std::string UnfitIsPrime(const Plan& p) {
    if (AtLevel(p) || p.range.high >= 2) return {};
    return plans::RangeLacksNumber(plans::Need::IsPrime);
}

// "Divisores de N": numbers with at least 4, 6, 8 divisors by level.
namespace {

constexpr std::array<Span, 3> kDivisorLevels = {{{6, 50}, {30, 200}, {100, 1000}}};

}  // namespace

std::optional<Exercise> Divisors(const Plan& p, Draws& draws) {
    const Span s = AtLeast(SpanOf(p, kDivisorLevels), 1);
    const int least = AtLevel(p) ? 2 + 2 * p.level : 3;
    std::optional<std::int32_t> n =
        drawing::Pick(s, draws, [least](std::int32_t x) { return DivisorCount(x) >= least; });
    if (!n) n = drawing::Pick(s, draws, [](std::int32_t) { return true; });
    if (!n) return std::nullopt;
    Exercise e;
    e.numbers = {*n};
    return e;
}

std::string UnfitDivisors(const Plan& p) {
    if (AtLevel(p) || p.range.high >= 1) return {};
    return plans::RangeLacksNumber(plans::Need::Divisors);
}

// Problems: a story at random, its numbers as for the m.c.d. or m.c.m. of its level, within
// sizes that suit a story (minutes, days, metres).
namespace {

constexpr std::array<Span, 3> kGcdStoryLevels = {{{6, 60}, {12, 150}, {24, 360}}};
constexpr std::array<Span, 3> kLcmStoryLevels = {{{2, 15}, {4, 40}, {6, 60}}};
constexpr std::array<std::int64_t, 3> kStoryLcmCaps = {120, 720, 3600};

std::optional<std::vector<std::int32_t>> StoryNumbers(const Plan& p, const Story& story, std::size_t count,
                                                      Draws& draws) {
    drawing::GroupRules rules;
    rules.count = count;
    if (AtLevel(p)) {
        const auto k = static_cast<std::size_t>(p.level - 1);
        Span s = story.gcd ? kGcdStoryLevels[k] : kLcmStoryLevels[k];
        rules.lcm_max = story.gcd ? 0 : kStoryLcmCaps[k];
        rules.min_gcd = story.gcd ? 2 : 1;
        for (int attempt = 0; attempt < 8; ++attempt) {
            std::optional<std::vector<std::int32_t>> v = drawing::PickGroup(s, rules, draws);
            if (!v) return v;
            if (story.gcd && numbers::GcdOf(*v) < 2) continue;
            for (std::int32_t& x : *v) x *= story.scale;
            return v;
        }
        return std::nullopt;
    }
    rules.lcm_max = story.gcd ? 0 : kMax;
    rules.min_gcd = story.gcd ? 2 : 1;
    return drawing::PickGroup(AtLeast({p.range.low, p.range.high}, 2), rules, draws);
}

}  // namespace

std::optional<Exercise> Problem(const Plan& p, Draws& draws) {
    const std::span<const Story> stories = Stories();
    for (std::size_t count : Counts(p, draws)) {
        const std::size_t first =
            static_cast<std::size_t>(draws.Between(0, static_cast<std::int64_t>(stories.size()) - 1));
        for (std::size_t k = 0; k < stories.size(); ++k) {
            const std::size_t s = (first + k) % stories.size();
            if (count == 3 && !stories[s].three) continue;
            std::optional<std::vector<std::int32_t>> v = StoryNumbers(p, stories[s], count, draws);
            if (!v) continue;
            Exercise e;
            e.numbers = std::move(*v);
            e.story = static_cast<int>(s);
            return e;
        }
    }
    return std::nullopt;
}

std::string UnfitProblem(const Plan& p) {
    if (AtLevel(p)) return {};
    Plan numbers = p;
    numbers.range.low = std::max(p.range.low, 2);
    if (UnfitGroup(numbers, false).empty() || UnfitGroup(numbers, true).empty()) return {};
    return plans::RangeLacksProblem(p.group == 3 ? 3 : 2);
}

// Base 2 both ways: write N in base 2, or read digits of base 2.
namespace {

constexpr std::array<Span, 3> kBinaryLevels = {{{2, 31}, {16, 255}, {100, 4095}}};

}  // namespace

std::optional<Exercise> Binary(const Plan& p, Draws& draws) {
    Exercise e;
    const Span s = SpanOf(p, kBinaryLevels);
    e.numbers = {static_cast<std::int32_t>(draws.Between(s.low, s.high))};
    e.base = 2;
    e.digits = numbers::ToBase(e.numbers[0], 2);
    e.from_base = draws.Between(0, 1) == 1;
    return e;
}

}  // namespace learn::draw
