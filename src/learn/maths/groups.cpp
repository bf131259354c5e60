// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/maths/groups.h"

#include <algorithm>
#include <stdexcept>

#include "numbers/arith.h"

namespace learn {

// Finds common divisors and multiples of a group by two separate routes. The exponent route starts
// in PrimeExponents, whose table of numbers by primes feeds both SimultaneousLadder and GroupOf.
// The Euclid route is EuclidOf, which chains EuclidSteps so that each pair's result enters the
// next pair, then carries the multiple in a BigNatural. Negative input throws on both routes,
// while a zero is accepted everywhere except in PrimeExponents and the ladder built on it.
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

// Factorises everything before filling any row, because the columns are known only once all the
// primes are gathered. 12 and 18 give primes 2, 3 and rows {2, 1}, {1, 2}; a 1 gives a row of
// zeros.
ExponentTable PrimeExponents(const std::vector<std::int32_t>& numbers) {
    ExponentTable table;
    std::vector<std::vector<numbers::PrimePower>> factors;
    for (std::int32_t n : numbers) {
        if (n < 1) throw std::invalid_argument("PrimeExponents: the numbers must be 1 or more");
        factors.push_back(numbers::PrimeFactors(n));
        for (const numbers::PrimePower& f : factors.back()) table.primes.push_back(f.prime);
    }
    std::sort(table.primes.begin(), table.primes.end());
    table.primes.erase(std::unique(table.primes.begin(), table.primes.end()), table.primes.end());
    for (const auto& number : factors) {
        std::vector<int> row(table.primes.size(), 0);
        for (const numbers::PrimePower& f : number) {
            // The search finds the exact prime, as the sorted list holds every prime met above.
            const auto at = std::lower_bound(table.primes.begin(), table.primes.end(), f.prime);
            row[static_cast<std::size_t>(at - table.primes.begin())] = f.exponent;
        }
        table.exponents.push_back(std::move(row));
    }
    return table;
}

// 4 and 6 give (4, 6) by 2, shared, then (2, 3) by 2 and (1, 3) by 3, not shared. The divisors
// multiply to the m.c.m. 12, the shared ones to the m.c.d. 2.
std::vector<SimultaneousRow> SimultaneousLadder(const std::vector<std::int32_t>& numbers) {
    const ExponentTable table = PrimeExponents(numbers);
    std::vector<SimultaneousRow> rows;
    std::vector<std::int32_t> values = numbers;
    std::vector<std::vector<int>> left = table.exponents;  // what each number still holds of each prime
    for (std::size_t i = 0; i < table.primes.size(); ++i) {
        const std::int32_t p = table.primes[i];
        for (;;) {
            bool any = false, all = true;
            for (const auto& row : left) {
                any = any || row[i] > 0;
                all = all && row[i] > 0;
            }
            if (!any) break;
            // Recorded before dividing, so the closing line of ones gets no row.
            rows.push_back({values, p, all});
            for (std::size_t k = 0; k < values.size(); ++k)
                if (left[k][i] > 0) {
                    values[k] /= p;
                    --left[k][i];
                }
        }
    }
    return rows;
}

GroupWork GroupOf(const std::vector<std::int32_t>& numbers) {
    GroupWork w;
    w.numbers = numbers;
    std::vector<std::int32_t> factored;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (numbers[k] < 0) throw std::invalid_argument("GroupOf: numbers must not be negative");
        if (numbers[k] == 0) {
            w.zero = true;
            continue;
        }
        w.one = w.one || numbers[k] == 1;
        // Row r of the table belongs to numbers[factored[r]], since zeros are skipped.
        w.factored.push_back(k);
        factored.push_back(numbers[k]);
    }
    w.table = PrimeExponents(factored);
    for (std::size_t i = 0; i < w.table.primes.size(); ++i) {
        // A prime in the table came from some row, so row 0 exists whenever this loop runs.
        int least = w.table.exponents[0][i], most = least;
        for (const auto& row : w.table.exponents) {
            least = std::min(least, row[i]);
            most = std::max(most, row[i]);
        }
        if (least > 0) w.common.emplace_back(w.table.primes[i], least);
        w.all.emplace_back(w.table.primes[i], most);
    }
    w.gcd = numbers::GcdOf(numbers);
    w.lcm = numbers::LcmInRange(numbers);
    return w;
}

std::size_t EuclidWork::PairsNeeded() const {
    for (std::size_t k = 0; k < pairs.size(); ++k)
        if (pairs[k].gcd == 1) return k + 1;
    return pairs.size();
}

EuclidWork EuclidOf(const std::vector<std::int32_t>& numbers) {
    if (numbers.size() < 2 || std::any_of(numbers.begin(), numbers.end(), [](std::int32_t v) { return v < 0; }))
        throw std::invalid_argument("EuclidOf: two or more numbers, none negative");
    EuclidWork w;
    w.numbers = numbers;
    std::int32_t g = numbers[0];
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        // Larger first, or the opening step would have quotient 0 and merely swap the two.
        GcdPair pair{std::max(g, numbers[k]), std::min(g, numbers[k]), {}, 0};
        pair.rows = EuclidSteps(pair.a, pair.b);
        // The last divisor leaves remainder 0: 18 and 12 give remainders 6 and 0, so 6.
        pair.gcd = pair.rows.empty() ? pair.a : pair.rows.back().b;
        g = pair.gcd;
        w.pairs.push_back(std::move(pair));
    }
    w.gcd = g;
    BigNatural lcm(static_cast<std::uint64_t>(numbers[0]));
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        const std::int32_t c = numbers[k];
        LcmLink link{lcm.Digits(), c, lcm.IsZero() || c == 0, 0, {}, {}};
        if (link.zero) {
            lcm = BigNatural(0);
            w.links.push_back(std::move(link));
            // Once 0, the multiple stays 0, so later numbers get no link.
            break;
        }
        const auto divisor = static_cast<std::uint32_t>(c);
        // gcd(lcm, c) equals gcd(lcm mod c, c), and the remainder is below c, so it fits 32 bits
        // however long lcm is.
        link.gcd = static_cast<std::uint32_t>(
            numbers::Gcd(static_cast<std::int32_t>(lcm.Remainder(divisor)), static_cast<std::int32_t>(c)));
        // Multiplied before dividing because the link shows the full product: 12 with 18 gives
        // 216, then 216 : 6 = 36, always exact.
        lcm.MultiplyBy(divisor);
        link.product = lcm.Digits();
        lcm.DivideBy(link.gcd);
        link.result = lcm.Digits();
        w.links.push_back(std::move(link));
    }
    w.lcm = lcm.Digits();
    return w;
}

std::string PowersValue(const Powers& powers) {
    // Starting from 1 makes an empty list of powers give "1".
    BigNatural value(1);
    for (const auto& [prime, exponent] : powers)
        for (int k = 0; k < exponent; ++k) value.MultiplyBy(static_cast<std::uint32_t>(prime));
    return value.Digits();
}

}  // namespace learn
