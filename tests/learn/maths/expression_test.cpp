// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working of combined operations: textbook examples line by line, 10,000 random expressions
// whose every line keeps the value in the school order, and what has no whole value.
#include "learn/maths/expression.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "learn/school/expressions.h"

namespace {

using learn::expr::Integer;
using learn::expr::Kind;
using learn::expr::NodePtr;
namespace expr = learn::expr;

// A text that cannot be read marks the test as failed but does not end it, since gtest's ASSERT
// macros cannot be used in a function that returns a value; the tree is handed back either way.
NodePtr Read(const std::string& text) {
    const learn::ExpressionRead read = learn::ReadExpression(text);
    EXPECT_FALSE(read.stop) << text;
    return read.tree;
}

std::vector<std::string> Lines(const std::vector<expr::Line>& lines) {
    std::vector<std::string> out;
    for (const expr::Line& line : lines) out.push_back(learn::ExpressionText(line.tree));
    return out;
}

// The texts of all the lines: the first is the expression as it was read, the last its value. The
// input may use the en dash as its minus, while the lines are written with U+2212, so the two
// never match byte for byte.
std::vector<std::string> Worked(const std::string& text, bool one_per_line = false) {
    const expr::Working w = expr::WorkOut(Read(text), one_per_line);
    EXPECT_FALSE(w.fault) << text;
    return Lines(w.lines);
}

TEST(Combined, TextbookExamplesLineByLine) {
    // As the books write them, where the order of operations leaves no choice; where a book does
    // several sums at once, the working does one pair per line.
    EXPECT_EQ(Worked("14 + (3 – 5) · 6 – 2 · (–5)"),
              (std::vector<std::string>{"14 + (3 \u2212 5) \u00B7 6 \u2212 2 \u00B7 (\u22125)",
                                        "14 + (\u22122) \u00B7 6 + 10", "14 \u2212 12 + 10", "2 + 10", "12"}));
    // From the inside out: (−2)³ = −8, 3 · (−8) = −24, 5 − 24 = −19, then −2 · (−19) = +38 and 8 +
    // 38 = 46.
    EXPECT_EQ(Worked("8 – 2 · [5 + 3 · (–2)³]"),
              (std::vector<std::string>{"8 \u2212 2 \u00B7 [5 + 3 \u00B7 (\u22122)\u00B3]",
                                        "8 \u2212 2 \u00B7 [5 + 3 \u00B7 (\u22128)]", "8 \u2212 2 \u00B7 [5 \u2212 24]",
                                        "8 \u2212 2 \u00B7 (\u221219)", "8 + 38", "46"}));
    // A positive result after a minus first keeps its bracket and sign, (+6), and loses them in a
    // line of its own.
    EXPECT_EQ(Worked("10 – (13 – 7)"),
              (std::vector<std::string>{"10 \u2212 (13 \u2212 7)", "10 \u2212 (+6)", "10 \u2212 6", "4"}));
    EXPECT_EQ(Worked("(–2)³"),
              (std::vector<std::string>{"(\u22122)\u00B3", "(\u22122) \u00B7 (\u22122) \u00B7 (\u22122)", "\u22128"}));
    EXPECT_EQ(Worked("(–3)²"), (std::vector<std::string>{"(\u22123)\u00B2", "(\u22123) \u00B7 (\u22123)", "9"}));
    // Without brackets the power comes before the sign: −(3 · 3) = −9, where (−3)² above gives 9.
    EXPECT_EQ(Worked("–3²"), (std::vector<std::string>{"\u22123\u00B2", "\u2212(3 \u00B7 3)", "\u22129"}));
    // Only the last line is compared: 2 − 12 = −10, −10 : (−5) = 2, 5 − 2 + 1 = 4, and −12 + 4 + 6
    // = −2.
    EXPECT_EQ(Worked("–12 + (5 – (2 – 4 · 3) : (–5) + 1) – 3 · (–2)").back(), "\u22122");
    // The bars give 3, so −12 − 9 − 2 + 4 = −19.
    EXPECT_EQ(Worked("–12 – |7 – 10| · 3 + 12 : (–6) + 4").back(), "\u221219");
    // One operation per line: the innermost bracket first, then the product, then each sum.
    EXPECT_EQ(
        Worked("14 + (3 – 5) · 6 – 2 · (–5)", true),
        (std::vector<std::string>{"14 + (3 \u2212 5) \u00B7 6 \u2212 2 \u00B7 (\u22125)",
                                  "14 + (\u22122) \u00B7 6 \u2212 2 \u00B7 (\u22125)",
                                  "14 \u2212 12 \u2212 2 \u00B7 (\u22125)", "14 \u2212 12 + 10", "2 + 10", "12"}));
}

// The reasons kept with a line tell how it came from the line before: `inside` for the work within
// brackets, `did` for the work outside them. Both are sets of bits, so a check with & allows other
// reasons beside the one named, while EXPECT_EQ allows no other.
TEST(Combined, ReasonsNameWhatWasDone) {
    const expr::Working w = expr::WorkOut(Read("14 + (3 – 5) · 6 – 2 · (–5)"), false);
    ASSERT_EQ(w.lines.size(), 5u);
    EXPECT_EQ(w.lines[1].inside, unsigned{expr::kSums}) << "the bracket 3 − 5";
    EXPECT_TRUE(w.lines[1].did & expr::kProducts) << "2 · (−5) at the same time";
    EXPECT_TRUE(w.lines[1].did & expr::kMinusMinus) << "− (−10) is + 10";
    EXPECT_EQ(w.lines[2].did, unsigned{expr::kProducts | expr::kMinusPlus | expr::kPlusMinus})
        << "(−2) · 6 is −12, and + (−12) is − 12";
    EXPECT_EQ(w.lines[4].did, unsigned{expr::kSums});
    const expr::Working minus = expr::WorkOut(Read("-3^2"), false);
    EXPECT_TRUE(minus.lines[1].did & expr::kMinusOfPower);
    EXPECT_TRUE(expr::WorkOut(Read("(-2)^5 + 1"), false).lines[1].did & expr::kOddPower);
}

// BracketsFirst gives the lines of the other way to work, taking the brackets away before adding,
// or nothing when that way does not apply.
TEST(Combined, BracketsFirstForSumsAndDifferencesOnly) {
    const auto other = expr::BracketsFirst(Read("10 – (13 – 7)"));
    ASSERT_TRUE(other);
    // The minus before the bracket turns 13 − 7 into − 13 + 7; then the numbers added, 10 + 7 =
    // 17, are gathered against the one taken away, 13.
    EXPECT_EQ(Lines(*other),
              (std::vector<std::string>{"10 \u2212 (13 \u2212 7)", "10 \u2212 13 + 7", "17 \u2212 13", "4"}));
    EXPECT_TRUE((*other)[1].did & expr::kMinusBracket);
    const auto nested = expr::BracketsFirst(Read("-(3 - (-2 + 5)) - [4 + (-1)]"));
    ASSERT_TRUE(nested);
    EXPECT_EQ(Lines(*nested).back(), "\u22123");
    // At the end 5 + 1 = 6 is gathered against 3 + 2 + 4 = 9, which gives 6 − 9 = −3.
    EXPECT_EQ(Lines(*nested), (std::vector<std::string>{
                                  "\u2212(3 \u2212 (\u22122 + 5)) \u2212 [4 + (\u22121)]",
                                  "\u2212(3 + 2 \u2212 5) \u2212 4 \u2212 (\u22121)",  // a level of brackets a line
                                  "\u22123 \u2212 2 + 5 \u2212 4 \u2212 (\u22121)", "\u22123 \u2212 2 + 5 \u2212 4 + 1",
                                  "6 \u2212 9", "\u22123"}));
    // With nothing to take away there are no two groups to set against each other, so the sum goes
    // straight to 15.
    EXPECT_EQ(Lines(*expr::BracketsFirst(Read("(1 + 2) + (3 + 4) + 5"))),
              (std::vector<std::string>{"(1 + 2) + (3 + 4) + 5", "1 + 2 + 3 + 4 + 5", "15"}));
    EXPECT_FALSE(expr::BracketsFirst(Read("2 · (3 − 1)"))) << "a product";
    EXPECT_FALSE(expr::BracketsFirst(Read("3 − (−2)"))) << "only a number in brackets";
}

TEST(Combined, WhatHasNoWholeValueStopsTheWorking) {
    struct Case {
        const char* text;
        expr::Fault::Why why;
        // The number the fault reports: the dividend, the number under the root, the base or the
        // exponent, according to the case; 0 for those too big.
        int a;
    };
    // Some faults show only after a step: in 4 : (2 − 2) the divisor is 0 once the bracket is
    // worked out, and √(1 − 5) reports −4, not the numbers written. 2^100000 would have 30,103
    // digits, past the 10,000 that a value may have.
    for (const Case& c :
         {Case{"12 : 5", expr::Fault::Why::NotExact, 12}, Case{"4 : (2 − 2)", expr::Fault::Why::ByZero, 4},
          Case{"√20 + 1", expr::Fault::Why::NotSquare, 20}, Case{"√(1 − 5)", expr::Fault::Why::NegativeRoot, -4},
          Case{"(3 − 3)^0", expr::Fault::Why::ZeroToZero, 0}, Case{"2^(1 − 3)", expr::Fault::Why::NegativeExponent, -2},
          Case{"2^100000", expr::Fault::Why::TooBig, 0}, Case{"(10^5000)^3", expr::Fault::Why::TooBig, 0},
          Case{"99^99^99", expr::Fault::Why::TooBig, 0}}) {
        const expr::Working w = expr::WorkOut(Read(c.text), false);
        ASSERT_TRUE(w.fault) << c.text;
        EXPECT_EQ(w.fault->why, c.why) << c.text;
        EXPECT_EQ(w.fault->a, c.a) << c.text;
        // The working ends at the last line it could reach, which must still hold an operation, so
        // that no wrong result is shown as the answer.
        EXPECT_NE(w.lines.back().tree->kind, Kind::Number) << c.text << ": no value at the end";
        const expr::Evaluated e = expr::Evaluate(Read(c.text));  // the same fault, without the working
        EXPECT_FALSE(e.value);
        EXPECT_EQ(e.fault->why, c.why) << c.text;
    }
    // Each number may be written, but not a line of four of them.
    const expr::Working many = expr::WorkOut(Read("9^9999 + 9^9999 + 9^9999 + 9^9999"), false);
    ASSERT_TRUE(many.fault);
    EXPECT_EQ(many.fault->why, expr::Fault::Why::TooLongLine);
    // 9^9999 has 9,542 digits, so four of them on a line pass 38,000, while their sum has only
    // 9,543. The limit on a line belongs to the working alone, and Evaluate, which writes no
    // lines, still answers.
    EXPECT_TRUE(expr::Evaluate(Read("9^9999 + 9^9999 + 9^9999 + 9^9999")).value) << "the value has fewer digits";
    // Compared as text because 2^100 does not fit in a built-in integer; the even exponent makes
    // it positive.
    EXPECT_EQ(expr::Evaluate(Read("(-2)^100")).value->get_str(), "1267650600228229401496703205376");
    // The exponent 10^30 is even, so the power is 1, and 0^7 adds nothing.
    EXPECT_EQ(expr::Evaluate(Read("(-1)^(10^30) + 0^7")).value, 1) << "no power computed for ±1 and 0";
    // 10^9999 is a 1 with 9,999 zeros, and 9 times it keeps the 10,000 digits: the largest length
    // allowed, not one past it.
    const Integer big = *expr::Evaluate(Read("10^9999 · 9")).value;
    EXPECT_EQ(big.get_str().size(), 10000u) << "the most digits a value may have";
}

// ---- 10,000 random expressions ----

class Random {
public:
    // The fixed seed makes a build draw the same expressions at each run, so a failure can be
    // repeated. Adding, removing or reordering a draw changes everything drawn after it.
    explicit Random(unsigned seed) : engine_(seed) {}
    // Both ends can be drawn, and low must not be greater than high.
    long In(long low, long high) { return std::uniform_int_distribution<long>(low, high)(engine_); }
    bool Chance(int percent) { return In(1, 100) <= percent; }

    // An expression up to `depth` brackets deep; `brackets` counts those around it.
    NodePtr Expression(int brackets) {
        // Up to four terms at the top but two within brackets, which keeps the nested expressions
        // short.
        std::vector<expr::Term> terms;
        const long count = In(1, brackets == 0 ? 4 : 2);
        // Braces fix the order of the two draws, the sign before the term; a call with parentheses
        // would leave it to the compiler.
        for (long k = 0; k < count; ++k) terms.push_back(expr::Term{Chance(40), Term(brackets)});
        // A single term with no minus needs no Sum around it. One with a minus keeps its Sum
        // unless it is a plain number, whose sign goes into the value.
        if (count == 1 && !terms[0].minus) return terms[0].node;
        if (count == 1 && terms[0].node->kind == Kind::Number)
            return expr::Number(-terms[0].node->value);  // "−7", as read
        return expr::Sum(std::move(terms));
    }

private:
    NodePtr Term(int brackets) {
        std::vector<expr::Factor> factors{expr::Factor{false, Factor(brackets)}};
        const long count = In(0, brackets == 0 ? 2 : 1);
        for (long k = 0; k < count; ++k) {
            if (Chance(35)) {  // an exact division: by a divisor of what is on the left
                // Works on a copy of the factors, because the list goes on growing afterwards. The
                // whole left part is evaluated, since products and divisions go from left to
                // right: after 4 · 3 the divisor has to divide 12, not just 3.
                const expr::Evaluated left = expr::Evaluate(expr::Product(std::vector<expr::Factor>(factors)));
                // Where the left part is 0 or has no whole value no divisor is drawn, and the term
                // is left with one factor fewer.
                if (!left.value || *left.value == 0) continue;
                factors.push_back(expr::Factor{true, Signed(Divisor(abs(*left.value)))});
            } else {
                factors.push_back(expr::Factor{false, Factor(brackets)});
            }
        }
        if (factors.size() == 1) return factors[0].node;
        return expr::Product(std::move(factors));
    }

    // Of each hundred draws, about 40 give a number, 15 a bracket, 15 a power, 8 a root, 11 bars
    // and 11 an opposite.
    NodePtr Factor(int brackets) {
        const long pick = In(1, 100);
        // From three levels down only numbers are drawn. This ends the recursion, since
        // Expression, Term and Factor call one another.
        if (pick <= 40 || brackets >= 3) return Signed(In(0, 12));
        if (pick <= 55) return expr::Wrap(Kind::Bracket, Expression(brackets + 1), static_cast<int>(In(0, 2)));
        if (pick <= 70) {  // a power of a small base, often negative
            // The exponent starts at 1, so a base of 0 never meets 0^0, and the largest power is
            // 6^4 = 1296.
            NodePtr base = Chance(50) ? expr::Wrap(Kind::Bracket, expr::Number(-In(1, 5))) : expr::Number(In(0, 6));
            return expr::Power(std::move(base), expr::Number(In(1, 4)));
        }
        // Only squares from 0 to 225 go under a root, so each root is exact.
        if (pick <= 78) return expr::Wrap(Kind::Root, expr::Number(Square()));
        if (pick <= 89) return expr::Wrap(Kind::Abs, Expression(brackets + 1));
        return expr::Wrap(Kind::Opposite, Expression(brackets + 1));
    }

    long Square() {
        const long r = In(0, 15);
        return r * r;
    }

    // A negative number comes in a bracket, so that it can follow a sign or another factor, as in
    // 3 · (−2); zero never gets a minus.
    NodePtr Signed(const Integer& n) {
        if (Chance(30) && n != 0) return expr::Wrap(Kind::Bracket, expr::Number(-n));
        return expr::Number(n);
    }
    NodePtr Signed(long n) { return Signed(Integer(n)); }

    // Expects n positive, as its caller ensures. One divisor from 1 to 50 is drawn: for 84 that
    // can be 42 but not 84 itself. As 1 divides every number, the list is never empty and the
    // index is valid.
    Integer Divisor(const Integer& n) {
        std::vector<long> divisors;
        for (long d = 1; d <= 50; ++d)
            if (mpz_divisible_ui_p(n.get_mpz_t(), static_cast<unsigned long>(d)) != 0) divisors.push_back(d);
        return divisors[static_cast<std::size_t>(In(0, static_cast<long>(divisors.size()) - 1))];
    }

    std::mt19937 engine_;
};

// Whether a bracket, a pair of bars or an opposite anywhere in the tree still has work inside. One
// whose content is Ready, or that is marked expanded, does not count, but the search goes on below
// it.
bool HasOpenBrackets(const NodePtr& node) {
    if ((node->kind == Kind::Bracket || node->kind == Kind::Abs || node->kind == Kind::Opposite) && !node->expanded &&
        !expr::Ready(node->inner))
        return true;
    bool found = false;
    // A child may be null, as not every kind of node has an inner part or an exponent. Once one is
    // found, the rest are not searched.
    const auto look = [&](const NodePtr& child) { found = found || (child && HasOpenBrackets(child)); };
    for (const expr::Term& t : node->terms) look(t.node);
    for (const expr::Factor& f : node->factors) look(f.node);
    look(node->inner);
    look(node->exponent);
    return found;
}

// Whether a node of one of `kinds` stands anywhere in the tree.
bool Has(const NodePtr& node, std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds)
        if (node->kind == kind) return true;
    bool found = false;
    const auto look = [&](const NodePtr& child) { found = found || (child && Has(child, kinds)); };
    for (const expr::Term& t : node->terms) look(t.node);
    for (const expr::Factor& f : node->factors) look(f.node);
    look(node->inner);
    look(node->exponent);
    return found;
}

TEST(Combined, RandomExpressionsKeepTheirValueLineByLineInTheSchoolOrder) {
    Random random(20261216);
    int worked = 0;
    // The limit on tries ends the loop even if too few of the expressions drawn have a value.
    for (int tries = 0; worked < 10000 && tries < 40000; ++tries) {
        const NodePtr tree = random.Expression(0);
        // This value, found without the working, is what every line is held to, in both ways of
        // working.
        const expr::Evaluated value = expr::Evaluate(tree);
        if (!value.value) continue;  // a power or root left without a whole value: drawn again
        ++worked;
        const std::string text = learn::ExpressionText(tree);
        for (const bool one : {false, true}) {
            const expr::Working w = expr::WorkOut(tree, one);
            ASSERT_FALSE(w.fault) << text;
            ASSERT_EQ(w.lines.back().tree->kind, Kind::Number) << text;
            ASSERT_EQ(w.lines.back().tree->value, *value.value) << text;
            for (std::size_t k = 0; k < w.lines.size(); ++k) {
                const std::string line = learn::ExpressionText(w.lines[k].tree);
                // The line is read back from its text, not taken from the tree, so a bracket or
                // sign lost in writing it shows up as another value or as a text that cannot be
                // read.
                const learn::ExpressionRead again = learn::ReadExpression(line);
                ASSERT_FALSE(again.stop) << text << "\nline " << k << ": " << line;
                // An expression without a value compares as unequal, so a fault here fails the
                // test too.
                ASSERT_EQ(expr::Evaluate(again.tree).value, *value.value) << text << "\nline " << k << ": " << line;
                if (k == 0 || !one) continue;
                // One per line, the school order: nothing outside while a bracket is open; no
                // sum while a power, root, bar or product stands; no product while a power does.
                const NodePtr& before = w.lines[k - 1].tree;
                const unsigned outside = w.lines[k].did;
                if (HasOpenBrackets(before)) {
                    ASSERT_NE(w.lines[k].inside, 0u)
                        << text << "\nfrom " << learn::ExpressionText(before) << "\nline " << k << ": " << line;
                }
                // From 14 − 12 − 2 · (−5), for example, the next step has to be the product; 14 −
                // 12 must wait until no product is left.
                if (outside & expr::kSums) {
                    ASSERT_FALSE(Has(before, {Kind::Product, Kind::Power, Kind::Root, Kind::Abs, Kind::Opposite}))
                        << text << "\nline " << k << ": " << line;
                }
                // Writing (−3)² as (−3) · (−3) starts from a line that still holds its power, so a
                // step marked kPowerAsProduct is let through.
                if ((outside & expr::kProducts) && !(w.lines[k].did & expr::kPowerAsProduct)) {
                    ASSERT_FALSE(Has(before, {Kind::Power, Kind::Root, Kind::Abs, Kind::Opposite}))
                        << text << "\nline " << k << ": " << line;
                }
            }
        }
    }
    // Fails if the tries ran out first, so the test cannot pass on only a few expressions.
    EXPECT_EQ(worked, 10000);
}

}  // namespace
