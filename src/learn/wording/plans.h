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

inline constexpr const char* kNeedsN = "Escribe antes un número en la ventana principal.";
inline constexpr const char* kNeedsTwo = "La serie necesita al menos dos números.";
inline constexpr const char* kNeedsExpression =
    "Calcula antes una operación en el panel de operaciones de la ventana principal.";
inline constexpr const char* kNeedsTwoIntegers = "La serie necesita al menos dos números distintos.";
inline constexpr const char* kOwnStory = "Los problemas con enteros no se toman de la calculadora: pulsa «Nuevo».";
inline constexpr const char* kIntegerRangeTooSmall =
    "Para este ejercicio el rango tiene que tener al menos dos números distintos de 0; puede incluir "
    "negativos (por ejemplo, desde −20 hasta 20).";

// The range has no number the kind can use.
std::string RangeLacksNumber(Need need);
// The range has fewer than `count` distinct numbers above 0 for the m.c.d. or m.c.m. (`name`).
std::string RangeLacksGroup(const char* name, std::size_t count);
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
