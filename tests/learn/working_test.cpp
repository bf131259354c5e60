// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "learn/procedure.h"
#include "learn/tree.h"
#include "learn/working.h"
#include "numbers/arith.h"
#include "numbers/notation.h"

namespace {

using learn::DivisionRow;
using learn::EuclidRow;
using learn::LadderRow;

// Checks the rows of numbers behind the written sections: factor ladders, base divisions, Euclid
// steps, exponent tables, exact factorials and the factor tree. Known results and the texts made
// from them come first, then the arguments that must throw. The random test then rebuilds each
// input from its rows and compares the end results with numbers::Gcd and numbers::Lcm, and the
// last test walks the tree from parent to child. The tests are independent of each other.
TEST(Working, HandWorkedCasesFromSchool) {
    // Each row is a dividend and its smallest prime divisor, and the quotient is the next
    // dividend. The final quotient 1 gets no row.
    EXPECT_EQ(learn::FactorLadder(360),
              (std::vector<LadderRow>{{360, 2}, {180, 2}, {90, 2}, {45, 3}, {15, 3}, {5, 5}}));
    EXPECT_EQ(learn::FactorLadder(17), (std::vector<LadderRow>{{17, 17}}));
    // 1 and 0 give no rows, so a caller must not take the first or last row unchecked.
    EXPECT_TRUE(learn::FactorLadder(1).empty());
    EXPECT_TRUE(learn::FactorLadder(0).empty());
    // Rows are dividend, quotient, remainder: 25 = 3 · 8 + 1, 8 = 3 · 2 + 2, 2 = 3 · 0 + 2. The
    // remainders from the bottom up, 2 2 1, are the digits checked next.
    EXPECT_EQ(learn::BaseDivisions(25, 3), (std::vector<DivisionRow>{{25, 8, 1}, {8, 2, 2}, {2, 0, 2}}));
    EXPECT_EQ(numbers::ToBase(25, 3), "221") << "the remainders read from the last";
    // Unlike the ladder, 0 still gives one row, the one that supplies its digit 0.
    EXPECT_EQ(learn::BaseDivisions(0, 2), (std::vector<DivisionRow>{{0, 0, 0}}));
    EXPECT_EQ(learn::BaseDivisions(255, 16), (std::vector<DivisionRow>{{255, 15, 15}, {15, 0, 15}}));
    // Rows are a, b, q, r with a = q · b + r, and each row hands its b and r on as the next a and
    // b.
    EXPECT_EQ(learn::EuclidSteps(252, 198),
              (std::vector<EuclidRow>{{252, 198, 1, 54}, {198, 54, 3, 36}, {54, 36, 1, 18}, {36, 18, 2, 0}}));
    // Nothing can be divided by 0, so there are no steps; the gcd is then simply the first number.
    EXPECT_TRUE(learn::EuclidSteps(7, 0).empty());
    // One row of exponents for each number, one column for each prime: 18 = 2 · 3² is {1, 2, 0}.
    const learn::ExponentTable t = learn::PrimeExponents({12, 18, 25});
    EXPECT_EQ(t.primes, (std::vector<std::int32_t>{2, 3, 5}));
    EXPECT_EQ(t.exponents, (std::vector<std::vector<int>>{{2, 1, 0}, {1, 2, 0}, {0, 0, 2}}));
    EXPECT_EQ(learn::ExactFactorial(0), "1");
    // 25! no longer fits in 64 bits, which is why the result is a string of digits.
    EXPECT_EQ(learn::ExactFactorial(25), "15511210043330985984000000");
    const std::string big = learn::ExactFactorial(1000);
    EXPECT_EQ(big.size(), 2568u);
    // The position of the last digit other than 0 is subtracted from the length, leaving the count
    // of zeros after it; this must equal the sum of the terms below, 200 + 40 + 8 + 1 = 249.
    EXPECT_EQ(big.size() - big.find_last_not_of('0') - 1, 249u) << "trailing zeros";
    EXPECT_EQ(learn::TrailingZeroTerms(1000), (std::vector<int>{200, 40, 8, 1}));
}

TEST(Working, TextsAsTaughtAtSchool) {
    // An exponent of 1 is left out here, while PowerSum below writes it.
    EXPECT_EQ(learn::PowerProduct({{2, 3}, {3, 2}, {5, 1}}), "2\u00B3 \u00B7 3\u00B2 \u00B7 5");
    EXPECT_EQ(learn::PowerSum(25, 3), "2\u00B73\u00B2 + 2\u00B73\u00B9 + 1\u00B73\u2070 = 18 + 6 + 1 = 25");
    // Groups of three are counted from the right, so only the first group can be shorter.
    EXPECT_EQ(learn::Grouped("15511210043330985984000000"), "15 511 210 043 330 985 984 000 000");
    EXPECT_EQ(learn::Grouped("120"), "120");
    EXPECT_EQ(learn::ListText({12}), "12");
    EXPECT_EQ(learn::ListText({12, 18}), "12 y 18");
    EXPECT_EQ(learn::ListText({12, 18, 25}), "12, 18 y 25");
    EXPECT_EQ(learn::Superscript(-10), "\u207B\u00B9\u2070");
    // The index in this string is the digit's value. A list is needed because ¹, ² and ³ lie apart
    // from the other superscripts in Unicode, so no single offset covers all ten.
    const std::u32string superscripts = U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    for (int d = 0; d < 10; ++d) EXPECT_EQ(learn::SuperscriptValue(superscripts[static_cast<std::size_t>(d)]), d);
    EXPECT_EQ(learn::SuperscriptValue(U'2'), -1);
    const std::string gcd_lcm = learn::PlainText(learn::GcdLcmSection({12, 18, 25}));
    EXPECT_NE(gcd_lcm.find("mcd = factores comunes con el menor exponente = 1 (no hay factores comunes)"),
              std::string::npos)
        << gcd_lcm;
    EXPECT_NE(gcd_lcm.find("= 2\u00B2 \u00B7 3\u00B2 \u00B7 5\u00B2 = 900"), std::string::npos) << gcd_lcm;
    const std::string factors = learn::PlainText(learn::FactorisationSection(360));
    EXPECT_NE(factors.find("360 \u2502 2"), std::string::npos) << factors;
    EXPECT_NE(factors.find("360 = 2\u00B3 \u00B7 3\u00B2 \u00B7 5"), std::string::npos) << factors;
    const std::string euclid = learn::PlainText(learn::EuclidSection({252, 198}));
    EXPECT_NE(euclid.find("54 = 1 \u00B7 36 + 18"), std::string::npos) << euclid;
    EXPECT_NE(euclid.find("MCM(252, 198) = 252 \u00B7 198 / mcd(252, 198) = 49896 / 18 = 2772"), std::string::npos)
        << euclid;
    const std::string zeros = learn::PlainText(learn::FactorialSection(25));
    EXPECT_NE(zeros.find("\u230A25/5\u230B + \u230A25/25\u230B = 5 + 1 = 6"), std::string::npos) << zeros;
    EXPECT_NE(learn::PlainText(learn::FactorialSection(1001)).find("hasta 1000!"), std::string::npos);
    for (std::int32_t n : {0, 1})
        EXPECT_EQ(learn::FactorisationSection(n).size(), 2u) << "a sentence instead of a ladder for " << n;
}

// Most arguments lie just outside what is accepted: bases run from 2 to 16 and factorials from 0
// to 1000. PrimeExponents refuses a 0 anywhere in its list, since 0 has no prime factorisation.
TEST(Working, BadArgumentsAreRefusedNotCrashed) {
    EXPECT_THROW(learn::BaseDivisions(-1, 2), std::invalid_argument);
    EXPECT_THROW(learn::BaseDivisions(5, 1), std::invalid_argument);
    EXPECT_THROW(learn::BaseDivisions(5, 17), std::invalid_argument);
    EXPECT_THROW(learn::EuclidSteps(-4, 2), std::invalid_argument);
    EXPECT_THROW(learn::PrimeExponents({4, 0}), std::invalid_argument);
    EXPECT_THROW(learn::ExactFactorial(1001), std::invalid_argument);
    EXPECT_THROW(learn::ExactFactorial(-1), std::invalid_argument);
}

// Every step of the working holds, for many random inputs.
TEST(Working, EveryStepHoldsForRandomNumbers) {
    // The fixed seed repeats the same draws on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<std::int32_t> any(0, 2147483647);
    std::uniform_int_distribution<int> small(1, 5000);
    for (int i = 0; i < 3000; ++i) {
        // Odd rounds draw from the whole range, 0 included; even rounds stay small.
        const std::int32_t n = i % 2 ? any(rng) : small(rng);
        std::int64_t product = 1;
        for (const LadderRow& r : learn::FactorLadder(n)) {
            ASSERT_EQ(r.dividend % r.divisor, 0) << n;
            // A number is prime exactly when its own ladder has a single row.
            ASSERT_EQ(learn::FactorLadder(r.divisor).size(), 1u) << r.divisor << " is prime";
            product *= r.divisor;
        }
        // 0 and 1 have an empty ladder and leave the product at 1, which would be wrong for 0.
        if (n >= 2) {
            ASSERT_EQ(product, n);
        }
        // Cycles through all the bases from 2 to 16.
        const int base = 2 + i % 15;
        const auto rows = learn::BaseDivisions(n, base);
        ASSERT_EQ(rows.back().quotient, 0);
        for (const DivisionRow& r : rows)
            ASSERT_EQ(static_cast<std::int64_t>(r.quotient) * base + r.remainder, r.dividend);
        // Between 1 and 15000, never 0: a zero divisor gives no steps, and back() on an empty
        // vector is undefined.
        const std::int32_t m = small(rng) * (i % 3 + 1);
        const auto steps = learn::EuclidSteps(n, m);
        for (const EuclidRow& r : steps) {
            ASSERT_EQ(static_cast<std::int64_t>(r.q) * r.b + r.r, r.a);
            // Together with the equation above, this range leaves only one possible quotient and
            // remainder.
            ASSERT_TRUE(r.r >= 0 && r.r < r.b);
        }
        ASSERT_EQ(steps.back().r, 0);
        ASSERT_EQ(steps.back().b, numbers::Gcd(n, m));
        // PrimeExponents throws on 0, so a drawn 0 is replaced by 1.
        const std::vector<std::int32_t> three = {std::max(n, 1), m, small(rng)};
        const learn::ExponentTable t = learn::PrimeExponents(three);
        // Both products fit in 64 bits: the lcm is at most 2147483647 · 15000 · 5000, about 1.6 ·
        // 10^17.
        std::int64_t gcd = 1, lcm = 1;
        for (std::size_t p = 0; p < t.primes.size(); ++p) {
            // 99 is above any exponent a 32-bit number can have (at most 30), so the first row
            // always replaces it.
            int least = 99, most = 0;
            for (const auto& row : t.exponents) {
                least = std::min(least, row[p]);
                most = std::max(most, row[p]);
            }
            // The lowest exponent builds the gcd and the highest the lcm: 12, 18 and 30 would give
            // 2 · 3 = 6 and 2² · 3² · 5 = 180.
            for (int k = 0; k < least; ++k) gcd *= t.primes[p];
            for (int k = 0; k < most; ++k) lcm *= t.primes[p];
        }
        const std::int32_t g01 = numbers::Gcd(three[0], three[1]);
        ASSERT_EQ(gcd, numbers::Gcd(g01, three[2]));
        const std::int64_t l01 = numbers::Lcm(three[0], three[1]);
        // The cast below would change a larger intermediate lcm, so the comparison runs only when
        // it fits in 32 bits.
        if (l01 <= 2147483647) {
            ASSERT_EQ(lcm, numbers::Lcm(static_cast<std::int32_t>(l01), three[2]));
        }
    }
}

// The tree is a flat vector with the root in front; left and right are indexes into it, and a
// prime leaf has -1 on the left. Each other node must equal the product of its children, with its
// smallest prime on the left and one row further down.
TEST(FactorTree, SplitsIntoTheSmallestPrimeAndTheCofactor) {
    const std::vector<learn::TreeNode> tree = learn::FactorTree(360);
    ASSERT_EQ(tree.front().value, 360);
    int primes = 0;
    for (const learn::TreeNode& node : tree) {
        if (node.prime) {
            ++primes;
            EXPECT_EQ(node.left, -1);
            continue;
        }
        const auto& small = tree[static_cast<std::size_t>(node.left)];
        const auto& rest = tree[static_cast<std::size_t>(node.right)];
        EXPECT_EQ(small.value * rest.value, node.value);
        EXPECT_EQ(small.value, numbers::PrimeFactors(node.value).front().prime);
        EXPECT_EQ(small.row, node.row + 1);
        EXPECT_LT(small.column, rest.column);
    }
    // Leaves are counted with repetition, as 360 = 2³ · 3² · 5.
    EXPECT_EQ(primes, 6) << "2, 2, 2, 3, 3, 5";
    EXPECT_TRUE(learn::FactorTree(1).empty());
    // A prime is root and leaf at once.
    EXPECT_EQ(learn::FactorTree(13).size(), 1u);
}

}  // namespace
