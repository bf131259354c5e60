// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checking answers with integers as a teacher marks them: each of the pupil's lines held against
// the one before, the first that does not keep the value named with its mistake
// (learn/maths/mistakes.h); an order of integers; the answer to a word problem.
#include "learn/practice/integers.h"

#include <algorithm>
#include <stdexcept>

#include "learn/maths/mistakes.h"
#include "learn/practice.h"
#include "learn/school/expressions.h"
#include "learn/wording/hints.h"
#include "learn/wording/sections.h"
#include "util/translation.h"

namespace learn {

namespace {

using expr::Integer;
using expr::Mistake;

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new mistake here. Two mistakes, SignLost and PlusBracket, share one hint. None leaves the switch
// and ends at WrongValue, the hint for a value that is wrong with no known cause.
Hint HintOf(Mistake m) {
    switch (m) {
    case Mistake::SignAsOperation: return Hint::SignAsOperation;
    case Mistake::AddedAbsolutes: return Hint::AddedAbsolutes;
    case Mistake::WrongSignKept: return Hint::WrongSignKept;
    case Mistake::LikeSigns: return Hint::LikeSigns;
    case Mistake::PowerAsProduct: return Hint::PowerAsProduct;
    case Mistake::ProductsInOrder: return Hint::ProductsInOrder;
    case Mistake::ProductSignRule: return Hint::ProductSignRule;
    case Mistake::SubtractShrinks: return Hint::SubtractShrinks;
    case Mistake::BracketSigns: return Hint::BracketSigns;
    case Mistake::LeftToRight: return Hint::LeftToRight;
    case Mistake::ProductRuleInSum: return Hint::ProductRuleInSum;
    case Mistake::NegativeAbsolute: return Hint::NegativeAbsolute;
    case Mistake::OppositeSame: return Hint::OppositeSame;
    case Mistake::MinusSquare: return Hint::MinusSquare;
    case Mistake::SignLost:
    case Mistake::PlusBracket: return Hint::SignLost;
    case Mistake::MinusBeforeBars: return Hint::MinusBeforeBars;
    case Mistake::Arithmetic: return Hint::Arithmetic;
    case Mistake::None: break;
    }
    return Hint::WrongValue;
}

// Shared by the three checks, so a blank answer is met with a request to write something and not
// with a wrong mark for its value.
Verdict NothingWritten() { return {false, Hint::Empty, util::Tr("hints", "Escribe tu respuesta"), 0, 0}; }

// Each number is followed by a space, the last one too: {3, -5} becomes "3 -5 ".
std::string Said(const std::vector<std::int64_t>& numbers) {
    std::string text;
    for (std::int64_t n : numbers) text += std::to_string(n) + " ";
    return text;
}

}  // namespace

// Every line is compared with the value of the exercise, while the line before it serves to find
// out which mistake was made. An expression that cannot be read, or whose value is not whole,
// throws: that is the caller's error and not the pupil's.
Verdict CheckCombined(std::string_view expression, std::string_view answer) {
    const ExpressionRead asked = ReadExpression(expression);
    if (!asked.tree) throw std::invalid_argument("CheckCombined: the expression cannot be read");
    const expr::Evaluated right = expr::Evaluate(asked.tree);
    if (!right.value) throw std::invalid_argument("CheckCombined: the expression has no whole value");
    const std::string exercise = ExpressionText(asked.tree), value_text = right.value->get_str();

    const LinesRead read = ReadLines(answer);
    // Reading comes before marking, so a line that cannot be read is reported even when an earlier
    // line already has the wrong value.
    if (read.stop) {
        if (read.stop->why == ExpressionStop::Why::Empty) return NothingWritten();
        return hints::LineUnreadable(read.line, read.stop->position, StopText(*read.stop));
    }
    // The first line of the pupil has no line before it, so it is diagnosed against the exercise
    // itself.
    expr::NodePtr before = asked.tree;
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        const expr::NodePtr& line = read.lines[i].tree;
        const expr::Evaluated value = expr::Evaluate(line);
        // A line without a whole value may still be a known mistake ("−33 : 6" from adding first).
        const std::optional<expr::Rational> fraction =
            value.value ? std::optional<expr::Rational>(*value.value) : expr::ValueAsFraction(line);
        if (!value.value || *value.value != *right.value) {
            const expr::Diagnosis d = fraction ? expr::Diagnose(before, line, *fraction) : expr::Diagnosis{};
            // A recognised mistake wins over the lack of a whole value. The fault is told when no
            // mistake explains the line, and this needs Evaluate to have set `fault` whenever
            // `value` is empty.
            if (!value.value && d.mistake == Mistake::None)
                return hints::LineWithoutValue(i + 1, FaultText(*value.fault));
            // A diagnosis need not point to an operation; the text is then empty.
            std::string operation = d.operation ? ExpressionText(d.operation) : std::string();
            if (d.mistake == Mistake::PlusBracket) operation.insert(0, "+ ");  // "+ (−9)"
            // A lone line that is already a result shows no working, so WrongLine receives 0 in
            // place of the number of lines.
            const bool value_only = read.lines.size() == 1 && expr::Ready(line);
            return hints::WrongLine(i + 1, value_only ? 0 : read.lines.size(), HintOf(d.mistake),
                                    d.mistake == Mistake::Arithmetic ? "\u00AB" + operation + "\u00BB" : operation,
                                    exercise, value_text);
        }
        // Reached when the line keeps the value, so `before` is worth the right answer at each
        // diagnosis and the mistake lies in the single step from it to the failing line.
        before = line;
    }
    // All the lines keep the value by now; what remains is whether the last one is a plain result
    // or still has an operation to do. back() needs ReadLines to give at least one line when it
    // reports no stop.
    const expr::NodePtr& last = read.lines.back().tree;
    const bool number = expr::Ready(last) || (last->kind == expr::Kind::Sum && last->terms.size() == 1 &&
                                              expr::Ready(last->terms[0].node));  // "−(3)"
    if (!number) return hints::Unfinished(read.lines.size());
    return hints::Right();
}

// The numbers asked must be two or more and all different, or the order would not be unique;
// otherwise it throws. The pupil's numbers are checked first as a set and then in their order, so
// a wrong number is not reported as a wrong order.
Verdict CheckOrder(const std::vector<std::int64_t>& numbers, std::string_view answer) {
    std::vector<std::int64_t> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal numbers side by side, which is what lets adjacent_find detect a repeat.
    if (numbers.size() < 2 || std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        throw std::invalid_argument("CheckOrder: two numbers or more, all different");
    const bool two = numbers.size() == 2;
    const OrderRead read = ReadOrder(answer);
    if (read.stop) {
        if (read.stop->why == ExpressionStop::Why::Empty) return NothingWritten();
        Verdict v = hints::NeedsOrder(two);  // what stands between the numbers is not "<", ">" or a comma
        v.position = read.stop->position;
        return v;
    }
    std::vector<Integer> given = read.numbers;
    std::string signs = read.signs;
    // The sign is read between the numbers as they were shown: for 3 and −5, a bare "<" becomes 3
    // < −5 and fails the order check below.
    if (given.empty()) {  // a bare "<" or ">" between the two numbers
        if (!two || signs.size() != 1 || signs[0] == ',') return hints::NeedsOrder(two);
        given = {Integer(static_cast<long>(numbers[0])), Integer(static_cast<long>(numbers[1]))};
    }
    if (given.size() < 2) return hints::NeedsOrder(two);
    std::vector<Integer> given_sorted = given;
    std::sort(given_sorted.begin(), given_sorted.end());
    std::vector<Integer> asked(sorted.begin(), sorted.end());
    for (std::size_t k = 0; k < sorted.size(); ++k) asked[k] = Integer(static_cast<long>(sorted[k]));
    // Both sides are sorted, so this compares the numbers whatever their order, and a missing,
    // extra, repeated or foreign one is caught here.
    if (given_sorted != asked) return hints::OtherIntegers(numbers);
    // Two numbers: any true statement; more: from least to greatest, as asked.
    const bool down = signs.find('>') != std::string::npos;
    // With more than two numbers a ">" is refused even if the chain is true, since the order asked
    // is from least to greatest.
    if (down && (!two || signs.find_first_not_of('>') != std::string::npos)) return hints::NeedsOrder(two);
    // Turning a ">" statement round lets one ascending test serve both directions: 4 > −2 is
    // tested as −2, 4.
    if (down) std::reverse(given.begin(), given.end());
    // Writing k + 1 on the left avoids subtracting from an unsigned size. The first pair out of
    // order decides the hint, and two negatives are told apart: −3 < −7 fails with both below 0.
    for (std::size_t k = 0; k + 1 < given.size(); ++k)
        if (given[k] > given[k + 1]) return hints::NotInOrder(given[k] < 0 && given[k + 1] < 0, two, Said(numbers));
    return hints::Right();
}

// The order of the tests decides which hint is given when several would fit, from the most
// specific to the general wrong value.
Verdict CheckSignedProblem(std::int64_t right, const std::vector<std::int64_t>& sign_slips,
                           std::optional<std::int64_t> with_year_zero, const std::string& rule,
                           std::string_view answer) {
    if (answer.find_first_not_of(" \t\n") == std::string_view::npos) return NothingWritten();
    // The operation written right and worked wrong ("4 − 6 = 2"): the count to check, not the signs.
    if (const std::size_t equals = answer.rfind('='); equals != std::string_view::npos) {
        const ExpressionRead posed = ReadExpression(answer.substr(0, equals));
        const expr::Evaluated worth = posed.tree ? expr::Evaluate(posed.tree) : expr::Evaluated{};
        const std::optional<Integer> given = ReadSignedAnswer(answer);
        if (worth.value && given && *given != right &&
            (*worth.value == right || (with_year_zero && *worth.value == *with_year_zero)))
            return hints::SignedArithmetic();
    }
    const std::optional<Integer> value = ReadSignedAnswer(answer);
    if (!value)
        return {false, Hint::Unreadable,
                util::Tr("integer_checks", "Escribe el resultado con un número, por ejemplo −3 o 5."), 0, 0};
    if (*value == right) return hints::Right();
    // A value that is both a sign slip and the count with a year 0 is explained as a sign slip,
    // because this loop runs first.
    for (std::int64_t slip : sign_slips)
        if (*value == slip) return hints::WordSign(rule);
    if (with_year_zero && *value == *with_year_zero) return hints::NoYearZero();
    return hints::SignedWrongValue(rule);
}

}  // namespace learn
