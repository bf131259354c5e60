// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Integer arithmetic: gcd, lcm, integer powers, factorials and factorisation texts.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace numbers {

// Euclid's algorithm; the result keeps the sign the steps give (Gcd(-6, 4) is -2).
std::int32_t Gcd(std::int32_t a, std::int32_t b);

// Exact least common multiple (a div g) × b; not both 0.
std::int64_t Lcm(std::int32_t a, std::int32_t b);

// x^n by repeated multiplication, each product rounded before the next; a negative n gives
// 1 / x^-n. Throws FloatError on overflow and on a zero base with a negative exponent (or one
// whose positive power underflows to 0). Once the product stops changing (or, for a negative x,
// only flips its sign at each step) the steps left are not taken: their result is known.
double IntPower(std::int32_t n, double x);
// The same, stopping with util::Cancelled soon after `cancel` becomes true (a product that keeps
// changing may take 2^31 steps).
double IntPower(std::int32_t n, double x, const std::atomic<bool>* cancel);

// n! for 0 <= n <= 170, multiplied up in order; 0.0 outside that range.
double Factorial(std::int32_t n);

struct PrimePower {
    std::int32_t prime;
    int exponent;
    bool operator==(const PrimePower&) const = default;
};

// The primes up to 46341, the rounded square root of 2147483647, ascending: enough to factorise
// any 32-bit number by trial division.
const std::vector<std::uint32_t>& SmallPrimes();

// The prime factors of n in increasing order, each with its exponent; empty for n <= 1.
std::vector<PrimePower> PrimeFactors(std::int32_t n);

// The prime factorisation as shown: "2^(2) · 3"; a prime factor above the square root is
// written after a separator, so a prime n gives " · n". Empty for n <= 1.
std::string FactorText(std::int32_t n);

// True when n is a prime: 2 or more, divisible only by 1 and by itself.
bool IsPrime(std::int32_t n);

// The gcd of numbers that are not negative; 0 for none, or when all are 0.
std::int32_t GcdOf(std::span<const std::int32_t> numbers);

// The lcm of numbers that are not negative: 0 when one of them is 0, 1 for none; empty when it
// passes the largest 64-bit integer.
std::optional<std::int64_t> LcmOf(std::span<const std::int32_t> numbers);

// The lcm of numbers that are not negative when it is within the program's range
// (util::kMaxInteger), nothing past it: the one rule wherever a list's lcm is shown or compared.
std::optional<std::int32_t> LcmInRange(std::span<const std::int32_t> numbers);

}  // namespace numbers
