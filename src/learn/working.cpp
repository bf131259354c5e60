// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/working.h"

#include <algorithm>
#include <stdexcept>

#include "numbers/arith.h"

namespace learn {

// PrimeFactors gives the primes in ascending order, so repeating each one by its exponent makes
// every divisor the smallest prime of its dividend. 12 gives {12, 2}, {6, 2}, {3, 3}; the final
// quotient 1 gets no row.
std::vector<LadderRow> FactorLadder(std::int32_t n) {
    std::vector<LadderRow> rows;
    std::int32_t dividend = n;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) {
        for (int k = 0; k < f.exponent; ++k) {
            rows.push_back({dividend, f.prime});
            dividend /= f.prime;
        }
    }
    return rows;
}

std::vector<DivisionRow> BaseDivisions(std::int32_t n, int base) {
    if (n < 0) throw std::invalid_argument("BaseDivisions: the number must not be negative");
    // Base 0 would divide by zero, and base 1 would never bring the dividend down to 0.
    if (base < 2 || base > 16) throw std::invalid_argument("BaseDivisions: the base must be from 2 to 16");
    std::vector<DivisionRow> rows;
    std::int32_t dividend = n;
    // The test comes after the row so that 0 still gets one. 45 in base 16 gives {45, 2, 13} and
    // {2, 0, 2}: the remainders read from last to first are 2 and 13, "2D".
    do {
        rows.push_back({dividend, dividend / base, dividend % base});
        dividend /= base;
    } while (dividend > 0);
    return rows;
}

// The numbers may come in either order: when a < b the first row has quotient 0 and swaps them. 6
// and 10 give remainders 6, 4, 2, 0, and the last b, 2, is the gcd. Each remainder is smaller than
// b, so the loop ends.
std::vector<EuclidRow> EuclidSteps(std::int32_t a, std::int32_t b) {
    if (a < 0 || b < 0) throw std::invalid_argument("EuclidSteps: the numbers must not be negative");
    std::vector<EuclidRow> rows;
    while (b != 0) {
        rows.push_back({a, b, a / b, a % b});
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return rows;
}

// Works in two passes, since the columns are known only once every number is factorised. 12 and 18
// give primes {2, 3} and rows {2, 1} and {1, 2}; a 1 gives a row of zeros.
ExponentTable PrimeExponents(const std::vector<std::int32_t>& numbers) {
    ExponentTable table;
    std::vector<std::vector<numbers::PrimePower>> factors;
    for (std::int32_t n : numbers) {
        // PrimeFactors returns nothing for 0 or a negative number, which would otherwise pass for
        // a 1.
        if (n < 1) throw std::invalid_argument("PrimeExponents: the numbers must be 1 or more");
        factors.push_back(numbers::PrimeFactors(n));
        for (const numbers::PrimePower& f : factors.back()) table.primes.push_back(f.prime);
    }
    // std::unique drops only neighbouring duplicates, so the sort must come first; lower_bound
    // below relies on the same order, and finds each prime because all were collected above.
    std::sort(table.primes.begin(), table.primes.end());
    table.primes.erase(std::unique(table.primes.begin(), table.primes.end()), table.primes.end());
    for (const auto& number : factors) {
        std::vector<int> row(table.primes.size(), 0);
        for (const numbers::PrimePower& f : number) {
            const auto at = std::lower_bound(table.primes.begin(), table.primes.end(), f.prime);
            row[static_cast<std::size_t>(at - table.primes.begin())] = f.exponent;
        }
        table.exponents.push_back(std::move(row));
    }
    return table;
}

std::string ExactFactorial(int n) {
    if (n < 0 || n > 1000) throw std::invalid_argument("ExactFactorial: n must be from 0 to 1000");
    // Limbs of nine decimal digits, the least significant first.
    constexpr std::uint64_t kLimb = 1000000000;
    // Starting from 1 makes 0! and 1! come out as "1" without a step of the loop.
    std::vector<std::uint64_t> limbs{1};
    for (int k = 2; k <= n; ++k) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            // With limb < 10^9, k <= 1000 and carry < k, the value stays below 10^12, and the new
            // carry is again below k: one extra limb is enough for it.
            const std::uint64_t v = limb * static_cast<std::uint64_t>(k) + carry;
            limb = v % kLimb;
            carry = v / kLimb;
        }
        if (carry > 0) limbs.push_back(carry);
    }
    std::string digits = std::to_string(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        const std::string part = std::to_string(*it);
        // Limbs below the top one need their leading zeros back: 21! has the limbs 51, 90942171
        // and 709440000, and the middle one is written "090942171".
        digits.append(9 - part.size(), '0');
        digits += part;
    }
    return digits;
}

// Factors 2 outnumber the factors 5 in n!, so counting the fives counts the zeros: 100 gives 20
// and 4, 24 zeros in all. Below 5 the list is empty.
std::vector<int> TrailingZeroTerms(int n) {
    std::vector<int> terms;
    // The power is a long long because for a large n it reaches 5^14 = 6103515625, past 32 bits,
    // before the quotient becomes 0.
    for (long long power = 5; n / power > 0; power *= 5) terms.push_back(static_cast<int>(n / power));
    return terms;
}

}  // namespace learn
