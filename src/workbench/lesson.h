// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson on the main window, as it is kept between runs: the series, the N on show and the
// operation panel's expression. Its file is a small strict text in UTF-8:
//
//   enteros-serie 1
//   serie 12 18 25 360
//   n 360
//   expresion a*b
//
// "serie" takes the numbers in order of entry (none: the word alone), "n" the N on show (none:
// the word alone), "expresion" the expression as typed (empty: the word alone), a backslash, a
// line feed and a carriage return in it written \\, \n and \r. The series follows the series'
// own rules (distinct, not negative, at most 20, lcm within 2147483647). A file is read only as
// it would be written: anything else is a damaged file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace workbench {

// The expression field's length.
inline constexpr std::size_t kLongestExpression = 255;

struct Lesson {
    std::vector<std::int32_t> series;
    std::optional<std::int32_t> n;
    std::string expression;  // UTF-8

    bool Empty() const { return series.empty() && !n && expression.empty(); }
    bool operator==(const Lesson&) const = default;
};

std::string WriteLesson(const Lesson& lesson);
// The lesson written in `bytes`; none when they are not a lesson as WriteLesson writes it.
std::optional<Lesson> ReadLesson(std::string_view bytes);

}  // namespace workbench
