// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Combined operations with whole numbers of any size and sign, as a tree: sums and differences,
// products and quotients, powers, square roots, absolute values, opposites and brackets. Its
// exact value (never through floating point), and its working in the order school teaches:
// innermost brackets first, then powers and roots, then · and : from left to right, then + and −
// from left to right. No words: the wording writes the lines.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace learn::expr {

using Integer = mpz_class;

struct Node;
using NodePtr = std::shared_ptr<const Node>;

enum class Kind {
    Number,    // a whole number with its sign
    Sum,       // terms added or subtracted, left to right
    Product,   // factors multiplied or divided, left to right
    Power,     // inner ^ exponent
    Root,      // √inner
    Abs,       // |inner|
    Opposite,  // op(inner)
    Bracket    // (inner), [inner] or {inner}, as it was written
};

struct Term {
    bool minus;  // subtracted (the first term: its leading sign, "−3²" is −(3²))
    NodePtr node;
};
struct Factor {
    bool divide;  // divided by (never the first factor)
    NodePtr node;
};

struct Node {
    Kind kind = Kind::Number;
    Integer value;                // Number
    bool plus = false;            // Number: written with its sign "+" ("10 − (+6)")
    std::vector<Term> terms;      // Sum: two or more, or one with its sign
    std::vector<Factor> factors;  // Product: two or more
    NodePtr inner;                // Power (the base), Root, Abs, Opposite, Bracket
    NodePtr exponent;             // Power
    int shape = 0;                // Bracket: 0 ( ), 1 [ ], 2 { }
    bool expanded = false;        // Product, Bracket: a power written as a product of its factors
};

NodePtr Number(Integer value, bool plus = false);
NodePtr Sum(std::vector<Term> terms);
NodePtr Product(std::vector<Factor> factors);
NodePtr Power(NodePtr base, NodePtr exponent);
NodePtr Wrap(Kind kind, NodePtr inner, int shape = 0);  // Root, Abs, Opposite, Bracket

// A number, or a number in brackets: a value ready to be operated with.
bool Ready(const NodePtr& node);
// The value of a ready node.
const Integer& ValueOf(const NodePtr& node);

// Why an expression has no whole value.
struct Fault {
    enum class Why {
        NotExact,          // a division with a remainder: dividend : divisor
        ByZero,            // a division by 0
        NotSquare,         // the root of a number that is not a perfect square
        NegativeRoot,      // the root of a negative number
        ZeroToZero,        // 0⁰
        NegativeExponent,  // a power whose exponent is negative: the exponent
        TooBig,            // a value of more than kMostDigits digits
        TooLongLine        // a line of the working with more than kMostLineDigits digits in all
    };
    Why why;
    Integer a, b;  // NotExact, ByZero: dividend and divisor; NotSquare, NegativeRoot, NegativeExponent: the number
};
inline constexpr std::size_t kMostDigits = 10000;
inline constexpr std::size_t kMostLineDigits = 30000;

// The exact value, or why there is none.
struct Evaluated {
    std::optional<Integer> value;
    std::optional<Fault> fault;
};
Evaluated Evaluate(const NodePtr& node);

// What was done to reach a line of the working, as flags: the operations and the sign rules
// used, and where the operations inside stood.
enum Did : unsigned {
    kPowers = 1u << 1,          // powers worked out
    kPowerAsProduct = 1u << 2,  // a power written as a product ((−2)³ = (−2) · (−2) · (−2))
    kRoots = 1u << 3,
    kAbsolute = 1u << 4,
    kOpposite = 1u << 5,
    kProducts = 1u << 6,        // multiplications and divisions, left to right
    kSums = 1u << 7,            // additions and subtractions, left to right
    kUnbracket = 1u << 8,       // the brackets of a number taken away
    kTogether = 1u << 14,       // the numbers of the same sign added together
    kMinusBracket = 1u << 15,   // a minus before brackets taken away changes the signs inside
    kWithinBrackets = 1u << 0,  // the operations inside were inside brackets
    kWithinBars = 1u << 16,     // ... or inside the bars of an absolute value
    // The sign rules.
    kMinusMinus = 1u << 9,      // "menos por menos, más"
    kPlusMinus = 1u << 10,      // "más por menos, menos"
    kMinusPlus = 1u << 17,      // "menos por más, menos"
    kMinusMinusDiv = 1u << 18,  // "menos entre menos, más"
    kPlusMinusDiv = 1u << 19,   // "más entre menos, menos"
    kMinusPlusDiv = 1u << 20,   // "menos entre más, menos"
    kEvenPower = 1u << 11,      // a negative base with an even exponent: positive
    kOddPower = 1u << 12,       // a negative base with an odd exponent: negative
    kMinusOfPower = 1u << 13,   // "−3²": the minus stands outside the power
};

struct Line {
    NodePtr tree;
    unsigned did = 0;     // what was done to reach it outside brackets, and the sign rules used
    unsigned inside = 0;  // the operations done inside brackets or bars
};

// The working: its lines from the expression to its value (a line per operation with
// `one_per_line`, else the operations that do not depend on each other side by side), or the
// lines up to the one whose next operation has no whole value, with the fault.
struct Working {
    std::vector<Line> lines;
    std::optional<Fault> fault;
};
// Every line does at least one operation: a working has fewer lines than its expression has
// characters. kMostLines only stops one that would not end.
inline constexpr std::size_t kMostLines = 100000;
Working WorkOut(const NodePtr& expression, bool one_per_line);

// An expression of sums, differences and brackets only worked the other way: the brackets taken
// away first, then the positives together and the negatives together. Nothing for any other.
std::optional<std::vector<Line>> BracketsFirst(const NodePtr& expression);

}  // namespace learn::expr
