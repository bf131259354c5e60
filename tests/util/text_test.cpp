// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "numbers/arith.h"
#include "support/recording_sink.h"
#include "util/codec.h"
#include "util/errors.h"
#include "util/notices.h"
#include "util/text.h"
#include "util/utf8.h"

namespace {

// Checks the text helpers: blanks, character search, number formatting and parsing, conversion
// between Windows-1252 and UTF-8, and notices. Strings are UTF-8 in memory, so several cases use
// characters of two or more bytes to tell counting characters from counting bytes. The cases need
// no order among themselves; the notices test has its own recording sink.
TEST(RemoveSpaces, DropsBlanksOnlyKeepsTabs) {
    EXPECT_EQ(util::RemoveSpaces("  1 + 2  "), "1+2");
    EXPECT_EQ(util::RemoveSpaces("   "), "");
    EXPECT_EQ(util::RemoveSpaces(""), "");
    EXPECT_EQ(util::RemoveSpaces("a\tb c"), "a\tbc");
    EXPECT_EQ(util::RemoveSpaces(std::string(300, ' ') + "x"), "x");
}

TEST(HasAnyOf, SearchesEachCharacterOfTheSet) {
    EXPECT_TRUE(util::HasAnyOf("&|", "12 & 3"));
    EXPECT_TRUE(util::HasAnyOf("&|", "a|b"));
    EXPECT_FALSE(util::HasAnyOf("&|", "1+2"));
    EXPECT_FALSE(util::HasAnyOf("&|", ""));
    EXPECT_FALSE(util::HasAnyOf("", "a&b"));
    EXPECT_TRUE(util::HasAnyOf("\u00B7", "2 \u00B7 3"));  // a character, not its bytes
    EXPECT_FALSE(util::HasAnyOf("\u00B7", "\u00C2"));     // shares the lead byte 0xC2
}

TEST(RepeatChar, CountsCharactersNotBytes) {
    EXPECT_EQ(util::RepeatChar(U'=', 80), std::string(80, '='));
    EXPECT_EQ(util::RepeatChar(U'x', 0), "");
    const std::string rule = util::RuleLine(30);
    EXPECT_EQ(util::CharCount(rule), 30u);
    // Each character of the rule becomes the single byte 0xAD, though it takes two bytes in UTF-8.
    EXPECT_EQ(util::Utf8ToCp1252(rule), std::string(30, '\xAD'));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. PrintTo makes a failure show that name instead of the raw bytes of the struct.
struct FloatCase {
    const char* name;
    double value;
    const char* text;
    friend void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.name; }
};

class FloatTextTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, GeneralFormatWith15Digits) { EXPECT_EQ(util::FloatText(GetParam().value, '.'), GetParam().text); }

// Values are rounded to 15 significant digits and trailing zeros go. Exponents from -4 to 14 print
// in fixed form, others with E: 17! has 15 digits and stays fixed, 18! has 16 and becomes
// 6.402373705728E15. The form is chosen after rounding: 999999999999999.9 rounds up to 16 digits
// and so prints as 1E15. Minus zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatTextTest,
    testing::Values(FloatCase{"whole", 120.0, "120"},
                    FloatCase{"fifteen_digits_fixed", numbers::Factorial(17), "355687428096000"},
                    FloatCase{"sixteen_digits_scientific", numbers::Factorial(18), "6.402373705728E15"},
                    FloatCase{"twenty_factorial", numbers::Factorial(20), "2.43290200817664E18"},
                    FloatCase{"largest_factorial", numbers::Factorial(170), "7.25741561530799E306"},
                    FloatCase{"third_rounded", 1.0 / 3.0, "0.333333333333333"},
                    FloatCase{"two_thirds_rounds_up", 2.0 / 3.0, "0.666666666666667"},
                    FloatCase{"d_minus_3_fixed", 0.0001, "0.0001"}, FloatCase{"d_minus_4_scientific", 0.00001, "1E-5"},
                    FloatCase{"power_of_ten_scientific", 1e15, "1E15"},
                    FloatCase{"below_power_of_ten_fixed", 1e14, "100000000000000"}, FloatCase{"negative", -2.5, "-2.5"},
                    FloatCase{"zero", 0.0, "0"}, FloatCase{"minus_zero", -0.0, "0"},
                    FloatCase{"rounds_to_next_decade", 9.9999999999999999e20, "1E21"},
                    FloatCase{"rounding_carries_into_fixed", 999999999999999.9, "1E15"},
                    FloatCase{"tiny", 5e-324, "4.94065645841247E-324"}, FloatCase{"ratio", 1.2, "1.2"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FloatText, UsesTheGivenSeparator) {
    EXPECT_EQ(util::FloatText(numbers::Factorial(18), ','), "6,402373705728E15");
    EXPECT_EQ(util::FloatText(0.25, ','), "0,25");
}

struct IntCase {
    const char* text;
    std::int32_t value;
};

// Hex gives the 32 bits of the result, so $FFFFFFFF is -1 and $80000000 the lowest value. Leading
// zeros don't count towards the size: twelve digits ending in 1 still read as 1.
TEST(StrToInt, AcceptsDecimalAndDollarHex) {
    for (const IntCase& c :
         {IntCase{"25", 25}, IntCase{"  25", 25}, IntCase{"+7", 7}, IntCase{"-7", -7}, IntCase{"007", 7},
          IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", INT32_MIN}, IntCase{"$1F", 31}, IntCase{"$ff", 255},
          IntCase{"$FFFFFFFF", -1}, IntCase{"$80000000", INT32_MIN}, IntCase{"$000000000001", 1}})
        EXPECT_EQ(util::StrToInt(c.text), c.value) << c.text;
}

// Blanks are accepted in front but not behind, so "12 " fails while "  25" passes. Both decimal
// limits are tried one step outside, and $100000000 needs a 33rd bit.
TEST(StrToInt, RefusesWithTheTextInTheMessage) {
    for (const char* bad : {"", " ", "abc", "2147483648", "-2147483649", "12 ", "1 2", "+", "-", "$", "$G",
                            "$100000000", "0x10", "1.5", "99999999999999999999", "\u00E9"}) {
        try {
            util::StrToInt(bad);
            // Reached only when nothing was thrown. It records the failure and lets the remaining
            // texts be tried.
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const util::ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

TEST(Codec, RoundTripsEveryByte) {
    std::string all;
    // Starts with a zero byte, so a conversion that stopped at the first null would lose
    // everything.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = util::Cp1252ToUtf8(all);
    EXPECT_EQ(util::Utf8ToCp1252(utf8), all);
    // Windows-1252 assigns no character to 0x81; it maps to U+0081, which lets the round trip give
    // the byte back.
    EXPECT_EQ(util::Cp1252ToUtf8("\x80\xB7\xF3\x81"), "\u20AC\u00B7\u00F3\u0081");
    // A character outside Windows-1252 becomes "?", so this direction can lose text.
    EXPECT_EQ(util::Utf8ToCp1252("\u00FAn \u4E2D"), "\xFAn ?");
}

TEST(Utf8, CutsNeverSplitACharacter) {
    // Nine characters in 12 bytes: "ú" takes two and "€" three.
    EXPECT_EQ(util::CharCount("N\u00FAmeros \u20AC"), 9u);
    EXPECT_EQ(util::LeftChars("\u00E9\u00E9\u00E9", 2), "\u00E9\u00E9");
    EXPECT_EQ(util::ToUtf8(util::ToUtf32("a\u00B7\U0001F600")), "a\u00B7\U0001F600");
    // An invalid byte gives one replacement character rather than an error or a gap.
    EXPECT_EQ(util::ToUtf32("\xFF"), std::u32string(1, U'\uFFFD'));
}

TEST(Notices, GoToTheInstalledSink) {
    testing_support::RecordingSink sink;
    // Answers are used up in order: the first question gets No, the second Yes.
    sink.answers = {util::kAnswerNo, util::kAnswerYes};
    util::ShowNotice("* Error *", "Divisi\u00F3 per zero");
    EXPECT_EQ(sink.TakeOne(), (testing_support::Notice{"notice", "* Error *", "Divisi\u00F3 per zero"}));
    EXPECT_EQ(util::AskYesNo("Confirmar reset", "\u00BFEliminar?", util::kIconExclamation), util::kAnswerNo);
    EXPECT_EQ(sink.last_flags, 0x30);
    EXPECT_EQ(util::AskYesNo("Confirmar reset", "\u00BFEliminar?", util::kIconExclamation), util::kAnswerYes);
    // Questions are recorded like notices. The first notice was already taken out, which leaves
    // two, not three.
    EXPECT_EQ(sink.Take().size(), 2u);
    const std::string long_text(400, 'x');
    util::ShowNotice("c", long_text);
    EXPECT_EQ(sink.TakeOne().text, long_text);  // shown whole
}

}  // namespace
