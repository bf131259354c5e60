// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/primality.h"

#include <cmath>

#include "learn/writing.h"

namespace learn {

namespace {

// Gives the pieces for testing a number by trial division: the primes worth trying, the square
// root that bounds them, and the Spanish text for both. The integer root found here feeds
// TrialPrimes, which sieves up to it, and RootText, which prints it. TrialList words a list of
// primes, and CriterionHint offers a rule for a single one.
std::int64_t FloorRoot(std::int64_t n) {
    if (n < 1) return 0;
    // The double root may be off by one after rounding, so the loops below settle it in integers.
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    while (r * r > n) --r;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

}  // namespace

std::vector<std::int32_t> TrialPrimes(std::int32_t n) {
    std::vector<std::int32_t> primes;
    const auto root = static_cast<std::size_t>(FloorRoot(n));
    // One slot more than the root, so the root itself can be a trial prime: 49 gives 2, 3, 5, 7.
    std::vector<bool> composite(root + 1, false);  // a sieve up to the root
    for (std::size_t p = 2; p <= root; ++p) {
        if (composite[p]) continue;
        primes.push_back(static_cast<std::int32_t>(p));
        // Smaller multiples of p already have a smaller prime factor and are crossed out.
        for (std::size_t m = p * p; m <= root; m += p) composite[m] = true;
    }
    return primes;
}

std::string RootText(std::int32_t n) {
    const std::int64_t root = FloorRoot(n);
    if (root * root == n) return "\u221A" + NumberText(n) + " = " + NumberText(root);
    // One decimal, cut: the largest d with (10·root + d)² <= 100·n.
    std::int64_t tenths = root * 10;
    while ((tenths + 1) * (tenths + 1) <= static_cast<std::int64_t>(n) * 100) ++tenths;
    // For 30, tenths climbs from 50 to 54, since 54² = 2916 fits in 3000 and 55² = 3025 does not:
    // "5,4".
    return "\u221A" + NumberText(n) + " \u2248 " + NumberText(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::string TrialList(const std::vector<std::int32_t>& primes) {
    if (primes.size() > 8)
        return NumberText(primes[0]) + ", " + NumberText(primes[1]) + ", " + NumberText(primes[2]) + ", \u2026, " +
               NumberText(primes.back());
    std::string out;
    for (std::size_t k = 0; k < primes.size(); ++k) {
        // The last prime is joined with "y": "2, 3 y 5".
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
