// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/check.h"

namespace {

using calc::Fault;

// Checks which expressions calc::CheckSyntax refuses and what it reports. Each Refusal row holds a
// text with the caption and message of the one fault expected, and runs as a test named after the
// row. Two further tests cover texts that pass and blank ones, which are refused without any
// fault.
struct Refusal {
    const char* name;
    std::string text;
    std::string caption;
    std::string message;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its
    // raw bytes.
    friend void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }
};

class CheckRefuses : public testing::TestWithParam<Refusal> {};

TEST_P(CheckRefuses, WithOneFault) {
    std::vector<Fault> faults;
    EXPECT_FALSE(calc::CheckSyntax(GetParam().text, faults));
    // Comparing the whole list also proves that no second fault is added: "2+*3)" has a closing
    // parenthesis too many, yet gives only the missing operand.
    EXPECT_EQ(faults, (std::vector<Fault>{{GetParam().caption, GetParam().message}}));
}

const std::string kBadChar = "Error: car\u00E0cter no v\u00E0lid";
const std::string kNoOperator = "Error: Falta operador";
const std::string kNoOperand = "Error: Falta operand";
const std::string kParens = "Error: par\u00E8ntesis";

// The message for a bad character is the text up to and including it, then " : " and the character
// again, so "1 2" gives "1 " + " : " + " ". A multi-byte character is quoted whole. For a missing
// operator or operand, a "?" stands between the text before the spot and the next character. A bad
// character is reported ahead of a bad start, as "#" shows.
INSTANTIATE_TEST_SUITE_P(Faults, CheckRefuses,
                         testing::Values(Refusal{"bad_start", "*2", "Error: falta principi", "? *2"},
                                         Refusal{"bad_end", "2+", "Error: falta final", "2+ ?"},
                                         Refusal{"start_wins_over_end", ")+", "Error: falta principi", "? )+"},
                                         Refusal{"invalid_char", "3#4", kBadChar, "3# : #"},
                                         Refusal{"comma", "3,5", kBadChar, "3, : ,"},
                                         Refusal{"invalid_first_char", "#", kBadChar, "# : #"},
                                         Refusal{"non_ascii_quoted_whole", "2\u00E9", kBadChar, "2\u00E9 : \u00E9"},
                                         Refusal{"euro_sign", "\u20AC5", kBadChar, "\u20AC : \u20AC"},
                                         Refusal{"blank_inside", "1 2", kBadChar, "1  :  "},
                                         Refusal{"number_before_paren", "2(3+1)", kNoOperator, "2?("},
                                         Refusal{"two_letters", "ab", kNoOperator, "a?b"},
                                         Refusal{"number_after_paren", "(2)3", kNoOperator, "(2)?3"},
                                         Refusal{"number_after_letter", "a2", kNoOperator, "a?2"},
                                         Refusal{"letter_after_exponent", "Ea", kNoOperator, "E?a"},
                                         Refusal{"letter_after_paren", "(2)a", kNoOperator, "(2)?a"},
                                         Refusal{"two_operators", "2+*3", kNoOperand, "2+?*"},
                                         Refusal{"operator_after_open", "(*2)", kNoOperand, "(?*"},
                                         Refusal{"plus_after_open", "(+2)", kNoOperand, "(?+"},
                                         Refusal{"close_after_minus", "2-)", kNoOperand, "2-?)"},
                                         Refusal{"more_opening", "((2)", kParens, " N\u00BA \"(\"  >  N\u00BA \")\""},
                                         Refusal{"more_closing", "(2))", kParens, " N\u00BA \"(\"  <  N\u00BA \")\""},
                                         Refusal{"first_fault_in_order_wins", "2+*3)", kNoOperand, "2+?*"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CheckSyntax, PassesWithoutFaults) {
    std::vector<Fault> faults;
    // Parentheses are counted, not paired: "(1))+((2)" has three of each and passes. A plus may
    // open the whole text, as in "+2", though the table above refuses it after "(".
    for (const char* text : {"+2", "-2", "3!", "(2)", "2E5", "2E-3", "2e3", "aE", "2.5.3", "3!!", "3!2", "3!(2)",
                             "2--3", "2*-3+4", "E", "(1))+((2)", "a*b+c", "2^-1+1"})
        EXPECT_TRUE(calc::CheckSyntax(text, faults)) << text;
    EXPECT_TRUE(faults.empty());
}

TEST(CheckSyntax, BlankTextIsRefusedWithoutFault) {
    std::vector<Fault> faults;
    // Control characters count as blanks here, and the one list shared by these calls must still
    // be empty after the last.
    for (const char* text : {"", "   ", "\t\r\n", "\x01\x02"}) EXPECT_FALSE(calc::CheckSyntax(text, faults)) << text;
    EXPECT_TRUE(faults.empty());
}

}  // namespace
