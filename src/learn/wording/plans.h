// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why a range ("Desde"–"Hasta") or the board cannot give an exercise of a kind, in words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace learn::plans {

// What the kinds that take one number need of it.
enum class Need { Factorise, IsPrime, Divisors };

// What to say when the board has nothing for a kind.
std::string NeedsN();
std::string NeedsTwo();
std::string NeedsExpression();
std::string NeedsTwoIntegers();
std::string OwnStory();  // the word problems with integers never take the board
// A range that cannot give an exercise with integers.
std::string IntegerRangeTooSmall();

// The range has no number the kind can use.
std::string RangeLacksNumber(Need need);
// The range has fewer than `count` distinct numbers above 0 for the m.c.m. (`lcm`) or the m.c.d.
std::string RangeLacksGroup(bool lcm, std::size_t count);
// No `count` numbers of the range have an m.c.m. within the program's range (`lcm`) or within
// what the program can work out.
std::string RangeLacksSmallGroup(std::size_t count, bool lcm);
// The range has no `count` distinct numbers above 1 for a word problem.
std::string RangeLacksProblem(std::size_t count);

// The board has no number the kind can use: N (when there is one) and the series are too small.
std::string BoardLacksNumber(Need need, std::optional<std::int32_t> n, bool series_empty);
std::string BoardLacksTwoButZero();
std::string BoardHasTooMany(std::size_t count, bool zero);  // a word problem takes 2 or 3
std::string BoardLcmTooBig(bool zero);

}  // namespace learn::plans
