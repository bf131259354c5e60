// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/maths/factors.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numbers/arith.h"

namespace learn {

namespace {

// The decimal digits of n (>= 0), the most significant first.
std::vector<int> DecimalDigits(std::int32_t n) {
    std::vector<int> digits;
    for (const char c : std::to_string(n)) digits.push_back(c - '0');
    return digits;
}

int Sum(const std::vector<int>& digits) {
    int total = 0;
    for (const int d : digits) total += d;
    return total;
}

Powers PowersOf(std::int32_t n) {
    Powers powers;
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) powers.emplace_back(f.prime, f.exponent);
    return powers;
}

// Each row keeps the dividend as it stood before the division: 12 gives (12, 2), (6, 2), (3, 3),
// and the final 1 gets no row. The powers must be those of n, or the divisions would drop
// remainders.
std::vector<LadderRow> LadderOf(std::int32_t n, const Powers& powers) {
    std::vector<LadderRow> rows;
    std::int32_t dividend = n;
    for (const auto& [prime, exponent] : powers)
        for (int k = 0; k < exponent; ++k) {
            rows.push_back({dividend, prime});
            dividend /= prime;
        }
    return rows;
}

}  // namespace

std::int64_t IntegerRoot(std::int64_t v) {
    if (v < 1) return 0;
    // The double may round a large v, so this is only a first guess; the two loops move it to the
    // exact floor.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

FactorWork Factorise(std::int32_t n) {
    if (n < 0) throw std::invalid_argument("Factorise: n must not be negative");
    FactorWork w;
    w.n = n;
    w.powers = PowersOf(n);
    w.ladder = LadderOf(n, w.powers);
    return w;
}

std::vector<LadderRow> FactorLadder(std::int32_t n) { return LadderOf(n, PowersOf(n)); }

DivisibilityReason ReasonOf(const LadderRow& row) {
    const std::int32_t n = row.dividend, p = row.divisor;
    // p < 2 is tested before the remainder, so a divisor of 0 throws here and never reaches the %.
    if (n < 2 || p < 2 || n % p != 0)
        throw std::invalid_argument("ReasonOf: the divisor must divide the dividend, both 2 or more");
    // Exact division with its quotient stands unless a rule below replaces it, as for 7, for 6 : 3
    // with its single digit, or for 11 with more than six digits.
    DivisibilityReason r{DivisibilityReason::Rule::ExactDivision, n, p, {}, {}, n / p};
    const std::vector<int> digits = DecimalDigits(n);
    // Tested first, so that 2, 3, 5 and 11 themselves count as primes and not by their digits.
    // Equality is the whole test: the row's divisor must already be prime.
    if (n == p) {
        r.rule = DivisibilityReason::Rule::IsPrime;
        r.value = IntegerRoot(n);
    } else if (p == 2) {
        r.rule = DivisibilityReason::Rule::LastDigitEven;
    } else if (p == 5) {
        r.rule = DivisibilityReason::Rule::LastDigitFiveOrZero;
    } else if (p == 3 && digits.size() >= 2) {
        r.rule = DivisibilityReason::Rule::DigitSum;
        r.digits = digits;
        r.value = Sum(digits);
    } else if (p == 11 && digits.size() >= 2 && digits.size() <= 6) {
        // The digits in the places of the units, hundreds, ... and those in the places between.
        std::vector<int> odd, even;
        // digits.size() - i is the place counted from the right, the units being 1: 2728 gives odd
        // {7, 8} and even {2, 2}, so 15 - 4 = 11.
        for (std::size_t i = 0; i < digits.size(); ++i)
            ((digits.size() - i) % 2 == 1 ? odd : even).push_back(digits[i]);
        // Keeps the difference from being negative: 9020 has 0 + 0 against 9 + 2, so the groups
        // change places and the value is 11.
        if (Sum(odd) < Sum(even)) std::swap(odd, even);
        r.rule = DivisibilityReason::Rule::AlternateSums;
        r.digits = odd;
        r.others = even;
        r.value = Sum(odd) - Sum(even);
    }
    return r;
}

std::vector<std::int32_t> TrialPrimes(std::int32_t n) {
    std::vector<std::int32_t> primes;
    for (const std::uint32_t p : numbers::SmallPrimes()) {
        // Widened because p * p could overflow 32 bits. A prime whose square equals n is kept: 49
        // gives 2, 3, 5, 7.
        if (static_cast<std::int64_t>(p) * p > n) break;
        primes.push_back(static_cast<std::int32_t>(p));
    }
    return primes;
}

TrialDivision TrialDivisions(std::int32_t n) {
    if (n < 2) throw std::invalid_argument("TrialDivisions: n must be 2 or more");
    // The root of 100n is ten times the root of n, cut to one decimal: 30 gives 54, for 5.4. The
    // divisor stays 0 when no prime tried divides n.
    TrialDivision t{n, IntegerRoot(100 * static_cast<std::int64_t>(n)), {}, 0};
    for (const std::uint32_t p : numbers::SmallPrimes()) {
        if (static_cast<std::int64_t>(p) * p > n) break;
        t.primes.push_back(static_cast<std::int32_t>(p));
        if (n % static_cast<std::int32_t>(p) == 0) {
            // The divisor found is also the last prime listed: 35 gives 2, 3, 5 with divisor 5.
            t.divisor = static_cast<std::int32_t>(p);
            break;
        }
    }
    return t;
}

DivisorWork DivisorsOf(std::int32_t n) {
    if (n < 1) throw std::invalid_argument("Divisors: n must be 1 or more");
    return DivisorsOf(Factorise(n));
}

DivisorWork DivisorsOf(FactorWork factors) {
    if (factors.n < 1) throw std::invalid_argument("Divisors: n must be 1 or more");
    DivisorWork w;
    w.factors = std::move(factors);
    w.count = 1;
    w.divisors = {1};
    for (const auto& [prime, exponent] : w.factors.powers) {
        w.count *= exponent + 1;
        // Fixed before the loop so that each power multiplies only the divisors without this
        // prime; otherwise some would repeat. For 12: {1}, then {1, 2, 4}, then 3, 6, 12 are
        // added.
        const std::size_t before = w.divisors.size();
        std::int32_t power = 1;
        for (int k = 1; k <= exponent; ++k) {
            power *= prime;
            for (std::size_t i = 0; i < before; ++i) w.divisors.push_back(w.divisors[i] * power);
        }
    }
    // Pairs() matches the two ends of the list, so it needs ascending order.
    std::sort(w.divisors.begin(), w.divisors.end());
    return w;
}

std::vector<std::pair<std::int32_t, std::int32_t>> DivisorWork::Pairs() const {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // The middle is included, so a square pairs its root with itself: 9 gives (1, 9), (3, 3), and
    // 12 gives (1, 12), (2, 6), (3, 4). The list must hold at least one divisor, as size() - 1 is
    // unsigned.
    for (std::size_t i = 0; i <= (divisors.size() - 1) / 2; ++i)
        pairs.emplace_back(divisors[i], divisors[divisors.size() - 1 - i]);
    return pairs;
}

std::vector<std::int32_t> Divisors(std::int32_t n) { return DivisorsOf(n).divisors; }

std::int64_t DivisorCount(std::int32_t n) {
    if (n < 1) throw std::invalid_argument("DivisorCount: n must be 1 or more");
    std::int64_t count = 1;
    // A divisor takes each prime from 0 to exponent times: 12 = 2² · 3 has 3 · 2 = 6, with no list
    // built.
    for (const numbers::PrimePower& f : numbers::PrimeFactors(n)) count *= f.exponent + 1;
    return count;
}

}  // namespace learn
