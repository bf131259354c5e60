// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which mistake with integers turns one line of a working into the next: each mistake pupils
// are known to make is tried on each operation of the line before, as if done the wrong way,
// and the mistake whose value is the value of the pupil's line names it. No words.
#pragma once

#include "learn/maths/expression.h"

namespace learn::expr {

// In the order a verdict prefers them when one value fits several.
enum class Mistake {
    None,
    SignAsOperation,   // a − (−b) worked as a − b, the operation's sign written for the number's
    AddedAbsolutes,    // signs unlike, the absolute values added
    WrongSignKept,     // signs unlike, the sign of the smaller absolute value kept
    LikeSigns,         // signs alike, the absolute values subtracted: −4 − 7 = −3
    ProductSignRule,   // the sign of a product, quotient or power of a negative base the wrong way
    PowerAsProduct,    // (−5)³ worked as (−5) · 3
    SubtractShrinks,   // a − (−b) given as a − b, only the value written
    BracketSigns,      // −( … ) taken away changing no sign, or only the first
    LeftToRight,       // a sum worked before the product after it
    ProductsInOrder,   // a : b · c worked as a : (b · c)
    ProductRuleInSum,  // two negatives added giving a positive
    NegativeAbsolute,  // |−a| = −a
    OppositeSame,      // op(a) = a
    MinusSquare,       // −a² worked as (−a)²
    PlusBracket,       // 2 + (−9) written 2 + 9: the bracket taken away with the number's sign lost
    SignLost,          // a negative number copied without its sign
    MinusBeforeBars,   // −|−10| = 10: the minus before an absolute value dropped
    Arithmetic         // the signs right, an operation's result wrong (tried last)
};

struct Diagnosis {
    Mistake mistake = Mistake::None;
    NodePtr operation;  // the operation of the line before where it was made (its two numbers, or
                        // the power, absolute value, opposite or bracket); the negative number lost
};

// A line's value as a fraction: a pupil's wrong line may have a division that is not exact
// ("−33 : 6" after adding first). Nothing for what has no value even so (a division by 0, the
// root of a number that is not a square) or would be too large.
using Rational = mpq_class;
std::optional<Rational> ValueAsFraction(const NodePtr& node);

// The mistake that takes `before` to the pupil's `line`, whose value is `value`, or None. Lines
// before of more than kMostTried operations ready to be done, or of more than kMostParts numbers,
// operations and brackets, are not tried: a line of a school working has far fewer.
Diagnosis Diagnose(const NodePtr& before, const NodePtr& line, const Rational& value);
inline constexpr std::size_t kMostTried = 40;
inline constexpr std::size_t kMostParts = 300;

// The value a pupil gets going from left to right, each operation as it comes (what is in
// brackets or bars, and powers, still first); nothing when it has no whole value.
std::optional<Integer> LeftToRight(const NodePtr& expression);

}  // namespace learn::expr
