// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's range of whole numbers: they are 32-bit signed integers.
#pragma once

#include <cstdint>
#include <limits>

namespace util {

// The largest whole number the program works with, 2147483647: a series' lcm, a typed N, a
// pupil's answer and an exercise's key all stay within it.
inline constexpr std::int32_t kMaxInteger = std::numeric_limits<std::int32_t>::max();

}  // namespace util
