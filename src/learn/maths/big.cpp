// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers past 64 bits for the working (products, factorials), exact through GMP, and what
// a factorial's zeros count.
#include <stdexcept>

#include "learn/working.h"

namespace learn {

// Holds a natural number of any size in a GMP integer, loaded from 64 bits as one machine-order
// word. MultiplyBy and DivideBy change it in place, while Remainder leaves it alone; both
// divisions refuse 0 themselves, before GMP would abort the program.
BigNatural::BigNatural(std::uint64_t value) { mpz_import(value_.get_mpz_t(), 1, 1, sizeof value, 0, 0, &value); }

void BigNatural::MultiplyBy(std::uint32_t factor) { value_ *= static_cast<unsigned long>(factor); }

std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
    if (divisor == 0) throw std::invalid_argument("BigNatural: division by 0");
    return static_cast<std::uint32_t>(mpz_fdiv_q_ui(value_.get_mpz_t(), value_.get_mpz_t(), divisor));
}

std::uint32_t BigNatural::Remainder(std::uint32_t divisor) const {
    if (divisor == 0) throw std::invalid_argument("BigNatural: division by 0");
    return static_cast<std::uint32_t>(mpz_fdiv_ui(value_.get_mpz_t(), divisor));
}

std::string BigNatural::Digits() const { return value_.get_str(); }

std::string ExactFactorial(int n) {
    if (n < 0 || n > 1000) throw std::invalid_argument("ExactFactorial: n must be from 0 to 1000");
    mpz_class product;
    mpz_fac_ui(product.get_mpz_t(), static_cast<unsigned long>(n));
    return product.get_str();
}

std::vector<int> TrailingZeroTerms(int n) {
    std::vector<int> terms;
    // One term per power of 5 up to n, their sum being the zeros that end n!: 100 gives 20 and 4,
    // so 24. Below 5 the list is empty. The power is 64-bit because it can pass the int range
    // before the loop stops.
    for (long long power = 5; n / power > 0; power *= 5) terms.push_back(static_cast<int>(n / power));
    return terms;
}

}  // namespace learn
