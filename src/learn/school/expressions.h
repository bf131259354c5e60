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
#include <vector>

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

// A pupil's lines of working, each read as an expression: one a line, or joined by "=" on one line
// ("8 − (−5) = 8 + 5 = 13"), a line perhaps starting with "=". Empty lines are left out.
struct WorkingLine {
    expr::NodePtr tree;
    std::string text;  // as written, without blanks at either end
};
struct LinesRead {
    std::vector<WorkingLine> lines;      // when every line was read
    std::optional<ExpressionStop> stop;  // `position` counts characters from the answer's start
    std::size_t line = 0;                // the line that could not be read, from 1
};
LinesRead ReadLines(std::string_view answer);

// Integers put in order: "−8 < −3 < 0 < 3", "−3 > −8", "−8, −3, 0, 3", a bare "<" or ">". A
// number may carry its sign ("−8", "-8", "+3") and stand in brackets ("(−8)").
struct OrderRead {
    std::vector<expr::Integer> numbers;
    std::string signs;  // between each two numbers (or alone): '<', '>' or ','
    std::optional<ExpressionStop> stop;
};
OrderRead ReadOrder(std::string_view answer);

// The answer to a word problem with integers: its first number, with the sign written before it
// or said by the words around it ("3 grados bajo cero", "el segundo sótano", "debe 20 €", "año
// 12 a. C.", "a 40 m de profundidad"); after its working, the part after the last "=" ("4 − 11 =
// −7"); an operation, its value. Nothing when there is no number.
std::optional<expr::Integer> ReadSignedAnswer(std::string_view answer);

}  // namespace learn
