// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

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

// What a power gives: the bits of its value, or the message of the fault it ends in.
struct Outcome {
    std::uint64_t bits = 0;
    std::string fault;
    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Outcome& o) {
        if (!o.fault.empty()) return os << o.fault;
        return os << std::bit_cast<double>(o.bits) << " (bits " << std::hex << o.bits << std::dec << ")";
    }
};

Outcome Value(double v) { return {std::bit_cast<std::uint64_t>(v), {}}; }
Outcome Fault(const char* message) { return {0, message}; }

Outcome PowerOutcome(std::int32_t n, double x) {
    try {
        return Value(numbers::IntPower(n, x));
    } catch (const util::FloatError& e) {
        return Fault(e.what());
    }
}

// The plain loop that IntPower stands for, taken for the exponents 1, 2, 3... in turn: step k
// multiplies the product of step k - 1 by x, rounded. An overflow is the fault of every later
// exponent; an underflow to 0 ends the loop, so that 0 (its sign included) is their value.
class PlainPowers {
public:
    explicit PlainPowers(double x) : x_(x) {}
    void Step() {
        ++k_;
        if (overflow_ || product_ == 0.0) return;
        product_ *= x_;
        overflow_ = std::isinf(product_);
    }
    std::int32_t k() const { return k_; }
    double product() const { return product_; }
    // x^k, and x^-k as 1 / x^k with IntPower's faults.
    Outcome Positive() const { return overflow_ ? Fault(util::kOverflow) : Value(product_); }
    Outcome Negative() const {
        if (overflow_) return Fault(util::kOverflow);
        if (product_ == 0.0) return Fault(util::kDivisionByZero);
        const double r = 1.0 / product_;
        return std::isinf(r) ? Fault(util::kOverflow) : Value(r);
    }

private:
    double x_;
    double product_ = 1.0;
    std::int32_t k_ = 0;
    bool overflow_ = false;
};

// Bases near ±1, bases whose powers stick in (or fall through) the subnormal range, subnormal
// bases, and some whose powers overflow; each also with its sign changed.
std::vector<double> PowerBases() {
    const double tiny = std::numeric_limits<double>::denorm_min();
    std::vector<double> bases = {0.7,
                                 0.999,
                                 .777777777777777,
                                 0.5,
                                 std::nextafter(0.5, 1.0),
                                 std::nextafter(0.5, 0.0),
                                 0.51,
                                 0.75,
                                 0.9,
                                 0.99,
                                 0.9999,
                                 std::nextafter(1.0, 0.0),
                                 std::nextafter(1.0, 2.0),
                                 1.001,
                                 1.0000001,
                                 2.0,
                                 0.1,
                                 1e-160,
                                 std::numeric_limits<double>::min(),
                                 1e-310,
                                 3 * tiny,
                                 tiny,
                                 1e300,
                                 1.0,
                                 0.0};
    const std::size_t count = bases.size();
    for (std::size_t i = 0; i < count; ++i) bases.push_back(-bases[i]);
    return bases;
}

// The first step after which the product no longer changes or only flips its sign; 0 if none
// up to `last`.
std::int32_t StuckStep(double x, std::int32_t last) {
    PlainPowers plain(x);
    double before = 1.0;
    while (plain.k() < last) {
        const double previous = plain.product();
        plain.Step();
        if (plain.product() == 0.0 || std::isinf(plain.product())) return 0;
        if (plain.product() == previous || (plain.k() >= 2 && plain.product() == before)) return plain.k();
        before = previous;
    }
    return 0;
}

TEST(IntPower, AProductThatStopsChangingEndsWithTheBitsOfThePlainLoop) {
    const std::vector<std::int32_t> large = {100, 101, 1000, 1001, 65535, 65536, 65537, 999999, 1000000};
    for (double x : PowerBases()) {
        // The plain loop goes on to 2 million steps for the powers of 0.7 and 0.999, to 70000 for
        // the others: past the first check for a cancel, and short, as every step after a
        // product sticks in the subnormal range is slow on some processors.
        const std::int32_t last = std::fabs(x) == 0.7 || std::fabs(x) == 0.999 ? 2000000 : 70000;
        const std::int32_t stuck = StuckStep(x, last);
        // Every exponent up to 64, the steps around the one where the product gets stuck, some
        // large ones of both parities and the last two, each with either sign.
        const auto checked = [&](std::int32_t k) {
            return k <= 64 || (stuck != 0 && k >= stuck - 4 && k <= stuck + 4) || k >= last - 1 ||
                   std::find(large.begin(), large.end(), k) != large.end();
        };
        PlainPowers plain(x);
        while (plain.k() < last) {
            plain.Step();
            const std::int32_t k = plain.k();
            if (!checked(k)) continue;
            ASSERT_EQ(PowerOutcome(k, x), plain.Positive()) << x << "^" << k << ", stuck after step " << stuck;
            ASSERT_EQ(PowerOutcome(-k, x), plain.Negative()) << x << "^-" << k << ", stuck after step " << stuck;
        }
    }
}

TEST(IntPower, StuckPowersWithHugeExponents) {
    // The plain loop's results, taken once in all of its steps: a power of 0.7 sticks at the
    // smallest subnormal after 2086 steps, one of 0.999 at 499 times it after 737741, one of
    // .777777777777777 at twice it after 2958.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(tiny, 4.9406564584124654e-324);
    const double stuck999 = 499 * tiny;
    struct Case {
        std::int32_t n;
        double x;
        Outcome outcome;
    };
    for (const Case& c : {
             Case{1777777777, 0.7, Value(tiny)},
             Case{1777777777, -0.7, Value(-tiny)},
             Case{1777777778, -0.7, Value(tiny)},
             Case{INT32_MAX, 0.7, Value(tiny)},
             Case{INT32_MAX, -0.7, Value(-tiny)},
             Case{2147483647, 0.999, Value(stuck999)},
             Case{2147483647, -0.999, Value(-stuck999)},
             Case{2147483646, -0.999, Value(stuck999)},
             Case{-1777777777, .777777777777777, Fault(util::kOverflow)},  // 1 / twice the smallest subnormal
             Case{-1777777777, 0.7, Fault(util::kOverflow)},
             Case{-2147483647, -0.999, Fault(util::kOverflow)},
             Case{INT32_MIN, 0.7, Fault(util::kOverflow)},
             Case{INT32_MIN, -0.7, Fault(util::kOverflow)},
             Case{2147483647, 0.5, Value(0.0)},
             Case{2147483647, -0.5, Value(-0.0)},  // the underflow at step 1075, an odd one
             Case{2147483646, -0.5, Value(-0.0)},
             Case{-2147483647, -0.5, Fault(util::kDivisionByZero)},
             Case{INT32_MIN, 0.5, Fault(util::kDivisionByZero)},
         })
        EXPECT_EQ(PowerOutcome(c.n, c.x), c.outcome) << c.x << "^" << c.n;
}

TEST(IntPower, ACancelStopsAPowerThatKeepsChanging) {
    std::atomic<bool> cancel{true};
    EXPECT_THROW(numbers::IntPower(INT32_MAX, 1.0000001, &cancel), util::Cancelled);
    cancel = false;
    EXPECT_EQ(numbers::IntPower(1777777777, 0.7, &cancel), std::numeric_limits<double>::denorm_min());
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
