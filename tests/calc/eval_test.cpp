// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "calc/eval.h"
#include "util/errors.h"

namespace {

using calc::Fault;

// Checks the calculator's arithmetic, with its unusual precedence and its two kinds of error. A
// fault such as these three is added to the caller's list while Evaluate still returns a number. A
// floating-point error is thrown as util::FloatError instead, so there is no value, but faults
// already listed stay. The later tests cover nesting depth, the replacing of letters by values,
// and the bitwise evaluator, which has its own rules and throws util::ConversionError.
const Fault kDivByZero{"* Error *", "Divisi\u00F3 per zero"};
const Fault kFactorial{"* Error de factorial *", "No es pot calcular >170 ! ni negatius"};
const Fault kPower{"* Error *", "No es pot calcular la pot\u00E8ncia"};

struct EvalCase {
    const char* name;
    std::string text;
    double value;
    std::vector<Fault> faults;
    friend void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }
};

class Evaluates : public testing::TestWithParam<EvalCase> {};

TEST_P(Evaluates, ToTheValue) {
    std::vector<Fault> faults;
    // Compared exactly, with no tolerance: some rows expect the smallest subnormal itself.
    EXPECT_EQ(calc::Evaluate(GetParam().text, faults), GetParam().value);
    EXPECT_EQ(faults, GetParam().faults);
}

// A minus after an operator takes the whole sum that follows: 2*-3+4 is 2*-(3+4) = -14, and 2^-1+1
// is 2^-2 = 0.25. A leading minus takes just the first term. Powers go left to right, so 2^3^2 is
// 8^2 = 64. A failed factorial or division keeps its left operand: 2+(3*171!) is 2+513 = 515, and
// 5/0+1 is 6. Text left over after a complete value is dropped without a fault, as in 3!2.
// Multiplying the smallest subnormal by 0.7 rounds back to it, so that power never reaches zero.
INSTANTIATE_TEST_SUITE_P(
    Grammar, Evaluates,
    testing::Values(
        EvalCase{"unary_minus_takes_the_sum", "2*-3+4", -14, {}},
        EvalCase{"negative_exponent_takes_the_sum", "2^-1+1", 0.25, {}},
        EvalCase{"leading_minus_first_term", "-2+3", 1, {}}, EvalCase{"leading_minus_after_power", "-2^2", -4, {}},
        EvalCase{"parenthesised_negative_base", "(-2)^3", -8, {}}, EvalCase{"power_left_to_right", "2^3^2", 64, {}},
        EvalCase{"division_left_to_right", "12/4/3", 1, {}}, EvalCase{"minus_minus", "2--3", 5, {}},
        EvalCase{"factorial_before_minus", "-3!", -6, {}}, EvalCase{"factorial_then_power", "3!^2", 36, {}},
        EvalCase{"factorial_in_exponent", "2^3!", 64, {}}, EvalCase{"factorial_of_group", "(2+1)!", 6, {}},
        EvalCase{"half_to_even_down", "2.5!", 2, {}}, EvalCase{"half_to_even_up", "3.5!", 24, {}},
        EvalCase{"second_factorial_ends", "3!!", 6, {}}, EvalCase{"rest_ignored", "3!2", 6, {}},
        EvalCase{"stops_at_extra_close", "(1))+((2)", 1, {}}, EvalCase{"blanks_inside_numbers", "1 2", 12, {}},
        EvalCase{"fifteen_digits", "999999999999999", 999999999999999.0, {}},
        EvalCase{"twenty_digits_rounded", "12345678901234567890", 12345678901234567890.0, {}},
        EvalCase{"leading_zeros", "000000000000000000001", 1, {}}, EvalCase{"exponent", "2E3", 2000, {}},
        EvalCase{"fraction_exponent", "1.5E2", 150, {}}, EvalCase{"leading_point", ".5", 0.5, {}},
        EvalCase{"lower_case_e_ends", "2e3", 2, {}}, EvalCase{"factorial_too_large", "171!+1", 171, {kFactorial}},
        EvalCase{"factorial_too_large_inside", "2+(3*171!)", 515, {kFactorial}},
        EvalCase{"factorial_negative", "(0-3)!", -3, {kFactorial}},
        EvalCase{"largest_factorial", "170!", 7.257415615307994e306, {}},
        EvalCase{"division_by_zero_keeps_value", "5/0", 5, {kDivByZero}},
        EvalCase{"division_by_zero_ends_the_term", "5/0*2+1", 5, {kDivByZero}},
        EvalCase{"division_by_zero_then_sum_goes_on", "5/0+1", 6, {kDivByZero}},
        EvalCase{"leading_plus_is_zero_operand", "+2", 2, {}}, EvalCase{"unreplaced_letter_is_zero", "c+1", 0, {}},
        EvalCase{"bad_token_longest_start", "1.2.3", 1.2, {}}, EvalCase{"exponent_without_digits", "2E+3", 5, {}},
        EvalCase{"lone_exponent_letter", "E5", 0, {}}, EvalCase{"only_exponent_letter", "E", 0, {}},
        EvalCase{"fractional_power", "4^0.5", 2, {}},
        EvalCase{"fractional_power_of_negative", "(0-4)^0.5+1", -3, {kPower}},
        EvalCase{"fractional_power_of_zero", "0^0.5+1", 1, {}},
        EvalCase{"negative_fractional_power_of_zero", "0^-0.5", 0, {kPower}},
        EvalCase{"underflow_is_zero", "(1/1E200)*(1/1E200)", 0, {}},
        EvalCase{"power_stuck_at_the_smallest_subnormal", "0.7^1777777777", 4.9406564584124654e-324, {}},
        EvalCase{"stuck_power_of_negative_odd", "(-0.7)^1777777777", -4.9406564584124654e-324, {}},
        EvalCase{"no_sign_in_exponent", "1E-200", -199, {}}, EvalCase{"empty", "", 0, {}},
        EvalCase{"missing_close_not_reported", "(2+3", 5, {}},
        // The factorial's operand is rounded to a 32-bit integer: the ends of that range are
        // still integers (too large for a factorial), one past them is an error (below).
        EvalCase{"factorial_of_the_largest_integer", "2147483647!", 2147483647, {kFactorial}},
        EvalCase{"factorial_of_the_smallest_integer", "(0-2147483648)!", -2147483648.0, {kFactorial}},
        EvalCase{"factorial_of_a_half_rounded_down_to_even", "2147483646.5!", 2147483646.5, {kFactorial}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Evaluate, FloatFaultsAbandonTheEvaluation) {
    std::vector<Fault> faults;
    // Turns the outcome into a string, so that a call that throws nothing fails the comparison
    // too. The fault list is shared by all the calls.
    const auto fault = [&faults](const std::string& text) -> std::string {
        try {
            calc::Evaluate(text, faults);
        } catch (const util::FloatError& e) {
            return e.what();
        }
        return "no fault";
    };
    EXPECT_EQ(fault("0^-1"), "Floating point division by zero");
    EXPECT_EQ(fault("10^400"), "Floating point overflow");
    EXPECT_EQ(fault("1E300*1E300"), "Floating point overflow");
    EXPECT_EQ(fault("1E308+1E308"), "Floating point overflow");
    EXPECT_EQ(fault("1E400"), "Floating point overflow");
    // 1/1E300/1E20 is 1E-320, a subnormal a double can still hold; its reciprocal would be 1E320,
    // past the largest double.
    EXPECT_EQ(fault("1/(1/1E300/1E20)"), "Floating point overflow");
    EXPECT_EQ(fault("10^1000.5"), "Floating point overflow");
    EXPECT_EQ(fault("3000000000!"), "Invalid floating point operation");
    // A whole exponent is held to the 32-bit range, as a factorial's operand is, and 3000000000 is
    // past 2147483647.
    EXPECT_EQ(fault("2^3000000000"), "Invalid floating point operation");
    EXPECT_EQ(fault("2147483648!"), "Invalid floating point operation");
    EXPECT_EQ(fault("(0-2147483649)!"), "Invalid floating point operation");
    EXPECT_EQ(fault("2147483647.5!"), "Invalid floating point operation");        // the half goes up, to even
    EXPECT_EQ(fault(".777777777777777^-1777777777"), "Floating point overflow");  // 1 / a stuck subnormal
    EXPECT_TRUE(faults.empty());
    // Faults met before the error stay, in order.
    EXPECT_EQ(fault("5/0+(0-4)^0.5+10^400"), "Floating point overflow");
    // 5/0 and the root of -4 each add a fault and go on with 5 and -4; 10^400 then throws.
    EXPECT_EQ(faults, (std::vector<Fault>{kDivByZero, kPower}));
}

TEST(Evaluate, DeepNestingDoesNotExhaustTheStack) {
    std::vector<Fault> faults;
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    // Nesting this deep is given up with 0 and no fault, while the 500 levels below must still
    // give their value.
    EXPECT_EQ(calc::Evaluate(deep, faults), 0.0);
    EXPECT_EQ(calc::Evaluate(std::string(500, '(') + "7" + std::string(500, ')'), faults), 7.0);
    EXPECT_TRUE(faults.empty());
}

TEST(SubstituteLetter, EitherCaseAndNegativesInParentheses) {
    EXPECT_EQ(calc::SubstituteLetter('A', "25", "a*A+b"), "25*25+b");
    // Without parentheses the second minus would take the rest of the sum: -4*-4+b reads as
    // -4*-(4+b).
    EXPECT_EQ(calc::SubstituteLetter('A', "-4", "a*A+b"), "(-4)*(-4)+b");
    // An exponent letter is replaced like any other E, and the digits simply join up.
    EXPECT_EQ(calc::SubstituteLetter('e', "7", "2E3"), "273");
    EXPECT_EQ(calc::SubstituteLetter('A', "1", "\u00C1"), "\u00C1");  // no folding beyond a..z
}

TEST(EvaluateBitwise, AmpersandSplitsFirst) {
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // The ampersand binds more loosely than the bar, the reverse of C: 12|3&5 is (12|3)&5 = 15&5 =
    // 5, where C gives 13. Likewise 12&10|1 is 12&11 = 8. A $ marks hexadecimal.
    for (const Case& c : {Case{"12&10", 8}, Case{"12|3", 15}, Case{"-1&255", 255}, Case{"$FF&15", 15},
                          Case{"12|3&5", 5}, Case{"12&10|1", 8}, Case{"7&6&3", 2}, Case{" 5", 5}})
        EXPECT_EQ(calc::EvaluateBitwise(c.text), c.value) << c.text;
}

TEST(EvaluateBitwise, APartThatIsNoIntegerNamesThePart) {
    struct Case {
        const char* text;
        const char* message;
    };
    // What stands between the signs must be one integer. An empty part, a sum such as 2+3, or
    // 4294967296, which is 2^32 and too large for 32 bits, is refused, and the message quotes just
    // that part.
    for (const Case& c :
         {Case{"5&", "'' is not a valid integer value"}, Case{"2+3&1", "'2+3' is not a valid integer value"},
          Case{"1|x&2", "'x' is not a valid integer value"},
          Case{"1&4294967296", "'4294967296' is not a valid integer value"}}) {
        try {
            calc::EvaluateBitwise(c.text);
            // Reached when nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const util::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
