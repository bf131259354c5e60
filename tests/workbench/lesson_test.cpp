// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's file: written in one way only, read back exactly, anything else refused.
#include <gtest/gtest.h>

#include <string>

#include "workbench/lesson.h"

namespace {

using workbench::Lesson;
using workbench::ReadLesson;
using workbench::WriteLesson;

TEST(LessonFile, IsWrittenAsDocumentedAndReadBackExactly) {
    const Lesson lesson{{12, 18, 25, 360}, 360, "a*b"};
    EXPECT_EQ(WriteLesson(lesson), "enteros-serie 1\nserie 12 18 25 360\nn 360\nexpresion a*b\n");
    EXPECT_EQ(WriteLesson(Lesson{}), "enteros-serie 1\nserie\nn\nexpresion\n");
    EXPECT_TRUE(Lesson{}.Empty());

    Lesson full;  // 20 numbers, the largest N, and an expression with what needs writing out
    for (std::int32_t k = 1; k <= 20; ++k) full.series.push_back(k);
    full.n = 2147483647;
    full.expression = " 2×3 \\n\\ a\nb\rc\t(Ω) ";
    const std::string bytes = WriteLesson(full);
    EXPECT_EQ(ReadLesson(bytes), full);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(ReadLesson(WriteLesson(Lesson{})), Lesson{});
    EXPECT_EQ(ReadLesson(WriteLesson(Lesson{{0}, 0, ""})), (Lesson{{0}, 0, ""}));
    const Lesson longest{{}, {}, std::string(255, 'a')};
    EXPECT_EQ(ReadLesson(WriteLesson(longest)), longest);
}

// Each a file that WriteLesson never writes: a damaged file, never read in part.
TEST(LessonFile, ADamagedFileIsNotReadAtAll) {
    const std::string expression_256 = "enteros-serie 1\nserie\nn\nexpresion " + std::string(256, 'a') + "\n";
    const std::string rows[] = {
        "",
        "enteros-serie 1\n",
        "enteros-serie 2\nserie\nn\nexpresion\n",          // a version to come
        "enteros-serie 1\nserie\nn\nexpresion",            // cut before its end
        "enteros-serie 1\nserie\nn\nexpresion\nmas\n",     // a line too many
        "enteros-serie 1\r\nserie\r\nn\r\nexpresion\r\n",  // line ends of another system
        "enteros-serie 1\nserie 01\nn\nexpresion\n",       // not as the program writes numbers
        "enteros-serie 1\nserie +1\nn\nexpresion\n",
        "enteros-serie 1\nserie 1  2\nn\nexpresion\n",
        "enteros-serie 1\nserie \nn\nexpresion\n",
        "enteros-serie 1\nserie -1\nn\nexpresion\n",  // the series' own rules
        "enteros-serie 1\nserie 3 3\nn\nexpresion\n",
        "enteros-serie 1\nserie 65537 65539\nn\nexpresion\n",  // lcm above 2147483647
        "enteros-serie 1\nserie 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\nn\nexpresion\n",
        "enteros-serie 1\nserie\nn -1\nexpresion\n",
        "enteros-serie 1\nserie\nn 2147483648\nexpresion\n",
        "enteros-serie 1\nserie\nn x\nexpresion\n",
        "enteros-serie 1\nserie\nexpresion\nn\n",  // lines out of order
        "enteros-serie 1\nserie\nn\nexpresion \n",
        "enteros-serie 1\nserie\nn\nexpresion a\\qb\n",  // an escape never written
        "enteros-serie 1\nserie\nn\nexpresion a\\\n",
        "enteros-serie 1\nserie\nn\nexpresion \xff\xfe\n",  // not UTF-8
        expression_256,                                     // longer than the field
    };
    for (const std::string& bytes : rows) EXPECT_EQ(ReadLesson(bytes), std::nullopt) << bytes;
}

}  // namespace
