// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Combined operations as school writes them and as pupils type them. Written: "·" and ":", the
// minus sign "−", a negative number after an operator in brackets ("2 · (−5)"), the brackets as
// they were typed, exponents as superscripts, "|−3|", "op(−5)", "√25". Read: signs "-", "–",
// "−" and "+"; "·", "×", "*", "x" and a product against a bracket ("2(3 + 4)"); ":", "÷", "/";
// "^n" and superscripts, a tower "2^3^2" from the top down; "√"; brackets ( ) [ ] { }, bars,
// "op(…)"; blanks anywhere (between digits only as the gaps of thousands, "12 345"); a sign
// right after "·", ":" or "(" belongs to the number that follows ("2·-3" is 2 · (−3)).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "learn/maths/expression.h"

namespace learn {

// The expression in school notation, on one line.
std::string ExpressionText(const expr::NodePtr& tree);

// Why an expression could not be read, and where.
struct ExpressionStop {
    enum class Why {
        Empty,             // nothing but blanks
        Unknown,           // a character that has no place in an expression (`found`)
        Decimal,           // a comma or a point between digits: only whole numbers
        NumberExpected,    // an operator, a closing bracket or the end where a number must go
        TwoSigns,          // "3 + −2": two signs together
        SideBySide,        // two numbers with nothing between them
        Unclosed,          // a bracket or bar opened at `position` and never closed
        Unopened,          // a closing bracket with none open
        Mismatch,          // "(2 + 3]": a bracket closed by another kind
        EmptyBracket,      // "()" or "||"
        NegativeExponent,  // "2^-3"
        OpWithout,         // "op" not followed by a bracket
        TooLong,           // a number of more digits than a working holds
        TooDeep            // brackets nested too deep to read
    };
    Why why = Why::Empty;
    std::size_t position = 0;  // the character (from 0) where reading stopped
    std::string before;        // the expression up to there (its last part if long)
    std::string found;         // what stands there; empty at the end
};

struct ExpressionRead {
    expr::NodePtr tree;  // when read
    std::optional<ExpressionStop> stop;
};

// How an expression is read: as school reads it, or as the calculator of the operation panel
// does, where a minus after "*", "/" or "^" takes all that follows it in its bracket
// ("2*-3+4" is 2 · (−(3 + 4))) and powers go from left to right ("2^3^2" is (2³)²).
enum class Notation { School, Calculator };

ExpressionRead ReadExpression(std::string_view text, Notation notation = Notation::School);

}  // namespace learn
