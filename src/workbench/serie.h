// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number series: up to 20 distinct non-negative numbers in order of entry, their gcd and
// lcm, and the rules for adding and removing. Places count from 1; the k-th number is named by
// the k-th letter. The window maps each refusal to its notice.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "util/limits.h"

namespace workbench {

inline constexpr std::uint8_t SerieMax = 20;
inline constexpr std::int64_t kLcmLimit = util::kMaxInteger;

struct GcdLcm {
    std::int32_t gcd = 0;
    std::int32_t lcm = 0;
};

// The gcd and lcm of the numbers in order; the place (from 1) whose lcm with those before it
// exceeds 2147483647, when one does, as `refused_at` with the gcd and lcm of the places before.
struct GcdLcmResult {
    GcdLcm value;
    std::optional<std::size_t> refused_at;
};
GcdLcmResult SerieGcdLcm(std::span<const std::int32_t> numbers);

// What an add of a number meets, checked in this order.
enum class AddCheck {
    Accept,
    Negative,        // below 0
    SameAsSelected,  // the selected number again: the panel is cleared, no notice
    Repeated,        // already in the series
    Full,            // the series already holds 20 numbers
};

struct Serie {
    std::uint8_t count = 0;
    std::array<std::int32_t, SerieMax> numbers{};  // place k at index k - 1
    std::uint8_t selected = 0;                     // a number is selected when 1 <= selected <= count
    std::int32_t gcd = 0;
    std::int32_t lcm = 0;

    std::int32_t At(std::uint8_t place) const { return numbers.at(place - 1u); }
    bool HasSelection() const { return selected >= 1 && selected <= count; }
    bool Contains(std::int32_t n) const;
    std::span<const std::int32_t> Numbers() const { return {numbers.data(), count}; }

    AddCheck CheckAdd(std::int32_t n) const;
    // Appends n (which CheckAdd accepted), selects it and recomputes gcd and lcm. False when
    // the lcm would pass 2147483647: the series is then as it was, and the place that n took
    // stays selected, above count, so that no number is selected.
    bool Append(std::int32_t n);
    // Removes the number at `place`; the numbers after it move up and gcd and lcm are
    // recomputed. False, changing nothing, when the lcm of what remains would pass the limit
    // (possible only when the place held a 0). The selected place is not changed.
    bool Remove(std::uint8_t place);
    // Empties the series; selected, gcd and lcm keep their values.
    void Clear() { count = 0; }
};

}  // namespace workbench
