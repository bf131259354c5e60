// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises with integers: each known mistake typed as pupils write it gets its own hint and
// the first wrong line; right answers in every notation; orders; word problems; the drawing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "learn/exercises.h"
#include "learn/maths/mistakes.h"
#include "learn/practice.h"
#include "learn/school/expressions.h"

namespace {

using learn::Hint;

// One row of the table below: an exercise, what the pupil types for it, and the hint and line the
// verdict must carry. Several rows share an exercise, because the same wrong value can come from
// different mistakes and only the working tells them apart.
struct Case {
    const char* expression;
    const char* answer;
    Hint hint;
    std::size_t line;  // the first wrong line (0: none)
};

TEST(CheckCombined, NamesEachMistakeOfTheCatalogueAndItsLine) {
    const Case cases[] = {
        {"8 - (-5)", "8 - 5 = 3", Hint::SignAsOperation, 1},
        {"8 - (-5)", "= 8 + 5\n= 3", Hint::Arithmetic, 2},
        {"-8 + 5", "-13", Hint::AddedAbsolutes, 1},
        {"-9 + 4", "5", Hint::WrongSignKept, 1},
        {"(-4) * (-3)", "-12", Hint::ProductSignRule, 1},
        {"(-2)^3", "8", Hint::ProductSignRule, 1},
        {"5 - (-3)", "2", Hint::SubtractShrinks, 1},
        {"8 - (-3 + 5)", "8 - 3 + 5 = 10", Hint::BracketSigns, 1},
        {"8 - (-3 + 5)", "8 + 3 + 5", Hint::BracketSigns, 1},
        {"3 + 4 * (-2)", "7 * (-2) = -14", Hint::LeftToRight, 1},
        {"-7 + (-2)", "9", Hint::ProductRuleInSum, 1},
        {"|-7|", "-7", Hint::NegativeAbsolute, 1},
        {"op(-6)", "-6", Hint::OppositeSame, 1},
        {"-3^2", "9", Hint::MinusSquare, 1},
        {"-8 + 13", "6", Hint::Arithmetic, 1},
        {"-5 + 2 * 3", "5 + 6 = 11", Hint::SignLost, 1},
        {"-5 + 2 * 3", "-5 + 6 = 11", Hint::AddedAbsolutes, 2},
        {"-5 + 2 * 3", "-5 + 7 = 2", Hint::Arithmetic, 1},
        {"-5 + 2 * 3", "-5 + 6 = 2", Hint::Arithmetic, 2},
        {"12 - 4 * 2", "4 * 2 = 8", Hint::WrongValue, 1},
        // A lone value that fits no one mistake is not told its signs are right.
        {"-5 + 2 * 3", "11", Hint::WrongValue, 1},
        // The pupil's own line decides between mistakes of the same value.
        {"|-23| * op(25) - |15|", "23 * 25 - 15 = 560", Hint::OppositeSame, 1},
        {"-3^2 - (-3)^3 * (-1)^5", "9 - 27 = -18", Hint::MinusSquare, 1},
        {"-26 - [23 + 4 + (-8 - 3)] + 19", "-26 - 23 - 4 - 11 + 19", Hint::BracketSigns, 1},
        {"op(|-6|)", "6", Hint::OppositeSame, 1},
        {"op(3 - 8)", "-5", Hint::OppositeSame, 1},
        {"|3 - 8|", "-5", Hint::NegativeAbsolute, 1},
        {"|-19| + |-6|", "-19 + (-6) = -25", Hint::NegativeAbsolute, 1},
        // Mistakes beyond the list that teachers also meet.
        {"-4 - 7", "-3", Hint::LikeSigns, 1},
        {"(-5)^3", "-15", Hint::PowerAsProduct, 1},
        {"(-18) : (-2) * 3", "(-18) : (-6) = 3", Hint::ProductsInOrder, 1},
        {"(-2) * (-3) * (-4)", "24", Hint::ProductSignRule, 1},
        {"(-144) : 12 : 3", "(-144) : 4 = -36", Hint::ProductsInOrder, 1},
        {"-|-10|", "10", Hint::MinusBeforeBars, 1},
        {"2 + (-9)", "2 + 9 = 11", Hint::SignLost, 1},
        {"8 - (-3 + 5)", "8 - (-2) = 10", Hint::WrongSignKept, 1},  // the bracket kept: the sum inside
        {"-17 - 10 - (-7)", "-14", Hint::WrongValue, 1},            // a lone value: no guess
        {"(-3)^2", "6", Hint::PowerAsProduct, 1},
        {"|-9 - (-19)|", "28", Hint::SignAsOperation, 1},  // larger, not "smaller"
        // Adding first leaves a division that is not exact: still the order of operations.
        {"-9 - 24 : 6 + (-10)", "-9 - 24 : 6 + (-10) = -33 : 6 + (-10)", Hint::LeftToRight, 2},
    };
    for (const Case& c : cases) {
        // The checker gets the exercise as text and works out the right value itself; the table
        // holds no solutions, so a new row needs only the mistake, its hint and its line.
        const learn::Verdict v = learn::CheckCombined(c.expression, c.answer);
        EXPECT_FALSE(v.correct) << c.expression << " | " << c.answer;
        EXPECT_EQ(v.hint, c.hint) << c.expression << " | " << c.answer << " -> " << v.message;
        EXPECT_EQ(v.line, c.line) << c.expression << " | " << c.answer;
        // A wrong answer that can be read settles the exercise. Unfinished and unreadable answers,
        // tested further down, do not, so this fails if a mistake slips into one of those groups.
        EXPECT_TRUE(learn::Decides(v));
    }
}

TEST(CheckCombined, TheMessageNamesTheLineAndTheRuleWithOtherNumbers) {
    const learn::Verdict v = learn::CheckCombined("12 - (-7) + 1", "12 - (-7) + 1 = 12 - 7 + 1 = 6");
    EXPECT_EQ(v.line, 2u);
    EXPECT_NE(v.message.find("La línea 2 no vale lo mismo que la 1"), std::string::npos) << v.message;
    EXPECT_NE(v.message.find("sumar su opuesto"), std::string::npos) << v.message;
    // The example does not reuse the exercise's 7 (its first example is 7 − (−2)).
    EXPECT_EQ(v.message.find("7 − (−2)"), std::string::npos) << v.message;
    // 12 + 7 + 1 = 20 is the solution. The search is for the bare digits, so an example in the
    // message with a number such as 120 would fail here too.
    EXPECT_EQ(v.message.find("20"), std::string::npos) << "never the solution: " << v.message;

    // The pupil gives only a value, 6 instead of 5, so there is no line of working to quote and
    // the message quotes the exercise. It was typed with a hyphen but comes back with the
    // typographic minus, the form the expected texts use.
    const learn::Verdict sum = learn::CheckCombined("-8 + 13", "6");
    EXPECT_NE(sum.message.find("«−8 + 13»"), std::string::npos) << sum.message;
    // The answer stops at 2 + 9 without a single number, yet it is worth 11 and not −7. A wrong
    // value comes before being unfinished, so the pupil is told how the bracket is removed.
    EXPECT_NE(learn::CheckCombined("2 + (-9)", "2 + 9").message.find("Al quitar el paréntesis, + (−9) es − 9"),
              std::string::npos);
    // The message gives the first step, −6 + 8, and stops there, leaving the result 2 to the
    // pupil.
    EXPECT_NE(learn::CheckCombined("-6 - (-8)", "-2").message.find("Primero, restar −8 es sumar 8: −6 + 8."),
              std::string::npos);
}

TEST(CheckCombined, AcceptsEveryNotationOfTheValueAndEveryRightChain) {
    // The value is −3 − 6 = −9. The list mixes the hyphen, the typographic minus and the en dash,
    // a bracketed number, equals signs at the start, line breaks within and after the chain, and
    // no spaces at all.
    for (const char* answer :
         {"-9", "−9", "–9", "(−9)", "= −9", "-3 + (-6) = -9", "−3 − 6\n= −9", "= −3 − 6\n= −9\n", "-3-6=-9"}) {
        const learn::Verdict v = learn::CheckCombined("-3 + 2 * (-3)", answer);
        EXPECT_TRUE(v.correct) << answer << " -> " << v.message;
        EXPECT_EQ(v.line, 0u);
    }
    // A full stop has two readings here: between two brackets it multiplies, and after the last
    // number it only ends the sentence, so "12." is still 12.
    for (const char* answer : {"(-4).(-3) = 12", "12.", "= (+12)"})
        EXPECT_TRUE(learn::CheckCombined("(-4) * (-3)", answer).correct) << answer;
    EXPECT_TRUE(learn::CheckCombined("-3 + 2 * (-3)", "-(9)").correct);
    // Skipping the book's order but keeping the value is right.
    EXPECT_TRUE(learn::CheckCombined("10 - 2 * 3 + 4", "10 + 4 - 6 = 8").correct);
}

TEST(CheckCombined, UnfinishedUnreadableAndLinesWithoutValueDecideNothingOrNameTheLine) {
    // 2 + 12 is worth 14, the same as the exercise, so nothing is wrong yet. It is no final number
    // either, so the verdict asks for more and leaves the exercise undecided.
    const learn::Verdict unfinished = learn::CheckCombined("2 + 3 * 4", "2 + 12");
    EXPECT_EQ(unfinished.hint, Hint::Unfinished);
    EXPECT_FALSE(learn::Decides(unfinished));

    const learn::Verdict unreadable = learn::CheckCombined("2 + 3 * 4", "2 + 12 = 1 4 )");
    EXPECT_EQ(unreadable.hint, Hint::Unreadable);
    EXPECT_EQ(unreadable.line, 2u);
    EXPECT_FALSE(learn::Decides(unreadable));

    const learn::Verdict by_zero = learn::CheckCombined("2 + 3 * 4", "2 + 12 : 0");
    EXPECT_EQ(by_zero.line, 1u);
    EXPECT_FALSE(by_zero.correct);

    EXPECT_EQ(learn::CheckCombined("2 + 3", "  ").hint, Hint::Empty);
    // The exercise itself must have a whole value. 7 : 2 has none, so the caller gets an exception
    // instead of a verdict that would blame the pupil.
    EXPECT_THROW(learn::CheckCombined("7 : 2", "3"), std::invalid_argument);
}

TEST(CheckCombined, ALongAnswerOfThousandsOfCharactersGivesAVerdict) {
    std::string answer = "1";
    for (int k = 0; k < 400; ++k) answer += " + (-1) - (-1)";
    const learn::Verdict v = learn::CheckCombined("1", answer + " = 2");
    EXPECT_FALSE(v.correct);
    EXPECT_EQ(v.line, 2u);
}

// Over drawn exercises of two numbers, the typical wrong answers of pupils get the hint of their
// mistake, a wrong result of the right sign is only "revisa la cuenta", and no hint gives the
// answer away.
TEST(CheckCombined, TypicalWrongAnswersToDrawnExercisesGetTheirOwnTrueHint) {
    using Integer = learn::expr::Integer;
    const auto text = [](const Integer& v) { return learn::ExpressionText(learn::expr::Number(v)); };
    // Types one wrong answer, compares the hint, and looks in the message for the right result
    // after an equals sign. The character that follows matters: with the answer 1, "= 12" in an
    // example gives nothing away, while "= 1" at the end or before a non-digit does.
    const auto expect = [&](const learn::Exercise& e, const Integer& answer, Hint hint) {
        const learn::Verdict v = e.Check(text(answer));
        EXPECT_EQ(v.hint, hint) << e.expression << " | " << text(answer) << " -> " << v.message;
        const std::string right = "= " + e.Answer();
        const std::size_t at = v.message.find(right);
        const bool gives = at != std::string::npos &&
                           (at + right.size() == v.message.size() || !std::isdigit(v.message[at + right.size()]));
        EXPECT_FALSE(gives) << "the answer given away: " << v.message;
    };
    learn::Draws draws(2026);
    int sums = 0, products = 0;
    // Even rounds draw sums and odd ones products, 1500 of each before some are skipped.
    for (int k = 0; k < 3000; ++k) {
        const bool sum = k % 2 == 0;
        const learn::Exercise e =
            learn::Draw(sum ? learn::Kind::IntegerSums : learn::Kind::IntegerProducts, learn::Plan{1, {}, 0}, draws);
        const learn::expr::NodePtr tree = learn::ReadExpression(e.expression).tree;
        const Integer right = *learn::expr::Evaluate(tree).value;
        // Zero has no opposite sign to get wrong and no "right sign" to keep, so none of the
        // mistakes below can be built from it.
        if (right == 0) continue;
        // Moves one away from zero, so the sign cannot change: 5 becomes 6 and −5 becomes −6.
        // Adding 1 to −1 would give 0 and lose the sign.
        const Integer off = right + (right > 0 ? 1 : -1);  // the right sign, a wrong count
        if (sum) {
            // Stops the test before the two terms are read by index below if a drawn sum turns out
            // to have another shape.
            ASSERT_EQ(tree->kind, learn::expr::Kind::Sum) << e.expression;
            // Puts the operation's minus into the number, so that 5 − 3 and 5 + (−3) both become x
            // = 5, y = −3 and the mistakes can be computed from x + y alone. The explicit Integer
            // gives both branches the same type.
            const auto signed_value = [](const learn::expr::Term& t) {
                const Integer& v = learn::expr::ValueOf(t.node);
                return t.minus ? Integer(-v) : v;
            };
            const Integer x = signed_value(tree->terms[0]), y = signed_value(tree->terms[1]);
            const bool minus_negative = tree->terms[1].minus && learn::expr::ValueOf(tree->terms[1].node) < 0;
            if (minus_negative) {
                // For 5 − (−3), y is already +3 and the right value 8; a pupil who just subtracts
                // 3 writes 2, which is SubtractShrinks. Only with x = 0 is that the right value
                // with its sign changed, as −3 for 0 − (−3), and then WrongSignKept is the hint.
                expect(e, x - abs(y), x - abs(y) == -right ? Hint::WrongSignKept : Hint::SubtractShrinks);
                continue;
            }
            ++sums;
            // With −8 + 5 the right value is −3. Its opposite 3 is the sign kept wrongly, and 8 +
            // 5 with the sign of the number farther from zero gives −13, the absolute values
            // added. Equal absolute values cannot reach this point, because their sum is zero and
            // was skipped.
            if ((x < 0) != (y < 0)) {
                expect(e, -right, Hint::WrongSignKept);
                const Integer added = abs(x) + abs(y);
                expect(e, abs(x) > abs(y) ? Integer(sgn(x) * added) : Integer(sgn(y) * added), Hint::AddedAbsolutes);
            } else if (x < 0) {
                // Both numbers are negative: for −4 − 7 the pupil writes 11, as if two minuses
                // made a plus in a sum as they do in a product.
                expect(e, -right, Hint::ProductRuleInSum);
            }
            expect(e, off, Hint::Arithmetic);
        } else {
            ++products;
            expect(e, -right, Hint::ProductSignRule);
            if (abs(right) > 1) expect(e, off, Hint::Arithmetic);
        }
    }
    // Rounds with a zero value, and those that subtract a negative, leave the loop before they are
    // counted. These minimums keep the test from passing with hardly anything checked.
    EXPECT_GT(sums, 500);
    EXPECT_GT(products, 1000);
}

TEST(CheckOrder, ReadsTwoNumbersEitherWayAndListsFromLeastToGreatest) {
    // Hint::None marks a right answer, and the loop derives the expected verdict from it, so a row
    // needs no separate flag.
    struct Row {
        std::vector<std::int64_t> numbers;
        const char* answer;
        Hint hint;
    };
    // A sign alone is enough for two numbers, where it can only stand between them, but is
    // unreadable for four. OrderByAbsolute needs the negatives swapped among themselves, as in −3
    // < −8 < 0 < 3; putting 0 before them, or −8 above 3, is a plain WrongValue.
    const Row rows[] = {
        {{-8, -3}, "<", Hint::None},
        {{-8, -3}, "-8 < -3", Hint::None},
        {{-8, -3}, "−3 > −8", Hint::None},
        {{-8, -3}, "(−8) < (−3)", Hint::None},
        {{-8, -3}, ">", Hint::OrderByAbsolute},
        {{-8, -3}, "-8 > -3", Hint::OrderByAbsolute},
        {{-8, 3}, "-8 > 3", Hint::WrongValue},
        {{-8, -3}, "-8 < -4", Hint::OtherNumbers},
        {{-8, -3}, "-8 -3", Hint::Unreadable},
        {{3, -3, 0, -8}, "-8 < -3 < 0 < 3", Hint::None},
        {{3, -3, 0, -8}, "-8, -3, 0, 3", Hint::None},
        {{3, -3, 0, -8}, "3 > 0 > -3 > -8", Hint::Unreadable},  // true, but not from least to greatest
        {{3, -3, 0, -8}, "-3 < -8 < 0 < 3", Hint::OrderByAbsolute},
        {{3, -3, 0, -8}, "0 < -3 < -8 < 3", Hint::WrongValue},
        {{3, -3, 0, -8}, "-8 < -3 < 3", Hint::OtherNumbers},
        {{3, -3, 0, -8}, "<", Hint::Unreadable},
        {{3, -3, 0, -8}, "-8 ≤ -3 ≤ 0 ≤ 3", Hint::Unreadable},
        {{3, -3, 0, -8}, "-8 -3 0 3", Hint::Unreadable},
    };
    for (const Row& r : rows) {
        const learn::Verdict v = learn::CheckOrder(r.numbers, r.answer);
        EXPECT_EQ(v.hint, r.hint) << r.answer << " -> " << v.message;
        EXPECT_EQ(v.correct, r.hint == Hint::None) << r.answer;
    }
    // Two equal numbers have no right answer with < or >, so posing them is an error of the caller
    // and not of the pupil.
    EXPECT_THROW(learn::CheckOrder({2, 2}, "<"), std::invalid_argument);
}

// Wrong answers as pupils make them, drawn from the exercises themselves: each gets a hint whose
// verdict is wrong, and the right value always passes.
TEST(IntegerExercises, DrawnExercisesKeepTheirRulesAndTheirChecksHoldTrue) {
    using learn::Kind;
    learn::Draws draws(27);
    // Only kinds posed as an expression are listed, since the loop reads and evaluates one; orders
    // and word problems have their own test below. Six kinds, three levels and 300 draws make 5400
    // exercises.
    for (Kind kind : {Kind::IntegerSums, Kind::IntegerBrackets, Kind::IntegerProducts, Kind::IntegerAbsolute,
                      Kind::IntegerPowers, Kind::IntegerCombined}) {
        for (int level = 1; level <= 3; ++level) {
            for (int k = 0; k < 300; ++k) {
                const learn::Exercise e = learn::Draw(kind, learn::Plan{level, {}, 0}, draws);
                const std::string q = e.Question();
                ASSERT_FALSE(e.expression.empty());
                const learn::ExpressionRead read = learn::ReadExpression(e.expression);
                ASSERT_TRUE(read.tree) << e.expression;
                const learn::expr::Evaluated value = learn::expr::Evaluate(read.tree);
                // This has to stop the test, not just note the failure: the value is dereferenced
                // below, and a division that is not exact leaves it empty.
                ASSERT_TRUE(value.value) << "every division exact: " << e.expression;
                EXPECT_TRUE(e.Check(e.Answer()).correct) << e.expression << " = " << e.Answer();
                const learn::Verdict off = e.Check(learn::ExpressionText(learn::expr::Number(*value.value + 1)));
                EXPECT_FALSE(off.correct) << e.expression;
                EXPECT_EQ(off.line, 1u);
                // Brackets: at most two levels at levels 1 and 2, three at level 3.
                const std::size_t curly = e.expression.find('{'), square = e.expression.find('[');
                if (level < 3) {
                    EXPECT_EQ(curly, std::string::npos) << e.expression;
                }
                // Square brackets open the second level and curly ones the third. Below level 3
                // only the kind about brackets may reach the second, so the other kinds stay with
                // round ones.
                if (level < 3 && kind != Kind::IntegerBrackets) {
                    EXPECT_EQ(square, std::string::npos) << e.expression;
                }
                if (kind == Kind::IntegerCombined) {
                    // Working strictly from left to right may give no whole value at all, and that
                    // counts as different too. For 3 + 4 · (−2) it gives −14 instead of −5, so a
                    // pupil who ignores the order of operations cannot be right by luck.
                    const std::optional<learn::expr::Integer> l2r = learn::expr::LeftToRight(read.tree);
                    EXPECT_TRUE(!l2r || *l2r != *value.value) << "the order of operations matters: " << e.expression;
                }
                const std::vector<std::string> steps = e.Steps();
                for (const std::string& step : steps)
                    EXPECT_NE(step, "= " + e.Answer()) << "Pista never gives the last line: " << e.expression;
            }
        }
    }
}

TEST(IntegerExercises, PairsToCompareAreMostlyTwoNegativesAndProblemsNeverGiveASign) {
    learn::Draws draws(5);
    int pairs = 0, negative_pairs = 0;
    for (int k = 0; k < 2000; ++k) {
        const learn::Exercise e = learn::Draw(learn::Kind::IntegerOrder, learn::Plan{1, {}, 0}, draws);
        ASSERT_EQ(e.numbers.size(), 2u);
        ASSERT_NE(e.numbers[0], e.numbers[1]);
        ++pairs;
        // The condition adds 1 or 0, and doubling the count below checks for at least half without
        // a division that would round.
        negative_pairs += e.numbers[0] < 0 && e.numbers[1] < 0;
        EXPECT_TRUE(e.Check(e.Answer()).correct) << e.Question();
    }
    EXPECT_GE(negative_pairs * 2, pairs);
    for (int level = 1; level <= 3; ++level) {
        for (int k = 0; k < 500; ++k) {
            const learn::Exercise e = learn::Draw(learn::Kind::IntegerProblem, learn::Plan{level, {}, 0}, draws);
            const std::string q = e.Question();
            // Both the typographic minus and the hyphen are looked for, so a story may not contain
            // even a hyphenated word. The pupil has to find the sign in the words.
            EXPECT_EQ(q.find("\u2212"), std::string::npos) << q;
            EXPECT_EQ(q.find('-'), std::string::npos) << q;
            EXPECT_TRUE(e.Check(e.Answer()).correct) << q << " | " << e.Answer();
        }
    }
}

TEST(IntegerExercises, WordProblemsReadSignsFromWordsAndNameTheSignOfAWord) {
    // Built by hand instead of drawn, to fix the story and its numbers. The later blocks reuse it
    // and change story and numbers together, because the numbers mean something only within their
    // story.
    learn::Exercise e;
    e.kind = learn::Kind::IntegerProblem;
    e.story = 1;  // 2 grados por la tarde, baja 5
    e.numbers = {2, 5};
    for (const char* right : {"-3", "−3 °C", "3 grados bajo cero", "-3 grados"})
        EXPECT_TRUE(e.Check(right).correct) << right;
    // 2 − 5 is −3. Answering 7 takes the fall for a rise, and 3 forgets that the result is below
    // zero; both misread a word, so they share the hint.
    EXPECT_EQ(e.Check("7").hint, Hint::WordSign);
    EXPECT_EQ(e.Check("3").hint, Hint::WordSign);

    e.story = 5;  // born 10 a. C., lived 30 years: 21 d. C. (no year 0)
    e.numbers = {10, 30};
    EXPECT_TRUE(e.Check("21 d. C.").correct);
    EXPECT_TRUE(e.Check("año 21").correct);
    // −10 + 30 = 20 is the plain sum. Going from 1 a. C. straight to 1 d. C. adds one more, so 20
    // is the slip the message must explain.
    EXPECT_FALSE(e.Check("20").correct);
    EXPECT_NE(e.Check("20").message.find("No hay año 0"), std::string::npos);

    e.numbers = {41, 78};  // 38 d. C.
    EXPECT_TRUE(e.Check("38 d. C.").correct);
    // 119 is 41 + 78, the birth taken as after Christ. The plain −41 + 78 = 37, tried next, has
    // the era right and misses only the year 0, so it gets another explanation.
    EXPECT_EQ(e.Check("119").hint, Hint::WordSign) << "born in 41 d. C. instead";
    EXPECT_NE(e.Check("37").message.find("No hay año 0"), std::string::npos);
    EXPECT_NE(e.Steps().at(1).find("no hay año 0"), std::string::npos) << "said before it is needed";
    for (const std::string& step : e.Steps()) EXPECT_EQ(step.find("41 + 78"), std::string::npos) << step;

    e.story = 1;
    e.numbers = {4, 6};
    // Unlike the lone 3 above, the working shows that the pupil read the story well and wrote 4 −
    // 6. Only the result, 2 instead of −2, is wrong, so the hint is about the count.
    EXPECT_EQ(e.Check("4 - 6 = 2").hint, Hint::Arithmetic) << "the operation right, the count wrong";

    e.story = 4;  // the bank: 58 − 101 + 16 = −27
    e.numbers = {58, 101, 16};
    EXPECT_TRUE(e.Check("58 - 101 + 16 = -27").correct) << "the working, then the result";
    // The sum is left without its result, and the chosen operation is already enough to see that a
    // payment was added.
    const learn::Verdict paid = e.Check("58 + 101 + 16");
    EXPECT_EQ(paid.hint, Hint::WordSign);
    EXPECT_NE(paid.message.find("se paga"), std::string::npos) << "the story's own words: " << paid.message;

    e.story = 2;  // lift: 3, goes down 5 → −2
    e.numbers = {3, 5};
    // Words alone can carry the whole answer: the ordinal gives the 2 and the basement the minus.
    EXPECT_TRUE(e.Check("el segundo sótano").correct);
    EXPECT_TRUE(e.Check("planta -2").correct);
}

TEST(IntegerExercises, RangesBelowZeroAndSheetsWithTheNewKinds) {
    learn::Draws draws(9);
    // Level 0 goes with a range of one's own, here one that reaches below zero. Both ends may be
    // drawn.
    const learn::Plan range{0, {-20, 20}, 0};
    // Unfit gives back the reason a range does not suit the kind, so an empty text means that it
    // does.
    EXPECT_TRUE(learn::Unfit(learn::Kind::IntegerSums, range).empty());
    EXPECT_FALSE(learn::Unfit(learn::Kind::IntegerSums, learn::Plan{0, {0, 1}, 0}).empty());
    for (int k = 0; k < 200; ++k) {
        const learn::Exercise e = learn::Draw(learn::Kind::IntegerOrder, range, draws);
        for (std::int32_t n : e.numbers) EXPECT_TRUE(n >= -20 && n <= 20) << n;
    }
    learn::SheetRequest request;
    request.kinds = {learn::Kind::IntegerSums, learn::Kind::IntegerOrder, learn::Kind::IntegerCombined,
                     learn::Kind::IntegerProblem};
    request.level = 2;
    request.count = 20;
    request.worked_key = true;
    const std::vector<learn::Exercise> sheet = learn::MakeSheet(request);
    ASSERT_EQ(sheet.size(), 20u);
    std::set<std::string> seen;
    // insert tells whether the identity was new, so a repeated exercise fails at once and its
    // question is shown.
    for (const learn::Exercise& e : sheet) EXPECT_TRUE(seen.insert(e.Identity()).second) << e.Question();
    const std::string text = learn::PlainText(learn::SheetDocument(request, sheet));
    // The key line of each exercise must stand whole in the printed text, even when the key also
    // carries the working.
    for (const learn::Exercise& e : sheet) EXPECT_NE(text.find(e.KeyLine()), std::string::npos) << e.KeyLine();
}

}  // namespace

namespace {

// "Pista" goes a line at a time and starts on the number line where one can, never giving the
// value; "Ver solución" draws the number line of sums of two, absolute values, opposites, orders.
TEST(IntegerExercises, HintsStartOnTheNumberLineAndSolutionsDrawIt) {
    learn::Exercise sum;
    sum.kind = learn::Kind::IntegerSums;
    sum.expression = "−8 + 5";
    const std::vector<std::string> steps = sum.Steps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0], "En la recta numérica: parte de −8 y avanza 5 unidades hacia la derecha.");
    for (const std::string& step : steps) EXPECT_EQ(step.find("−3"), std::string::npos) << step;

    learn::Exercise bars = sum;
    bars.kind = learn::Kind::IntegerAbsolute;
    bars.expression = "|−7| + op(3)";
    EXPECT_EQ(bars.Steps().at(0), "En la recta numérica, |−7| es la distancia de −7 al 0.");

    // Keeps what each number line of a solution shows, in document order, and passes over the
    // other blocks. Comparing the whole list also fails when a second line is drawn.
    const auto lines = [](const learn::Document& d) {
        std::vector<learn::NumberLine::Shows> shown;
        for (const learn::Block& b : d)
            if (b.kind == learn::Block::Kind::NumberLine) shown.push_back(b.line.shows);
        return shown;
    };
    EXPECT_EQ(lines(sum.Solution()), std::vector{learn::NumberLine::Shows::Jump});
    learn::Exercise order;
    order.kind = learn::Kind::IntegerOrder;
    order.numbers = {3, -3, 0, -8};
    const learn::Document solution = order.Solution();
    EXPECT_EQ(lines(solution), std::vector{learn::NumberLine::Shows::Points});
    EXPECT_NE(learn::PlainText(solution).find("de izquierda a derecha, −8, −3, 0 y 3"), std::string::npos)
        << learn::PlainText(solution);
}

}  // namespace

namespace {

// How deep brackets (and bars) go, the brackets of a single number aside.
int Depth(const learn::expr::NodePtr& node) {
    using learn::expr::Kind;
    // Takes the deepest child, whether term, factor, inner part or exponent, and adds one if this
    // node opens a level itself. In 8 − [3 − (−2 + 5)] the round bracket counts 1 and the square
    // one 2. The node must not be null; absent children are skipped by look.
    int deepest = 0;
    const auto look = [&](const learn::expr::NodePtr& child) {
        if (child) deepest = std::max(deepest, Depth(child));
    };
    for (const auto& t : node->terms) look(t.node);
    for (const auto& f : node->factors) look(f.node);
    look(node->inner);
    look(node->exponent);
    // Bars and op( ) count as brackets do. Ready leaves out a node that just wraps a number, so
    // the brackets of (−2) add no level.
    const bool opens = (node->kind == Kind::Bracket || node->kind == Kind::Abs || node->kind == Kind::Opposite) &&
                       !learn::expr::Ready(node);
    return deepest + (opens ? 1 : 0);
}

// Ten thousand exercises of each kind with integers, drawn as Practicar draws them, meet the rules
// teachers set: exact divisions, an order of operations that matters, two levels of brackets (three
// at level 3), most pairs two negatives, no sign in a word problem, never the same one twice running.
TEST(IntegerExercises, TenThousandOfEachKindMeetTheDrawingRules) {
    using learn::Kind;
    learn::Draws draws(16122026);
    for (Kind kind : {Kind::IntegerSums, Kind::IntegerBrackets, Kind::IntegerProducts, Kind::IntegerOrder,
                      Kind::IntegerAbsolute, Kind::IntegerPowers, Kind::IntegerCombined, Kind::IntegerProblem}) {
        // A fresh memory for each kind. DrawVaried consults it and Took records the exercise after
        // each draw; without that second call it would not know what came before.
        learn::Variety variety(false);
        std::string last;
        int pairs = 0, negative_pairs = 0;
        for (int k = 0; k < 10000; ++k) {
            // The levels take turns within the same run, so the rule against repeating an exercise
            // also holds when the level changes from one draw to the next.
            const int level = 1 + k % 3;
            const learn::Exercise e = learn::DrawVaried(kind, learn::Plan{level, {}, 0}, draws, variety);
            variety.Took(e);
            ASSERT_NE(e.Identity(), last) << "twice in a row: " << e.Question();
            last = e.Identity();
            if (kind == Kind::IntegerOrder) {
                std::set<std::int32_t> different(e.numbers.begin(), e.numbers.end());
                ASSERT_EQ(different.size(), e.numbers.size());
                // Lists of more than two numbers are left out of the proportion, which is about
                // pairs to compare.
                if (e.numbers.size() == 2) {
                    ++pairs;
                    negative_pairs += e.numbers[0] < 0 && e.numbers[1] < 0;
                }
                continue;
            }
            if (kind == Kind::IntegerProblem) {
                const std::string q = e.Question();
                ASSERT_EQ(q.find("\u2212"), std::string::npos) << q;
                ASSERT_EQ(q.find('-'), std::string::npos) << q;
                continue;
            }
            const learn::expr::NodePtr tree = learn::ReadExpression(e.expression).tree;
            ASSERT_TRUE(tree) << e.expression;
            const learn::expr::Evaluated value = learn::expr::Evaluate(tree);
            ASSERT_TRUE(value.value) << "a division that is not exact: " << e.expression;
            // The tree is measured, not the bracket characters, so bars and opposites count
            // towards the limit as well.
            ASSERT_LE(Depth(tree), level == 3 ? 3 : 2) << e.expression;
            if (kind == Kind::IntegerCombined) {
                const std::optional<learn::expr::Integer> l2r = learn::expr::LeftToRight(tree);
                ASSERT_TRUE(!l2r || *l2r != *value.value)
                    << "the order of operations does not matter: " << e.expression;
            }
        }
        if (kind == Kind::IntegerOrder) {
            EXPECT_GE(negative_pairs * 2, pairs);
        }
    }
}

}  // namespace

namespace {

// "Usar la serie": the operations take the operation panel's expression as school writes it,
// ordering takes the series' different numbers, and the word problems are always drawn.
TEST(IntegerExercises, TakenFromTheBoard) {
    learn::Board board;
    // An empty board poses nothing, and MissingFromBoard then tells the user what to do first.
    EXPECT_FALSE(learn::FromBoard(learn::Kind::IntegerCombined, board).Posed());
    EXPECT_EQ(learn::MissingFromBoard(learn::Kind::IntegerCombined, board),
              "Calcula antes una operación en el panel de operaciones de la ventana principal.");
    board.expression = "3+4*-2";
    const learn::Exercise e = learn::FromBoard(learn::Kind::IntegerCombined, board);
    // The panel's typing is rewritten as school writes it: spaces, the raised dot, and brackets
    // around a negative number that follows an operation.
    EXPECT_EQ(e.expression, "3 + 4 · (−2)");
    EXPECT_TRUE(e.Check("-5").correct);
    board.expression = "7/2";  // no whole value: nothing to practise
    EXPECT_FALSE(learn::FromBoard(learn::Kind::IntegerSums, board).Posed());

    board.series = {12, 5, 12, 30};
    // The second 12 is dropped and the rest keep the order of the series. They are not sorted,
    // which would give the answer away.
    EXPECT_EQ(learn::FromBoard(learn::Kind::IntegerOrder, board).numbers, (std::vector<std::int32_t>{12, 5, 30}));
    EXPECT_FALSE(learn::FromBoard(learn::Kind::IntegerProblem, board).Posed());
    EXPECT_FALSE(learn::MissingFromBoard(learn::Kind::IntegerProblem, board).empty());
}

}  // namespace
