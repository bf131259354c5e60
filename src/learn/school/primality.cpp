// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/school/primality.h"

#include <cmath>

#include "learn/school/writing.h"
#include "numbers/arith.h"

namespace learn {

namespace {

std::int64_t FloorRoot(std::int64_t n) {
    if (n < 1) return 0;
    // Rounding in the double root can leave r slightly off, so the two loops step it until r² ≤ n
    // < (r + 1)².
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

}  // namespace

std::vector<std::int32_t> TrialPrimes(std::int32_t n) {
    std::vector<std::int32_t> primes;
    for (const std::uint32_t p : numbers::SmallPrimes()) {
        // Stopping here relies on the primes coming in ascending order. The test is strict, so 49
        // keeps 7, while 97 stops at 11 (121 > 97); n below 4 gives an empty list. The cast keeps
        // the square in 64 bits.
        if (static_cast<std::int64_t>(p) * p > n) break;
        primes.push_back(static_cast<std::int32_t>(p));
    }
    return primes;
}

std::string RootText(std::int32_t n) {
    const std::int64_t root = FloorRoot(n);
    if (root * root == n) return "\u221A" + NumberText(n) + " = " + NumberText(root);
    // The root of 100n counts tenths, cut rather than rounded: 15 gives FloorRoot(1500) = 38,
    // though √15 is about 3.87. Widening first keeps n * 100 from overflowing.
    return "\u221A" + NumberText(n) + " \u2248 " + TenthsText(FloorRoot(static_cast<std::int64_t>(n) * 100));
}

std::string TrialList(const std::vector<std::int32_t>& primes) {
    // Nine primes, 2 to 23, shorten to "2, 3, 5, …, 23".
    if (primes.size() > 8)
        return NumberText(primes[0]) + ", " + NumberText(primes[1]) + ", " + NumberText(primes[2]) + ", \u2026, " +
               NumberText(primes.back());
    std::string out;
    for (std::size_t k = 0; k < primes.size(); ++k) {
        // "y" goes before the last prime only: "2, 3 y 5".
        if (k > 0) out += k + 1 == primes.size() ? " y " : ", ";
        out += NumberText(primes[k]);
    }
    return out;
}

std::string CriterionHint(std::int32_t p) {
    switch (p) {
    case 2: return "Mira su última cifra: el criterio de divisibilidad del 2";
    case 3: return "Suma sus cifras: el criterio de divisibilidad del 3";
    case 5: return "Mira su última cifra: el criterio de divisibilidad del 5";
    case 11:
        return "Prueba el criterio de divisibilidad del 11: la diferencia entre las sumas de sus cifras de lugar "
               "par y de lugar impar";
    default: return {};
    }
}

}  // namespace learn
