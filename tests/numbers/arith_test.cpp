// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "numbers/arith.h"
#include "support/factor_oracle.h"
#include "util/errors.h"

namespace {

using numbers::FactorText;

TEST(Gcd, EuclidWithItsSigns) {
    EXPECT_EQ(numbers::Gcd(12, 18), 6);
    EXPECT_EQ(numbers::Gcd(0, 0), 0);
    EXPECT_EQ(numbers::Gcd(0, 7), 7);
    EXPECT_EQ(numbers::Gcd(5, 0), 5);
    EXPECT_EQ(numbers::Gcd(-6, 4), -2);
    EXPECT_EQ(numbers::Gcd(6, -4), 2);
    EXPECT_EQ(numbers::Gcd(INT32_MIN, -1), -1);  // outside the domain, but no trap
}

TEST(Lcm, ExactIn64Bits) {
    EXPECT_EQ(numbers::Lcm(6, 4), 12);
    EXPECT_EQ(numbers::Lcm(0, 9), 0);
    EXPECT_EQ(numbers::Lcm(9, 0), 0);
    EXPECT_EQ(numbers::Lcm(65537, 65539), 4295229443LL);
    EXPECT_EQ(numbers::Lcm(2147483647, 2147483646), 4611686011984936962LL);
    EXPECT_EQ(numbers::Lcm(0, 0), 0);
}

TEST(IntPower, StepByStep) {
    EXPECT_EQ(numbers::IntPower(0, 0.0), 1.0);
    EXPECT_EQ(numbers::IntPower(3, 2.0), 8.0);
    EXPECT_EQ(numbers::IntPower(-2, 2.0), 0.25);
    EXPECT_EQ(numbers::IntPower(65536, 1.0), 1.0);
    EXPECT_EQ(numbers::IntPower(3, -1.0), -1.0);
    EXPECT_EQ(numbers::IntPower(INT32_MIN, -1.0), 1.0);
    EXPECT_EQ(numbers::IntPower(INT32_MIN, 1.0), 1.0);
    EXPECT_EQ(numbers::IntPower(2000, 0.5), 0.0);  // underflow is 0, silently
    // The rounding of repeated multiplication, not of a squaring shortcut.
    double step = 1.0;
    for (int i = 0; i < 37; ++i) step *= 1.1;
    EXPECT_EQ(numbers::IntPower(37, 1.1), step);
}

TEST(IntPower, Faults) {
    const auto message = [](std::int32_t n, double x) -> std::string {
        try {
            numbers::IntPower(n, x);
        } catch (const util::FloatError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message(65537, 2.0), "Floating point overflow");
    EXPECT_EQ(message(-65537, 2.0), "Floating point overflow");
    EXPECT_EQ(message(-1, 0.0), "Floating point division by zero");
    EXPECT_EQ(message(INT32_MIN, 0.0), "Floating point division by zero");
    EXPECT_EQ(message(INT32_MIN, 2.0), "Floating point overflow");
    EXPECT_EQ(message(-1, 1e-310), "Floating point overflow");  // 1 / subnormal
}

TEST(Factorial, MultipliedUpTo170) {
    EXPECT_EQ(numbers::Factorial(0), 1.0);
    EXPECT_EQ(numbers::Factorial(1), 1.0);
    EXPECT_EQ(numbers::Factorial(17), 355687428096000.0);
    EXPECT_NEAR(numbers::Factorial(170) / 7.25741561530799e306, 1.0, 1e-14);
    for (int n : {171, 65536, -1, INT32_MIN}) EXPECT_EQ(numbers::Factorial(n), 0.0) << n;
}

TEST(FactorText, Table) {
    struct Case {
        std::int32_t n;
        const char* text;
    };
    for (const Case& c :
         {Case{0, ""}, Case{1, ""}, Case{-12, ""}, Case{INT32_MIN, ""}, Case{2, "2"}, Case{3, " \u00B7 3"},
          Case{4, "2^(2)"}, Case{7, " \u00B7 7"}, Case{12, "2^(2) \u00B7 3"}, Case{14, "2 \u00B7 7"}, Case{25, "5^(2)"},
          Case{360, "2^(3) \u00B7 3^(2) \u00B7 5"}, Case{2147483647, " \u00B7 2147483647"},
          Case{2147483646, "2 \u00B7 3^(2) \u00B7 7 \u00B7 11 \u00B7 31 \u00B7 151 \u00B7 331"},
          Case{2147395600, "2^(4) \u00B7 5^(2) \u00B7 7^(2) \u00B7 331^(2)"},  // 46340^2
          Case{1073741824, "2^(30)"}})
        EXPECT_EQ(FactorText(c.n), c.text) << c.n;
}

TEST(FactorText, FastVersionWritesThePlainVersionsText) {
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<std::int32_t> any(2, INT32_MAX);
    for (std::int32_t n = -5; n < 5000; ++n) ASSERT_EQ(FactorText(n), testing_support::FactorTextPlain(n)) << n;
    for (int i = 0; i < 1500; ++i) {
        const std::int32_t n = any(rng);
        ASSERT_EQ(FactorText(n), testing_support::FactorTextPlain(n)) << n;
    }
    // Squares and near-squares of primes, where the rounded square root decides.
    for (std::int64_t p : {46337LL, 46339LL, 46341LL, 65521LL, 7919LL}) {
        for (std::int64_t n : {p * p, p * p - 1, p * p + 1, p * (p + 2)}) {
            if (n > INT32_MAX) continue;
            const auto m = static_cast<std::int32_t>(n);
            ASSERT_EQ(FactorText(m), testing_support::FactorTextPlain(m)) << n;
        }
    }
}

TEST(Lists, PrimesAndTheGcdAndLcmOfAList) {
    for (std::int32_t n : {2, 3, 97, 65521, 2147483647}) EXPECT_TRUE(numbers::IsPrime(n)) << n;
    for (std::int32_t n : {-7, 0, 1, 4, 91, 2147395600, 2147483646}) EXPECT_FALSE(numbers::IsPrime(n)) << n;
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(numbers::GcdOf(V{12, 18, 30}), 6);
    EXPECT_EQ(numbers::GcdOf(V{0, 0}), 0);
    EXPECT_EQ(numbers::GcdOf(V{0, 35}), 35);
    EXPECT_EQ(numbers::GcdOf(V{}), 0);
    EXPECT_EQ(numbers::LcmOf(V{12, 18, 25}), 900);
    EXPECT_EQ(numbers::LcmOf(V{}), 1);
    EXPECT_EQ(numbers::LcmOf(V{2147483647, 2147483629}), 4611685975477714963LL);
    // Past 64 bits there is no value, unless a 0 makes the lcm 0 wherever it stands.
    EXPECT_EQ(numbers::LcmOf(V{2147483647, 2147483629, 2147483587}), std::nullopt);
    EXPECT_EQ(numbers::LcmOf(V{2147483647, 2147483629, 2147483587, 0}), 0);
    EXPECT_EQ(numbers::LcmOf(V{0, 2147483647, 2147483629, 2147483587}), 0);
}

}  // namespace
