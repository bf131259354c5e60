// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/serie.h"

#include <algorithm>

#include "numbers/arith.h"

namespace workbench {

bool Serie::Contains(std::int32_t n) const {
    const auto used = Numbers();
    return std::find(used.begin(), used.end(), n) != used.end();
}

GcdLcmResult SerieGcdLcm(std::span<const std::int32_t> numbers) {
    GcdLcmResult r;
    if (numbers.empty()) return r;
    r.value.gcd = r.value.lcm = numbers[0];
    for (std::size_t k = 1; k < numbers.size(); ++k) {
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

}  // namespace workbench
