// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the exercises with integers as teachers set them: every division exact; in combined
// operations the order of operations changes the value; at most two levels of brackets at
// levels 1 and 2, three at level 3; most comparisons of two numbers between two negatives; word
// problems that never give a sign.
#include <algorithm>
#include <functional>

#include "learn/maths/mistakes.h"
#include "learn/practice/integers.h"
#include "learn/school/expressions.h"
#include "learn/school/writing.h"
#include "learn/wording/plans.h"
#include "util/limits.h"

namespace learn::draw {

namespace {

constexpr std::int64_t kMax = util::kMaxInteger;
constexpr int kTries = 64;

bool AtLevel(const Plan& p) { return p.level >= 1 && p.level <= 3; }

// Where the numbers come from: a level's (−m..m), or the range.
class Source {
public:
    Source(const Plan& p, Draws& draws, std::int64_t level_bound)
        : draws_(draws),
          low_(AtLevel(p) ? -level_bound : p.range.low),
          high_(AtLevel(p) ? level_bound : p.range.high) {}

    // A number other than 0.
    std::int64_t Any() {
        for (int k = 0; k < kTries; ++k) {
            const std::int64_t n = draws_.Between(low_, high_);
            if (n != 0) return n;
        }
        return high_ != 0 ? high_ : low_;
    }
    // A number other than 0, 1 and −1 where the range has one: a factor worth multiplying by.
    std::int64_t Factor() {
        for (int k = 0; k < kTries; ++k) {
            const std::int64_t n = Any();
            if (n > 1 || n < -1) return n;
        }
        return Any();
    }
    std::int64_t Negative() { return low_ < 0 ? -draws_.Between(1, std::min<std::int64_t>(-low_, 1000000)) : Any(); }
    // A positive size within the range's reach (2 at least): a divisor, a quotient, an amount.
    std::int64_t Size(std::int64_t most) {
        const std::int64_t reach = std::max<std::int64_t>({2, std::min(most, std::max(-low_, high_))});
        return draws_.Between(1, reach);
    }
    bool Coin(int in_ten) { return draws_.Between(1, 10) <= in_ten; }
    std::int64_t Between(std::int64_t a, std::int64_t b) { return draws_.Between(a, b); }
    std::int64_t Low() const { return low_; }
    std::int64_t High() const { return high_; }

private:
    Draws& draws_;
    std::int64_t low_, high_;
};

// Parts appended one after another.
std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

std::string M(std::int64_t n) { return NumberText(n); }
// A number after an operator: in brackets when negative.
std::string B(std::int64_t n) { return n < 0 ? Cat({"(", M(n), ")"}) : M(n); }
// "+ 5", "− 5", "+ (−5)", "− (−5)": a term after the first, the operation chosen at random.
std::string Then(Source& s, std::int64_t n) { return Cat({s.Coin(5) ? " + " : " \u2212 ", B(n)}); }
std::string Pow(const std::string& base, int exponent) { return base + Superscript(exponent); }

struct Drawn {
    std::string text;
    expr::Integer value;
};

// The text as an exercise when it reads, has a whole value no larger than `most` (0: any) and
// meets `also`.
std::optional<Drawn> Valid(const std::string& text, std::int64_t most = 0,
                           const std::function<bool(const expr::NodePtr&)>& also = {}) {
    const ExpressionRead read = ReadExpression(text);
    if (!read.tree) return std::nullopt;
    const expr::Evaluated e = expr::Evaluate(read.tree);
    if (!e.value) return std::nullopt;
    if (most > 0 && abs(*e.value) > expr::Integer(static_cast<long>(most))) return std::nullopt;
    if (also && !also(read.tree)) return std::nullopt;
    return Drawn{text, *e.value};
}

// What a drawn operation must meet: its value's size (0: any) and, perhaps, more.
struct Rule {
    std::int64_t most = 0;
    std::function<bool(const expr::NodePtr&)> also;
};

std::optional<Exercise> Expression(const std::function<std::string(Source&)>& make, const Plan& p, Draws& draws,
                                   std::int64_t bound, const Rule& rule = {}) {
    Source s(p, draws, bound);
    std::optional<Drawn> fallback;  // one that has a value, when the range cannot meet the rule
    const std::int64_t most = AtLevel(p) ? rule.most : 0;
    for (int k = 0; k < 4 * kTries; ++k) {
        const std::string text = make(s);
        std::optional<Drawn> d = Valid(text, most, rule.also);
        if (!d && !fallback) fallback = Valid(text);
        if (d || (k + 1 == 4 * kTries && fallback)) {
            Exercise e;
            e.expression = d ? d->text : fallback->text;
            return e;
        }
    }
    return std::nullopt;
}

std::int64_t Bound(const Plan& p, std::int64_t one, std::int64_t two, std::int64_t three) {
    return p.level == 1 ? one : p.level == 2 ? two : three;
}

// A sum of two with unlike signs or both negative: where the sign mistakes are made.
std::string TwoTerms(Source& s) {
    const std::int64_t a = s.Any();
    std::int64_t b = s.Any();
    if (a > 0 && b > 0 && s.Coin(7)) b = -b;
    return M(a) + Then(s, b);
}

}  // namespace

Plan CleanedSigned(const Plan& plan) {
    Plan p = plan;
    p.range = {
        std::clamp<std::int32_t>(std::min(plan.range.low, plan.range.high), -util::kMaxInteger, util::kMaxInteger),
        std::clamp<std::int32_t>(std::max(plan.range.low, plan.range.high), -util::kMaxInteger, util::kMaxInteger)};
    if (!AtLevel(p)) p.level = 0;
    p.group = 0;
    return p;
}

std::string UnfitSigned(const Plan& p) {
    if (AtLevel(p)) return {};
    const std::int64_t nonzero = std::int64_t{p.range.high} - p.range.low + 1 - (p.range.low <= 0 && p.range.high >= 0);
    return nonzero >= 2 ? std::string() : plans::IntegerRangeTooSmall();
}

std::optional<Exercise> Sums(const Plan& p, Draws& draws) {
    return Expression(
        [&p](Source& s) {
            if (p.level == 1) return TwoTerms(s);
            std::string text = M(s.Any());
            const int terms = p.level == 3 ? static_cast<int>(s.Between(4, 5)) : 3;
            for (int k = 1; k < terms; ++k) text += Then(s, s.Any());
            return text;
        },
        p, draws, Bound(p, 10, 20, 50));
}

std::optional<Exercise> Brackets(const Plan& p, Draws& draws) {
    return Expression(
        [&p](Source& s) {
            const auto inner = [&s] { return M(s.Any()) + Then(s, s.Any()); };
            if (p.level == 3) {
                if (s.Coin(5)) return Cat({M(s.Any()), " \u2212 [", M(s.Any()), " \u2212 (", inner(), ")]"});
                return Cat({M(s.Any()), " \u2212 [", inner(), " + (", inner(), ")]", Then(s, s.Any())});
            }
            if (p.level == 2) {
                if (s.Coin(5)) return Cat({M(s.Any()), " \u2212 (", inner(), ") + (", inner(), ")"});
                return Cat({"\u2212(", inner(), ") \u2212 (", inner(), ")"});
            }
            if (s.Coin(6)) return Cat({M(s.Any()), " \u2212 (", inner(), ")"});
            return Cat({M(s.Any()), " + (", inner(), ")", " \u2212 ", B(s.Any())});
        },
        p, draws, Bound(p, 10, 20, 30));
}

// A negative number at least, no factor 1 and no number divided by itself.
std::optional<Exercise> Products(const Plan& p, Draws& draws) {
    const auto has_negative = [](const expr::NodePtr& tree) {
        bool negative = false;
        for (const expr::Factor& f : tree->kind == expr::Kind::Product ? tree->factors : std::vector<expr::Factor>{})
            negative = negative || expr::ValueOf(f.node) < 0;
        return negative;
    };
    return Expression(
        [&p](Source& s) {
            const std::int64_t most = Bound(p, 10, 12, 15);
            const int factors = p.level == 1 ? 2 : p.level == 2 ? 3 : 4;
            const auto sized = [&] { return s.Between(2, std::max<std::int64_t>(2, most)) * (s.Coin(6) ? -1 : 1); };
            std::int64_t value = 0;
            std::string text;
            int k = 1;
            if (s.Coin(4)) {  // a quotient first: its dividend a multiple of its divisor
                const std::int64_t b = sized(), q = sized();
                text = Cat({B(q * b), " : ", B(b)});
                value = q;
                k = 2;
            } else {
                value = sized();
                text = B(value);
            }
            for (; k < factors; ++k) {
                std::vector<std::int64_t> divisors;  // of the value so far, but itself
                for (std::int64_t d = 2; d <= std::min<std::int64_t>(std::abs(value) - 1, most); ++d)
                    if (value % d == 0) divisors.push_back(d);
                if (!divisors.empty() && s.Coin(4)) {
                    const std::int64_t d = divisors[static_cast<std::size_t>(
                                               s.Between(0, static_cast<std::int64_t>(divisors.size()) - 1))] *
                                           (s.Coin(5) ? -1 : 1);
                    text.append(" : ").append(B(d));
                    value /= d;
                } else {
                    const std::int64_t b = sized();
                    text.append(" \u00B7 ").append(B(b));
                    value *= b;
                }
            }
            return text;
        },
        p, draws, Bound(p, 10, 12, 15), Rule{Bound(p, 100, 600, 5000), has_negative});
}

std::optional<Exercise> Absolute(const Plan& p, Draws& draws) {
    return Expression(
        [&p](Source& s) {
            const std::int64_t a = s.Negative(), b = s.Any(), c = s.Any();
            switch (p.level == 1 ? s.Between(0, 3) : p.level == 2 ? s.Between(4, 7) : s.Between(8, 10)) {
            case 0: return Cat({"|", M(a), "|"});
            case 1: return Cat({"op(", M(a), ")"});
            case 2: return Cat({"op(", M(-a), ")"});
            case 3: return Cat({"\u2212|", M(a), "|"});
            case 4: return Cat({"|", M(a), "| + |", M(b), "|"});
            case 5: return Cat({"op(", M(a), ") + |", M(b), "|"});
            case 6: return Cat({"|", M(a), Then(s, b), "|"});
            case 7: return Cat({"op(|", M(a), "|)"});
            case 8: return Cat({"|", M(a), Then(s, b), "| \u2212 |", M(c), Then(s, a), "|"});
            case 9: return Cat({"op(", M(b), " \u2212 |", M(a), "|)"});
            default: return Cat({"|", M(a), "| \u00B7 op(", M(b), ") \u2212 |", M(c), "|"});
            }
        },
        p, draws, Bound(p, 10, 20, 30), Rule{Bound(p, 30, 60, 150), {}});
}

std::optional<Exercise> SignedPowers(const Plan& p, Draws& draws) {
    return Expression(
        [&p](Source& s) {
            const std::int64_t base = -s.Between(2, p.level == 1 ? 3 : 5);
            const std::string neg = Cat({"(", M(base), ")"});
            const int e = static_cast<int>(s.Between(2, p.level == 1 ? 4 : 3));
            const int f = static_cast<int>(s.Between(2, 3));
            const std::string one = "(−1)";
            switch (p.level == 1 ? s.Between(0, 2) : p.level == 2 ? s.Between(3, 6) : s.Between(7, 9)) {
            case 0: return Pow(neg, e);
            case 1: return Pow(M(-s.Between(2, 6)), 2);  // −3²: the minus outside the power
            case 2: return Cat({Pow(neg, e), s.Coin(5) ? " + " : " \u2212 ", Pow(neg, e + 1)});
            case 3: return Cat({Pow(M(base), 2), s.Coin(5) ? " + " : " \u2212 ", Pow(neg, 3)});
            case 4: return Cat({Pow(neg, e), " \u00B7 ", Pow(neg, f), " \u2212 ", Pow(M(-base), 2)});
            case 5: return Cat({Pow(one, static_cast<int>(s.Between(3, 9))), " \u2212 ", Pow(M(base), 2)});
            case 6: return Cat({Pow(neg, 3), " \u2212 ", Pow(neg, 2)});
            case 7: return Cat({Pow(neg, e + f), " : ", Pow(neg, f), " \u2212 ", Pow(M(base), 2)});
            case 8:
                return Cat({Pow(M(base), 2), " \u2212 ", Pow(neg, 3), " \u00B7 ",
                            Pow(one, static_cast<int>(s.Between(4, 9)))});
            default:
                return Cat({Pow(one, static_cast<int>(s.Between(4, 9))), " \u00B7 ", Pow(neg, 2), " \u2212 ",
                            Pow(neg, 3), " : ", Pow(neg, 2)});
            }
        },
        p, draws, 5, Rule{Bound(p, 100, 300, 1000), {}});
}

std::optional<Exercise> Combined(const Plan& p, Draws& draws) {
    const auto changes_with_order = [](const expr::NodePtr& tree) {
        const std::optional<expr::Integer> l2r = expr::LeftToRight(tree);
        return !l2r || *l2r != *expr::Evaluate(tree).value;
    };
    return Expression(
        [&p](Source& s) {
            const std::int64_t d = s.Between(2, p.level == 1 ? 6 : 9) * (s.Coin(5) ? -1 : 1);
            const std::int64_t q = s.Factor();
            const std::int64_t a = s.Any(), b = s.Factor(), c = s.Factor(), f = s.Any();
            switch (p.level == 1 ? s.Between(0, 2) : p.level == 2 ? s.Between(3, 6) : s.Between(7, 9)) {
            case 0: return Cat({M(a), Then(s, b), " \u00B7 ", B(c)});
            case 1: return Cat({M(c), " \u00B7 ", B(b), Then(s, d * q), " : ", B(d)});
            case 2: return Cat({M(a), " \u2212 ", B(d * q), " : ", B(d), Then(s, c)});
            case 3: return Cat({M(a), " \u2212 ", B(b), " \u00B7 (", M(c), Then(s, f), ")"});
            case 4: return Cat({"(", M(a), Then(s, b), ") \u00B7 ", B(c), Then(s, d * q), " : ", B(d)});
            case 5: return Cat({B(b), " \u00B7 ", B(c), " \u2212 ", B(q), " \u00B7 ", B(f), Then(s, a)});
            case 6:
                return Cat({M(a), Then(s, b), " \u00B7 ",
                            Pow(Cat({"(", M(-2), ")"}), 2 + static_cast<int>(s.Between(0, 1))), Then(s, c)});
            case 7: return Cat({M(a), " \u2212 [", M(b), Then(s, c), " \u00B7 (", M(f), Then(s, q), ")] : ", B(d)});
            case 8:
                return Cat({M(c), " \u00B7 {", M(b), " \u2212 [", M(c), Then(s, f), " \u00B7 (", M(d), Then(s, q),
                            ")]}", Then(s, b)});
            default:
                return Cat(
                    {"[", M(a), Then(s, b), " \u00B7 (", M(c), Then(s, f), ")] : ", B(d), " \u2212 ", Pow(B(b), 2)});
            }
        },
        p, draws, Bound(p, 10, 12, 15), Rule{Bound(p, 100, 200, 300), changes_with_order});
}

std::optional<Exercise> Order(const Plan& p, Draws& draws) {
    Source s(p, draws, Bound(p, 10, 20, 50));
    std::size_t count = p.level == 1 ? 2 : p.level == 2 ? (s.Coin(5) ? 2 : 4) : (s.Coin(3) ? 2 : 6);
    if (!AtLevel(p)) count = s.Coin(5) ? 2 : 5;
    const std::int64_t size = s.High() - s.Low() + 1;
    count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), size));
    if (count < 2) return std::nullopt;
    const bool negatives = count == 2 && s.Low() < -1 && s.Coin(6);  // most pairs: two negatives
    std::vector<std::int32_t> v;
    for (int k = 0; k < 64 * kTries && v.size() < count; ++k) {
        // At a level, a list is half negatives, and 0 now and then.
        std::int64_t n = negatives ? s.Negative() : s.Between(s.Low(), s.High());
        if (AtLevel(p) && count > 2)
            n = k == 0 && s.Coin(4) ? 0 : v.size() % 2 == 0 ? s.Negative() : s.Between(1, s.High());
        if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(static_cast<std::int32_t>(n));
    }
    for (std::int64_t n = s.Low(); v.size() < count; ++n)  // a small range: its numbers in turn
        if (std::find(v.begin(), v.end(), n) == v.end()) v.push_back(static_cast<std::int32_t>(n));
    Exercise e;
    e.numbers = v;
    return e;
}

// Amounts as the story's world has them: temperatures of a few tens of degrees, floors of a
// building, metres under the sea, euros of an account, years of a life; larger at higher levels.
std::optional<Exercise> SignedProblem(const Plan& p, Draws& draws) {
    Source s(p, draws, 10);
    const std::span<const SignedStory> stories = SignedStories();
    Exercise e;
    const int level = AtLevel(p) ? p.level : 2;
    // The years across the start of the era are for levels 2 and 3: the missing year 0 is subtle.
    const auto last = static_cast<std::int64_t>(stories.size()) - (level == 1 ? 2 : 1);
    e.story = static_cast<int>(s.Between(0, last));
    const auto amount = [&s](std::int64_t low, std::int64_t high) {
        return static_cast<std::int32_t>(s.Between(low, high));
    };
    switch (e.story) {
    case 0: e.numbers = {amount(2, 8 * level), amount(2, 10 * level)}; break;  // below zero, rises
    case 1: {                                                                  // falls below zero
        const std::int32_t start = amount(2, 6 * level);
        e.numbers = {start, start + amount(2, 4 + 4 * level)};
        break;
    }
    case 2: {  // a lift down to the car park
        const std::int32_t floor = amount(2, 4 * level);
        e.numbers = {floor, floor + amount(1, 2 + level)};
        break;
    }
    case 3: {  // a submarine rises, still under the sea
        const std::int32_t depth = amount(20, 100 * level);
        e.numbers = {depth, amount(2, depth - 1)};
        break;
    }
    case 4: {  // a bill larger than the balance, then a payment in
        const std::int32_t balance = amount(10, 100 * level);
        e.numbers = {balance, balance + amount(2, 50 * level), amount(2, 60 * level)};
        break;
    }
    default: e.numbers = {amount(2, 60 * level), amount(20, 90)}; break;  // a life across the era
    }
    return e;
}

}  // namespace learn::draw
