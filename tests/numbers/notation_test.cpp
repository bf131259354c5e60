// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>

#include "numbers/notation.h"

namespace {

using numbers::FromBase;
using numbers::ToBase;

// Checks the conversion of numbers to digit strings and back, and the digit helpers, in bases 2 to
// 16. Bad input is reported by a return value, not an exception: ToBase gives an empty string,
// FromBase 0 and DigitValue -1.
TEST(ToBase, DigitsMostSignificantFirst) {
    for (std::uint8_t b = 2; b <= 16; ++b) EXPECT_EQ(ToBase(0, b), "0");
    EXPECT_EQ(ToBase(25, 16), "19");
    EXPECT_EQ(ToBase(25, 2), "11001");
    EXPECT_EQ(ToBase(25, 8), "31");
    EXPECT_EQ(ToBase(25, 3), "221");
    EXPECT_EQ(ToBase(255, 16), "FF");
    EXPECT_EQ(ToBase(256, 16), "100");
    EXPECT_EQ(ToBase(2147483647, 16), "7FFFFFFF");
    EXPECT_EQ(ToBase(2147483647, 2), std::string(31, '1'));
    EXPECT_EQ(ToBase(5, 0), "");
    EXPECT_EQ(ToBase(5, 1), "");
    EXPECT_EQ(ToBase(5, 17), "");
}

// A result of 0 can mean the number 0 or unreadable text, so a caller that must tell them apart
// needs another check.
TEST(FromBase, ReadsBackOrGivesZero) {
    struct Case {
        std::uint8_t base;
        std::string text;
        std::int32_t value;
    };
    // The limit is on the value, not the length: 300 leading zeros are fine, but 80000000 in base
    // 16 is 2³¹, one too many. 100000001 would wrap round to 1 in 32 bits and must give 0.
    for (const Case& c :
         {Case{16, "ff", 255}, Case{16, "FF", 255}, Case{16, "7FFFFFFF", 2147483647}, Case{16, "80000000", 0},
          Case{16, "100000001", 0}, Case{2, "102", 0}, Case{2, std::string(300, '0') + "1", 1},
          Case{2, "1" + std::string(31, '0'), 0}, Case{2, "1" + std::string(300, '0'), 0}, Case{16, "", 0},
          Case{10, "12x", 0}, Case{3, "221", 25}, Case{0, "0", 0}, Case{16, "\xC3\xA9", 0}})
        EXPECT_EQ(FromBase(c.base, c.text), c.value) << int(c.base) << " " << c.text;
    for (std::uint8_t b = 2; b <= 16; ++b)
        for (std::int32_t n : {1, 25, 1000, 2147483647}) EXPECT_EQ(FromBase(b, ToBase(n, b)), n);
}

// Stricter than FromBase, which also reads lower case: "ff" is refused here.
TEST(DigitsValid, UpperCaseDigitsOfTheBase) {
    EXPECT_TRUE(numbers::DigitsValid("101", 2));
    EXPECT_FALSE(numbers::DigitsValid("102", 2));
    EXPECT_TRUE(numbers::DigitsValid("17", 8));
    EXPECT_FALSE(numbers::DigitsValid("8", 8));
    EXPECT_FALSE(numbers::DigitsValid("19", 8));
    EXPECT_TRUE(numbers::DigitsValid("FF", 16));
    EXPECT_FALSE(numbers::DigitsValid("ff", 16));
    EXPECT_TRUE(numbers::DigitsValid("FF", 300));
    EXPECT_FALSE(numbers::DigitsValid("0", 0));
    // An empty text has no digit that could be wrong, so it passes even in base 0.
    for (std::uint16_t b : {std::uint16_t{0}, std::uint16_t{2}, std::uint16_t{16}})
        EXPECT_TRUE(numbers::DigitsValid("", b));
}

TEST(Digits, EachValueHasOneDigitAndBack) {
    for (int v = 0; v < 36; ++v) {
        const char d = numbers::DigitChar(v);
        EXPECT_EQ(numbers::DigitValue(static_cast<unsigned char>(d)), v) << d;
        EXPECT_EQ(numbers::DigitValue(static_cast<unsigned char>(std::tolower(d))), v) << "either case";
    }
    EXPECT_EQ(numbers::DigitChar(15), 'F');
    // '/', ':', '@' and '[' are the direct neighbours of 0, 9, A and Z, where a range check off by
    // one would show.
    for (char32_t c : {U'-', U' ', U'/', U':', U'@', U'[', U'\u00B2', U'\u00D1'}) EXPECT_EQ(numbers::DigitValue(c), -1);
}

}  // namespace
