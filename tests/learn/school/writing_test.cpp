// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers and phrase fragments as school writes them, each written in one place.
#include <gtest/gtest.h>

#include <string>

#include "learn/document.h"
#include "learn/school/writing.h"

namespace {

// Revealed one line at a time: a heading comes with the line after it, a table's header with its
// first row, and a heading never shows alone.
TEST(Document, RevealedOneLineAtATime) {
    learn::Table table;
    table.header = true;
    table.rows = {{"a", "b"}, {"1", "2"}, {"3", "4"}, {"5", "6"}};
    learn::Ladder ladder;
    ladder.rows = {{{"12"}, "2", ""}, {{"6"}, "2", ""}};
    learn::Steps steps;
    steps.title = "Otra forma";
    steps.rows = {{"= 1", ""}, {"= 2", ""}};
    const learn::Document d = {learn::Heading("H1"),       learn::Text("t"),         learn::TableBlock(table),
                               learn::LadderBlock(ladder), learn::StepsBlock(steps), learn::Heading("H2"),
                               learn::Formula("f")};
    // One for the text with its heading, three for the table, two for the ladder, two for the
    // steps and one for the formula with its heading: 9. The title of the steps adds none.
    EXPECT_EQ(learn::LineCount(d), 9u);
    EXPECT_TRUE(learn::FirstLines(d, 0).empty());
    const learn::Document one = learn::FirstLines(d, 1);
    // An ASSERT, because the next lines index both blocks.
    ASSERT_EQ(one.size(), 2u);
    EXPECT_EQ(one[0].text, "H1");
    EXPECT_EQ(one[1].text, "t");
    const learn::Document two = learn::FirstLines(d, 2);
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[2].table.rows.size(), 2u) << "the header and the first row";
    // The text and the table take the first four lines, so the fifth is the ladder's first row.
    EXPECT_EQ(learn::FirstLines(d, 5).back().ladder.rows.size(), 1u);
    const learn::Document eight = learn::FirstLines(d, 8);
    EXPECT_EQ(eight.size(), 5u) << "the second heading waits for its formula";
    EXPECT_EQ(eight.back().steps.rows.size(), 2u);
    EXPECT_EQ(learn::FirstLines(d, 9).size(), d.size());
    // A count beyond the last line gives the whole document.
    EXPECT_EQ(learn::PlainText(learn::FirstLines(d, 100)), learn::PlainText(d));
}

TEST(Writing, NumbersListsAndPowersAsSchoolWritesThem) {
    EXPECT_EQ(learn::PowerProductText({{2, 3}, {3, 2}, {5, 1}}), "2\u00B3 \u00B7 3\u00B2 \u00B7 5");
    EXPECT_EQ(learn::PowerProductText({{3, 1}, {10007, 2}}), "3 \u00B7 10 007\u00B2") << "grouped for reading";
    // No factors make the empty product, 1; PrimeProductText below gives an empty text for 1
    // instead.
    EXPECT_EQ(learn::PowerProductText({}), "1");
    EXPECT_EQ(learn::PrimeProductText(1), "");
    // Passed as text, since 26 digits do not fit in a 64-bit integer; the groups of three count
    // from the right.
    EXPECT_EQ(learn::Grouped("15511210043330985984000000"), "15 511 210 043 330 985 984 000 000");
    EXPECT_EQ(learn::Grouped("120"), "120");
    EXPECT_EQ(learn::NumberList({12}), "12");
    EXPECT_EQ(learn::NumberList({12, 18}), "12 y 18");
    EXPECT_EQ(learn::NumberList({12, 18, 46340}), "12, 18 y 46 340");
    EXPECT_EQ(learn::NumberList({2, 3, 5}, " ni "), "2, 3 ni 5");
    EXPECT_EQ(learn::ShortList({2, 3, 5, 7, 11, 13, 17, 19, 23, 29}), "2, 3, 5, 7, 11, 13, 17, 19, 23 y 29");
    // Ten numbers are still written out above; at eleven, the first three and the last stand for
    // them all.
    EXPECT_EQ(learn::ShortList({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}), "2, 3, 5, \u2026, 31");
    EXPECT_EQ(learn::Superscript(-10), "\u207B\u00B9\u2070");
    // In Unicode ¹, ² and ³ lie apart from the other superscript digits, so a digit's value cannot
    // be found by subtracting one base character.
    const std::u32string superscripts = U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079";
    for (int d = 0; d < 10; ++d) EXPECT_EQ(learn::SuperscriptValue(superscripts[static_cast<std::size_t>(d)]), d);
    EXPECT_EQ(learn::SuperscriptValue(U'2'), -1);
    EXPECT_EQ(learn::NumberText(-46340), "\u221246 340");
    EXPECT_EQ(learn::Applied("m.c.d.", std::vector<std::int32_t>{12, 46340}), "m.c.d.(12, 46 340)");
    EXPECT_EQ(learn::SetText("D", 6, {"1", "2", "3", "6"}), "D(6) = {1, 2, 3, 6}");
    // The fields come as dividend, divisor, quotient and remainder, while the line puts the
    // quotient before the divisor.
    EXPECT_EQ(learn::EuclidLine({63, 42, 1, 21}), "63 = 1 \u00B7 42 + 21");
    EXPECT_EQ(learn::DivisionText(91, 8), "91 : 8 = 11 y sobran 3");
    EXPECT_EQ(learn::DivisionText(91, 7), "91 : 7 = 13 y no sobra nada");
    EXPECT_EQ(learn::NamesOf({1, 2, 3, 4, 5, 6, 7}), "los 7 números");
}

// A square root is written exact when it is, else by the whole numbers it lies between: a pupil
// checking with a calculator sees 18,97 for √360, which "≈ 18,9" would contradict.
TEST(Writing, SquareRoots) {
    EXPECT_EQ(learn::RootText(49), "\u221A49 = 7");
    // 18² = 324 and 19² = 361, so 360 is just below the upper square.
    EXPECT_EQ(learn::RootText(360), "\u221A360, que está entre 18 y 19");
    EXPECT_EQ(learn::RootText(99), "\u221A99, que está entre 9 y 10");
    // 46 340² = 2 147 395 600 fits in a signed 32-bit integer and 46 341² = 2 147 488 281 does
    // not, so looking for the upper bound by squares needs a wider type.
    EXPECT_EQ(learn::RootText(2147483647), "\u221A2 147 483 647, que está entre 46 340 y 46 341");
    EXPECT_EQ(learn::PrimesUpToRoot(91), "los primos hasta \u221A91, que está entre 9 y 10");
}

}  // namespace
