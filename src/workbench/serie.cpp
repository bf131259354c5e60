// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/serie.h"

#include <algorithm>

#include "numbers/arith.h"

namespace workbench {

// Folds the numbers from left to right: 4, 6 gives gcd 2 and lcm 12, and a following 8 makes the
// lcm 24. No numbers give 0 and 0.
GcdLcmResult SerieGcdLcm(std::span<const std::int32_t> numbers) {
    GcdLcmResult r;
    if (numbers.empty()) return r;
    r.value.gcd = r.value.lcm = numbers[0];
    for (std::size_t k = 1; k < numbers.size(); ++k) {
        // The lcm is tested in 64 bits before either value is stored. For 2147483647, 2 it is
        // 4294967294, so refused_at is 2 and both values stay 2147483647.
        const std::int64_t l = numbers::Lcm(r.value.lcm, numbers[k]);
        if (l > kLcmLimit) {
            r.refused_at = k + 1;
            return r;
        }
        r.value.lcm = static_cast<std::int32_t>(l);
        r.value.gcd = numbers::Gcd(r.value.gcd, numbers[k]);
    }
    return r;
}

bool Serie::Contains(std::int32_t n) const {
    const auto used = Numbers();
    return std::find(used.begin(), used.end(), n) != used.end();
}

AddCheck Serie::CheckAdd(std::int32_t n) const {
    if (n < 0) return AddCheck::Negative;
    // The selected number is also in the series, so this test must precede Contains() or it would
    // never be reached.
    if (HasSelection() && n == At(selected)) return AddCheck::SameAsSelected;
    if (Contains(n)) return AddCheck::Repeated;
    if (count == SerieMax) return AddCheck::Full;
    return AddCheck::Accept;
}

bool Serie::Append(std::int32_t n) {
    if (count == SerieMax) return false;
    // The number is counted first because Numbers() spans only count entries; gcd and lcm are
    // stored only after the limit check.
    ++count;
    numbers[count - 1u] = n;
    selected = count;
    const GcdLcmResult r = SerieGcdLcm(Numbers());
    if (r.refused_at) {
        --count;  // the number just added leaves again
        return false;
    }
    gcd = r.value.gcd;
    lcm = r.value.lcm;
    return true;
}

bool Serie::Remove(std::uint8_t place) {
    if (place < 1 || place > count) return false;
    // Works on a copy, so a refusal leaves the series intact. Removing place 2 from 4, 6, 9 copies
    // index 2 onto index 1, leaving 4, 9.
    std::array<std::int32_t, SerieMax> after = numbers;
    std::copy(after.begin() + place, after.begin() + count, after.begin() + (place - 1));
    const auto remaining = static_cast<std::uint8_t>(count - 1);
    const GcdLcmResult r = SerieGcdLcm({after.data(), remaining});
    // Taking out a 0 brings back the lcm of the numbers after it, which may be too large.
    if (r.refused_at) return false;
    numbers = after;
    count = remaining;
    if (count > 0) {
        gcd = r.value.gcd;
        lcm = r.value.lcm;
    }
    return true;
}

}  // namespace workbench
