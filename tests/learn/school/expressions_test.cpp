// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading combined operations as pupils type them and writing them as school does; where and why
// reading stops; the calculator's own reading.
#include "learn/school/expressions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using learn::ExpressionStop;
using Why = ExpressionStop::Why;

// The expression read and written back in school notation, or "stop" and why.
std::string Rewritten(const std::string& text, learn::Notation notation = learn::Notation::School) {
    const learn::ExpressionRead read = learn::ReadExpression(text, notation);
    // The reason goes out as its number in the enum, so "stop 4" among the expectations depends on
    // the order of the values in Why.
    if (read.stop) return "stop " + std::to_string(static_cast<int>(read.stop->why));
    return learn::ExpressionText(read.tree);
}

// Each row is read and written back, so one expectation covers both steps: 2^3^2 comes out as
// 2^(3²), whose brackets show the order in which it was read.
TEST(Expressions, ReadAsPupilsWriteThem) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"14+(3-5)*6-2*(-5)", "14 + (3 \u2212 5) \u00B7 6 \u2212 2 \u00B7 (\u22125)"},
        {"14 + (3 – 5) × 6 − 2 x (–5)", "14 + (3 \u2212 5) \u00B7 6 \u2212 2 \u00B7 (\u22125)"},
        {"2·-3+4", "2 \u00B7 (\u22123) + 4"},  // a sign after · belongs to the number
        {"12:-3 / 2 ÷ 2", "12 : (\u22123) : 2 : 2"},
        {"2(3 + 4)", "2 \u00B7 (3 + 4)"},  // a product against a bracket
        {"(-2)(-3)", "(\u22122) \u00B7 (\u22123)"},
        {"(-2)^3 - -3^2", "stop 4"},  // two signs together
        {"(-2)^3 - (-3^2)", "(\u22122)\u00B3 \u2212 (\u22123\u00B2)"},
        {"2^3^2", "2^(3\u00B2)"},  // a tower from the top down
        {"(2^3)^2", "(2\u00B3)\u00B2"},
        {"5²³", "5\u00B2\u00B3"},  // superscript digits make one exponent
        {"√(9+16) + √4", "\u221A(9 + 16) + \u221A4"},
        {"|7-10|·op(-5)", "|7 \u2212 10| \u00B7 op(\u22125)"},
        {"||-3| - 5|", "||\u22123| \u2212 5|"},
        {"8-2*[5+3*(-2)^3]", "8 \u2212 2 \u00B7 [5 + 3 \u00B7 (\u22122)\u00B3]"},
        {"{2 - [3 + (1 - 4)]}", "{2 \u2212 [3 + (1 \u2212 4)]}"},
        {"((7))", "((7))"},  // the brackets as typed
        {"-2·(-3)·4 - 6:(-2)", "\u22122 \u00B7 (\u22123) \u00B7 4 \u2212 6 : (\u22122)"},
        {"-(-3)", "\u2212(\u22123)"},
        {"+6", "+6"},
        {"12 345 + 1 000 000", "12 345 + 1 000 000"},  // blanks that group thousands
        {" 1\u00A0234 ", "1234"},
        {"09 + 007²", "9 + 7\u00B2"},  // decimal, whatever its zeros in front
    };
    for (const auto& c : cases) EXPECT_EQ(Rewritten(c.typed), c.written) << c.typed;
    // Written back, every expression reads the same again.
    for (const auto& c : cases) {
        const std::string once = Rewritten(c.typed);
        // A row that stopped has no expression to read again. The others must reach a form that no
        // longer changes: 2^3^2 becomes 2^(3²), which then comes back as it is.
        if (once.rfind("stop", 0) != 0) {
            EXPECT_EQ(Rewritten(once), once) << c.typed;
        }
    }
}

// The position counts characters, not UTF-8 bytes: in "2 · (3 + 4" the bracket is at 4, though the
// two bytes of · put it at byte 5. A bracket left open is reported where it opens; a text that
// ends too soon, at its end with nothing found.
TEST(Expressions, SaysWhereAndWhyReadingStops) {
    const struct {
        const char* typed;
        Why why;
        std::size_t position;
        const char* before;
        const char* found;
    } cases[] = {
        {"", Why::Empty, 0, "", ""},
        {"   ", Why::Empty, 3, "   ", ""},
        {"2 + a", Why::Unknown, 4, "2 + ", "a"},
        {"2,5 + 1", Why::Decimal, 1, "2", ","},
        {"2.300 · 2", Why::Decimal, 1, "2", "."},
        {"2 +", Why::NumberExpected, 3, "2 +", ""},
        {"2 + · 3", Why::NumberExpected, 4, "2 + ", "\u00B7"},
        {"· 3", Why::NumberExpected, 0, "", "\u00B7"},
        {"3 + −2", Why::TwoSigns, 4, "3 + ", "\u2212"},
        {"2 3", Why::SideBySide, 2, "2 ", "3"},
        {"(2)3", Why::SideBySide, 3, "(2)", "3"},
        {"2 · (3 + 4", Why::Unclosed, 4, "2 \u00B7 ", "("},
        {"|2 - 5", Why::Unclosed, 0, "", "|"},
        {"2 + 3)", Why::Unopened, 5, "2 + 3", ")"},
        {"(2 + 3]", Why::Mismatch, 6, "(2 + 3", "]"},
        {"2 · ()", Why::EmptyBracket, 4, "2 \u00B7 ", "("},
        {"||", Why::EmptyBracket, 0, "", "|"},
        {"2^-3", Why::NegativeExponent, 2, "2^", "-"},
        {"2\u207B\u00B9", Why::NegativeExponent, 1, "2", "\u207B"},
        {"op 5", Why::OpWithout, 0, "", "op"},
    };
    for (const auto& c : cases) {
        const learn::ExpressionRead read = learn::ReadExpression(c.typed);
        // The lines below look inside the stop, so a row read without one has to end the test
        // here.
        ASSERT_TRUE(read.stop) << c.typed;
        EXPECT_FALSE(read.tree) << c.typed;
        EXPECT_EQ(read.stop->why, c.why) << c.typed;
        EXPECT_EQ(read.stop->position, c.position) << c.typed;
        EXPECT_EQ(read.stop->before, c.before) << c.typed;
        EXPECT_EQ(read.stop->found, c.found) << c.typed;
    }
}

TEST(Expressions, LongAndDeepInputsStopWithTheirReason) {
    EXPECT_EQ(learn::ReadExpression(std::string(10001, '9')).stop->why, Why::TooLong);
    // Ten thousand digits are still taken; one more is refused above.
    EXPECT_FALSE(learn::ReadExpression(std::string(10000, '9')).stop);
    // This text has 10 001 characters too, yet depth is the reason expected: a check of the whole
    // length made beforehand would answer TooLong.
    EXPECT_EQ(learn::ReadExpression(std::string(5000, '(') + "1" + std::string(5000, ')')).stop->why, Why::TooDeep);
    // None of the bars is closed, but the depth is reported ahead of that.
    EXPECT_EQ(learn::ReadExpression(std::string(5000, '|') + "1").stop->why, Why::TooDeep);
    const learn::ExpressionRead long_one = learn::ReadExpression(std::string(40, '1') + " 2");
    // Reading stops at the 2, after 40 ones and a blank. Of those 41 characters the last 24 are
    // kept, 23 ones and the blank, behind an ellipsis.
    EXPECT_EQ(long_one.stop->before, "\u2026" + std::string(23, '1') + " ") << "the last part of a long text";
}

TEST(Expressions, TheCalculatorsOwnReading) {
    using learn::Notation;
    // After an operator the sign takes in the whole sum that follows: 2 · (−(3 + 4)) is −14, where
    // school reads 2 · (−3) + 4 = −2.
    EXPECT_EQ(Rewritten("2*-3+4", Notation::Calculator), "2 \u00B7 (\u2212(3 + 4))");
    EXPECT_EQ(Rewritten("2*-3", Notation::Calculator), "2 \u00B7 (\u22123)");
    // Powers go from left to right: 8² = 64, against 2⁹ = 512 in school notation.
    EXPECT_EQ(Rewritten("2^3^2", Notation::Calculator), "(2\u00B3)\u00B2");
    // At the start of the text or of a bracket the sign does not take in the sum: −3 + 4 · (−1) =
    // −7.
    EXPECT_EQ(Rewritten("-3+4*(-2+1)", Notation::Calculator), "\u22123 + 4 \u00B7 (\u22122 + 1)")
        << "as school reads it";
    // A negative exponent, which stops the school reading, is taken here.
    EXPECT_EQ(Rewritten("2^-1", Notation::Calculator), "2^(\u22121)");
}

}  // namespace
