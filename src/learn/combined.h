// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Combined operations with whole numbers of any sign ("operaciones combinadas"), worked as a
// Spanish textbook writes them: a line per step, each the whole expression with only what was
// just operated changed, in the order of operations (brackets from the inside out, then powers
// and roots, then · and : from left to right, then + and − from left to right), with what was
// done beside each line. The expression is read as pupils type it (see school/expressions.h).
#pragma once

#include <string_view>

#include "learn/document.h"

namespace learn {

// The working of `expression`: a heading, then the expression (ending in " ="), a line "= …" per
// step with its reason after two blanks or more, the last "= value". Operations that do not
// depend on each other go in one line, as the books do; with `one_per_line`, one per line. For
// sums, differences and brackets alone, a second way after an empty line ("Otra forma: quitando
// primero los paréntesis"). What cannot be read or worked gives the heading and one paragraph
// that says where and why.
Document CombinedSection(std::string_view expression, bool one_per_line = false);
// Why `expression` cannot be read or worked step by step, in the sentence the working gives;
// empty when it can.
std::string Unworkable(std::string_view expression);

// The working's number lines (recta numérica): the jump of its last sum of two integers, an
// opposite, an absolute value as a distance to 0; each with a sentence. Empty when it has none
// small enough to draw.
Document NumberLineSection(std::string_view expression, bool one_per_line = false);

// When the calculator of the operation panel reads `expression` otherwise than school does (a
// minus after "*", "/" or "^" that takes all that follows, powers from left to right, a division
// with decimals): a paragraph with both readings and their values. Empty when they agree.
// `calculator_value`: the result the calculator showed.
Document CalculatorNote(std::string_view expression, std::string_view calculator_value);

}  // namespace learn
