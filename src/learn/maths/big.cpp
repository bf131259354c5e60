// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole numbers past 64 bits for the working (products, factorials), and what a factorial's
// zeros count.
#include <stdexcept>

#include "learn/working.h"

namespace learn {

namespace {
constexpr std::uint64_t kLimb = 1000000000;  // nine decimal digits
}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
    do {
        limbs_.push_back(static_cast<std::uint32_t>(value % kLimb));
        value /= kLimb;
    } while (value > 0);
}

void BigNatural::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        const std::uint64_t v = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(v % kLimb);
        carry = v / kLimb;
    }
    while (carry > 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry % kLimb));
        carry /= kLimb;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();  // a product by 0
}

std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
    if (divisor == 0) throw std::invalid_argument("BigNatural: division by 0");
    std::uint64_t rest = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
        const std::uint64_t v = rest * kLimb + *it;
        *it = static_cast<std::uint32_t>(v / divisor);
        rest = v % divisor;
    }
    while (limbs_.size() > 1 && limbs_.back() == 0) limbs_.pop_back();
    return static_cast<std::uint32_t>(rest);
}

std::uint32_t BigNatural::Remainder(std::uint32_t divisor) const {
    BigNatural copy = *this;
    return copy.DivideBy(divisor);
}

std::string BigNatural::Digits() const {
    std::string digits = std::to_string(limbs_.back());
    for (auto it = limbs_.rbegin() + 1; it != limbs_.rend(); ++it) {
        const std::string part = std::to_string(*it);
        digits.append(9 - part.size(), '0');
        digits += part;
    }
    return digits;
}

std::string ExactFactorial(int n) {
    if (n < 0 || n > 1000) throw std::invalid_argument("ExactFactorial: n must be from 0 to 1000");
    BigNatural product(1);
    for (int k = 2; k <= n; ++k) product.MultiplyBy(static_cast<std::uint32_t>(k));
    return product.Digits();
}

std::vector<int> TrailingZeroTerms(int n) {
    std::vector<int> terms;
    for (long long power = 5; n / power > 0; power *= 5) terms.push_back(static_cast<int>(n / power));
    return terms;
}

}  // namespace learn
