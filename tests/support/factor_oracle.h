// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The factorisation text by the literal algorithm: trial division by every d from 2 up to the
// rounded square root of n, each factor written as it is found. Slow and plain; the fast
// numbers::FactorText is checked against it.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace testing_support {

inline std::string FactorTextPlain(std::int32_t n) {
    if (n <= 1) return {};
    const auto bound = static_cast<std::uint32_t>(std::lround(std::sqrt(static_cast<double>(n))));
    auto m = static_cast<std::uint32_t>(n);
    std::string text;
    for (std::uint32_t d = 2; d == 2 || d <= bound; ++d) {
        unsigned e = 0;
        while (m % d == 0) {
            m /= d;
            ++e;
        }
        if (e == 0) continue;
        if (!text.empty()) text += " \u00B7 ";
        text += std::to_string(d);
        if (e > 1) text += "^(" + std::to_string(e) + ")";
    }
    if (m > 1) text += " \u00B7 " + std::to_string(m);
    return text;
}

}  // namespace testing_support
