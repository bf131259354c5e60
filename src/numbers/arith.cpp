// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/arith.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "util/errors.h"
#include "util/limits.h"

namespace numbers {

namespace {

std::int64_t Abs64(std::int32_t v) { return v < 0 ? -static_cast<std::int64_t>(v) : v; }

const char* const kSeparator = " \u00B7 ";

void AppendFactor(std::string& text, std::uint32_t prime, unsigned exponent) {
    if (!text.empty()) text += kSeparator;
    text += std::to_string(prime);
    if (exponent > 1) {
        text += "^(";
        text += std::to_string(exponent);
        text += ')';
    }
}

}  // namespace

// The primes up to 46341, the rounded square root of 2147483647; made on first use.
const std::vector<std::uint32_t>& SmallPrimes() {
    static const std::vector<std::uint32_t> primes = [] {
        constexpr std::uint32_t kLimit = 46341;
        std::vector<bool> composite(kLimit + 1, false);
        std::vector<std::uint32_t> out;
        for (std::uint32_t i = 2; i <= kLimit; ++i) {
            if (composite[i]) continue;
            out.push_back(i);
            for (std::uint64_t j = std::uint64_t{i} * i; j <= kLimit; j += i) composite[j] = true;
        }
        return out;
    }();
    return primes;
}

std::int32_t Gcd(std::int32_t a, std::int32_t b) {
    for (;;) {
        if (Abs64(a) < Abs64(b)) std::swap(a, b);
        if (b == 0) return a;
        const std::int32_t r = b == -1 ? 0 : a % b;  // a % -1 is 0 (and would trap for INT_MIN)
        if (r == 0) return b;
        a = b;
        b = r;
    }
}

std::int64_t Lcm(std::int32_t a, std::int32_t b) {
    if (Abs64(a) < Abs64(b)) std::swap(a, b);
    const std::int64_t g = Gcd(a, b);
    if (g == 0) return 0;  // Lcm(0, 0) has no value; answer 0 rather than divide by zero
    return (static_cast<std::int64_t>(a) / g) * b;
}

double IntPower(std::int32_t n, double x) { return IntPower(n, x, nullptr); }

double IntPower(std::int32_t n, double x, const std::atomic<bool>* cancel) {
    if (n == 0) return 1.0;
    if (n < 0) {
        // The magnitude of INT32_MIN has no 32-bit value: take one factor apart.
        const double positive = n == INT32_MIN ? IntPower(INT32_MAX, x, cancel) * x : IntPower(-n, x, cancel);
        if (std::isinf(positive)) throw util::FloatError(util::kOverflow);
        if (positive == 0.0) throw util::FloatError(util::kDivisionByZero);
        const double result = 1.0 / positive;
        if (std::isinf(result)) throw util::FloatError(util::kOverflow);
        return result;
    }
    // Values known in advance: every step gives the same product.
    if (x == 0.0 || x == 1.0) return x;
    if (x == -1.0) return n % 2 == 0 ? 1.0 : -1.0;
    // Each step is the same function of the product alone (the product times x, rounded), so
    // once a step gives back the product it was given, every later step does too; and once two
    // steps give it back (a negative x whose product only flips its sign: p, -p, p, ...), the
    // later steps go on taking those two values in turn. Either way the loop's last value is
    // known at that step, without the steps left (up to 2^31 of them for a product stuck in the
    // subnormal range): the same bits the whole loop ends with, and no fault can come after.
    double product = 1.0;
    for (std::int32_t i = 0; i < n; ++i) {
        if (cancel != nullptr && (i & 0xFFFF) == 0 && cancel->load(std::memory_order_relaxed)) throw util::Cancelled();
        const double next = product * x;  // the product after step i + 1
        if (std::isinf(next)) throw util::FloatError(util::kOverflow);
        if (next == 0.0) return next;      // an underflow stays 0 (its sign included)
        if (next == product) return next;  // a fixed point (== on two nonzero values: the same bits)
        // A two-cycle: step i + 2 gives back the product of step i. After step i + 1 there are
        // n - i - 1 steps left; an even number of them ends on `next`, an odd one on `product`.
        if (x < 0.0 && next * x == product) return (n - i - 1) % 2 == 0 ? next : product;
        product = next;
    }
    return product;
}

double Factorial(std::int32_t n) {
    if (n < 0 || n > 170) return 0.0;
    double f = 1.0;
    for (std::int32_t k = 2; k <= n; ++k) f *= k;
    return f;
}

std::vector<PrimePower> PrimeFactors(std::int32_t n) {
    std::vector<PrimePower> factors;
    if (n <= 1) return factors;
    auto m = static_cast<std::uint32_t>(n);
    // Trial division by the primes while p² ≤ m; what is left above 1 is a prime.
    for (std::uint32_t p : SmallPrimes()) {
        if (p * p > m) break;
        if (m % p != 0) continue;
        unsigned e = 0;
        do {
            m /= p;
            ++e;
        } while (m % p == 0);
        factors.push_back({static_cast<std::int32_t>(p), static_cast<int>(e)});
        if (m == 1) break;
    }
    if (m > 1) factors.push_back({static_cast<std::int32_t>(m), 1});
    return factors;
}

std::string FactorText(std::int32_t n) {
    const std::vector<PrimePower> factors = PrimeFactors(n);
    // Trial division up to the square root leaves a prime n (but 2, which is always tried) over,
    // and a leftover is written after a separator, also when nothing stands before it.
    if (factors.size() == 1 && factors[0].exponent == 1 && n != 2) return kSeparator + std::to_string(n);
    std::string text;
    for (const PrimePower& f : factors)
        AppendFactor(text, static_cast<std::uint32_t>(f.prime), static_cast<unsigned>(f.exponent));
    return text;
}

bool IsPrime(std::int32_t n) {
    const std::vector<PrimePower> factors = PrimeFactors(n);
    return factors.size() == 1 && factors[0].exponent == 1;
}

std::int32_t GcdOf(std::span<const std::int32_t> numbers) {
    std::int32_t g = 0;
    for (std::int32_t n : numbers) g = Gcd(g, n);
    return g;
}

std::optional<std::int64_t> LcmOf(std::span<const std::int32_t> numbers) {
    std::int64_t l = 1;
    for (std::int32_t n : numbers) {
        if (n == 0) return 0;
        const std::int64_t step = n / std::gcd(l, static_cast<std::int64_t>(n));
        if (__builtin_mul_overflow(l, step, &l)) {
            // Past 64 bits; a later 0 still makes the lcm 0.
            return std::find(numbers.begin(), numbers.end(), 0) != numbers.end() ? std::optional<std::int64_t>(0)
                                                                                 : std::nullopt;
        }
    }
    return l;
}

std::optional<std::int32_t> LcmInRange(std::span<const std::int32_t> numbers) {
    const std::optional<std::int64_t> l = LcmOf(numbers);
    if (!l || *l > util::kMaxInteger) return std::nullopt;
    return static_cast<std::int32_t>(*l);
}

}  // namespace numbers
