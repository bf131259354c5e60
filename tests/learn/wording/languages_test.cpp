// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The teaching texts in the chosen language: every word goes through the translation seam, numbers
// are written as the language writes them, and answers are read in its notation and its words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learn/document.h"
#include "learn/exercises.h"
#include "learn/practice.h"
#include "learn/procedure.h"
#include "learn/school/expressions.h"
#include "learn/school/writing.h"
#include "util/translation.h"
#include "util/utf8.h"

namespace {

// Every text of the catalogue turned into one no language has: each letter becomes "ẋ", so a
// word left outside the catalogue is the only word that still has letters.
class Crossed final : public util::Translator {
public:
    // The text is walked by code points, so an accented letter of two bytes becomes a single "ẋ".
    // That letter, U+1E8B, lies outside the ranges WordsLeft searches, which is why translated
    // text leaves no trace there.
    std::string Translate(const char*, const char* text) const override {
        std::u32string out;
        bool placeholder = false;
        for (const char32_t c : util::ToUtf32(text)) {
            const bool letter =
                (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00FF');
            // The character right after a % is kept, so a placeholder can still be filled in: "%n
            // de" becomes "%n ẋẋ". Only that one character is spared.
            out += letter && !placeholder ? U'\u1E8B' : c;
            placeholder = c == U'%';
        }
        return util::ToUtf8(out);
    }
};

class InLanguage : public testing::Test {
protected:
    // The translator and the language are global and outlast a test, so they are put back here. A
    // destructor does it even when an ASSERT leaves the test early, and the tests can switch
    // language freely without restoring it.
    ~InLanguage() override {
        util::SetTranslator(nullptr);
        util::SetLanguage(util::kSpanish);
    }
};

// Runs of three letters or more, outside what a pupil typed: a word the catalogue never saw.
std::vector<std::string> WordsLeft(const std::string& text) {
    std::vector<std::string> left;
    std::u32string run;
    // The blank added at the end closes a run that reaches the last character; without it a final
    // word would never be recorded.
    for (const char32_t c : util::ToUtf32(text) + U" ") {
        // The signs × and ÷ lie inside the range of accented letters, so they are excepted by hand
        // and end a run like a blank or a digit.
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
            (c >= U'\u00C0' && c <= U'\u00FF' && c != U'\u00D7' && c != U'\u00F7')) {
            run += c;
            continue;
        }
        // Shorter runs are let through, which leaves room for notation such as "op" and the single
        // letters of "m.c.d.". A stray word of one or two letters therefore goes unnoticed.
        if (run.size() >= 3) left.push_back(util::ToUtf8(run));
        run.clear();
    }
    return left;
}

TEST_F(InLanguage, NoTeachingTextIsLeftOutsideTheCatalogue) {
    const Crossed crossed;
    util::SetTranslator(&crossed);
    std::string all;
    // Every part of the board set here brings its own texts into the Procedimiento, so a new field
    // with wording of its own should be filled in here too.
    learn::Board board;
    board.n = 360;
    board.series = {12, 18, 0, 46340};
    board.bases = {16, 2, 8};
    board.chosen_base = 3;
    board.expression = "3+4*-2";
    board.calculator = "-5";
    all += learn::PlainText(learn::Procedure(board, {"14 + (3 - 5) * 6 - 2 * (-5) + |-4| - 2^3 : op(4)", true}));
    // An empty board and an unfinished operation bring in the wording for missing or unreadable
    // input, which the full board above does not reach.
    all += learn::PlainText(learn::Procedure(learn::Board{}, {"7 : 0 + (", false}));
    learn::Draws draws(7);
    for (const learn::KindInfo& k : learn::Kinds()) {
        all += learn::KindName(k.kind) + "\n";
        for (int level = 1; level <= 3; ++level) {
            const learn::Exercise e = learn::Draw(k.kind, learn::Plan{level, {}, 0}, draws);
            all += e.Question() + "\n" + learn::PlainText(e.Solution()) + "\n";
            for (const std::string& step : e.Steps()) all += step + "\n";
            // The answers range from nothing at all to a number, a list, a factorisation, yes and
            // no, an unfinished operation and two lines, to draw out different messages. None has
            // three letters in a row, so a message that quotes the answer is not taken for an
            // untranslated word.
            for (const char* answer : {"", "7", "1, 2", "2^3 · 3", "sí", "no", "x", "3 + ", "−5\n−4"})
                all += e.Check(answer).message + "\n";
        }
    }
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the words found; the start of the text gives their context.
    EXPECT_EQ(WordsLeft(all), std::vector<std::string>{}) << all.substr(0, 4000);
}

TEST_F(InLanguage, NumbersAreGroupedAsEachLanguageWritesThem) {
    const struct {
        int language;
        const char* grouped;
    } cases[] = {{util::kSpanish, "46 340"}, {util::kCatalan, "46.340"}, {util::kEnglish, "46,340"}};
    for (const auto& c : cases) {
        util::SetLanguage(c.language);
        EXPECT_EQ(learn::NumberText(46340), c.grouped);
        EXPECT_EQ(learn::NumberText(2772), "2772") << "four digits are not grouped";
        // The separator is asked for again in each language, and it must appear twice in a
        // million. The sign is U+2212, not a hyphen.
        EXPECT_EQ(learn::NumberText(-1000000),
                  "\u22121" + std::string(learn::GroupSeparator()) + "000" + learn::GroupSeparator() + "000");
    }
}

TEST_F(InLanguage, AnswersAreReadInTheChosenLanguagesWordsAndNotation) {
    const struct {
        int language;
        const char* answer;
        bool right;
    } cases[] = {
        // Each language's yes and names; the words of the others are read too.
        {util::kCatalan, "és primer", true},   {util::kCatalan, "sí", true}, {util::kEnglish, "yes", true},
        {util::kEnglish, "It is prime", true}, {util::kEnglish, "sí", true}, {util::kSpanish, "yes", true},
        {util::kEnglish, "no", false},
    };
    for (const auto& c : cases) {
        util::SetLanguage(c.language);
        // 7 is prime, so a yes in any wording is right and "no" is wrong.
        EXPECT_EQ(learn::CheckIsPrime(7, c.answer).correct, c.right) << c.language << ": " << c.answer;
    }
    util::SetLanguage(util::kEnglish);
    EXPECT_TRUE(learn::CheckGcd({12, 18}, "HCF = 6").correct);
    EXPECT_TRUE(learn::CheckGcd({12, 18}, "gcd(12, 18) = 6").correct);
    EXPECT_TRUE(learn::CheckLcm({12, 18}, "LCM(12, 18) = 36").correct);
    // 24690 is twice 12345, so the divisor is 12345 itself, and the comma must not split the
    // answer into 12 and 345.
    EXPECT_TRUE(learn::CheckGcd({12345, 24690}, "12,345").correct) << "the thousands comma";
    EXPECT_TRUE(learn::CheckDivisors(12, "1,2,3,4,6,12").correct) << "a list's commas separate its numbers";
    // The hard case for the comma: "55,100" or "110,220" could pass for thousands, yet where a
    // list is expected they are separate numbers. 1100 = 2² · 5² · 11 has the 18 divisors written
    // here.
    EXPECT_TRUE(learn::CheckDivisors(1100, "1,2,4,5,10,11,20,22,25,44,50,55,100,110,220,275,550,1100").correct);
    EXPECT_TRUE(learn::CheckCombined("10000 + 2345", "12,345").correct) << "in an operation's result too";
    // Fourteen ones in base 2 are 2¹⁴ − 1 = 16383.
    EXPECT_TRUE(learn::CheckFromBase("11111111111111", 2, "16,383").correct) << "and in base 10";
    util::SetLanguage(util::kCatalan);
    EXPECT_TRUE(learn::CheckGcd({12345, 24690}, "12.345").correct) << "the thousands dot";
    EXPECT_TRUE(learn::CheckCombined("10000 + 2345", "12.345").correct);
    util::SetLanguage(util::kSpanish);
    // Words are accepted from the other languages but separators are not: the dot just accepted in
    // Catalan makes the same answer wrong here.
    EXPECT_FALSE(learn::CheckCombined("10000 + 2345", "12.345").correct) << "in Spanish a space groups thousands";
    EXPECT_TRUE(learn::CheckCombined("10000 + 2345", "12 345").correct);
    EXPECT_TRUE(learn::CheckGcd({12, 18}, "m.c.d.(12, 18) = 6").correct);
}

TEST_F(InLanguage, BritishSchoolsWriteTimesAndDivideSigns) {
    // Holds a product, a division and a colon of plain text. The division has a blank on both
    // sides of its colon, the sentence's colon only after it.
    const std::string working = "2\u00B3 \u00B7 3 = 24; 91 : 7 = 13; m.c.d.(12, 18): 6";
    EXPECT_EQ(learn::AsSchoolWrites(working), working);
    util::SetLanguage(util::kCatalan);
    EXPECT_EQ(learn::AsSchoolWrites(working), working);
    util::SetLanguage(util::kEnglish);
    EXPECT_EQ(learn::AsSchoolWrites(working), "2\u00B3 \u00D7 3 = 24; 91 \u00F7 7 = 13; m.c.d.(12, 18): 6")
        << "a colon of a sentence stays";
    // PlainText makes the same change by itself, so a Formula is built with the dot and colon in
    // every language.
    EXPECT_EQ(learn::PlainText({learn::Formula("12 : 3 = 4")}), "  12 \u00F7 3 = 4\n");
}

TEST_F(InLanguage, CatalanApostrophisesBeforeANumberReadWithAVowel) {
    util::SetLanguage(util::kCatalan);
    // What counts is how the number is read, not its first digit: 1, 11, 11.000 and 1.000.000
    // start with a vowel when spoken, while 100, 111 and 1.000 do not. Capitals are kept, "1r" is
    // left alone, "de els" and "per els" contract, and the "de" that ends "onde" is not taken for
    // the preposition.
    const struct {
        const char* written;
        const char* as_school_writes;
    } cases[] = {
        {"Divisors de 1", "Divisors d'1"},
        {"m.c.d. de 11 i 22", "m.c.d. d'11 i 22"},
        {"del 1 al 11", "de l'1 a l'11"},
        {"El 1 no és primer", "L'1 no és primer"},
        {"de 1.000.000 i de 11.000", "d'1.000.000 i d'11.000"},
        {"de 8, de 1.000, de 100 i de 111", "de 8, de 1.000, de 100 i de 111"},
        {"el 1r soterrani", "el 1r soterrani"},
        {"m.c.d. de els 20 nombres", "m.c.d. dels 20 nombres"},
        {"prova de dividir per els primers", "prova de dividir pels primers"},
        {"l'any de el 1", "l'any de l'1"},
        {"De 11 a 21", "D'11 a 21"},
        {"onde 1", "onde 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(learn::AsSchoolWrites(c.written), c.as_school_writes);
    util::SetLanguage(util::kSpanish);
    // The same words are also Spanish, so outside Catalan they must come back untouched.
    EXPECT_EQ(learn::AsSchoolWrites("de 1 al 11"), "de 1 al 11");
}

TEST_F(InLanguage, AWordProblemsSignIsReadInAnyOfTheThreeLanguages) {
    // The sign comes from the words, since no answer has a minus, and in "segundo sótano" the
    // number does too. The last case, 12 €, makes sure that a plain amount stays positive.
    const struct {
        const char* answer;
        long value;
    } cases[] = {
        {"4 grados bajo cero", -4},
        {"4 graus sota zero", -4},
        {"4 degrees below zero", -4},
        {"segundo sótano", -2},
        {"segon soterrani", -2},
        {"second basement", -2},
        {"el año 30 a. C.", -30},
        {"l'any 30 aC", -30},
        {"30 BC", -30},
        {"debe 8 €", -8},
        {"té un deute de 8 €", -8},
        {"owes 8 €", -8},
        {"30 m bajo el nivel", -30},
        {"30 m sota el nivell del mar", -30},
        {"30 m below sea level", -30},
        {"12 €", 12},
    };
    for (const auto& c : cases) {
        // The language is not changed between the cases, so all three vocabularies are read under
        // the same setting.
        const std::optional<learn::expr::Integer> v = learn::ReadSignedAnswer(c.answer);
        ASSERT_TRUE(v.has_value()) << c.answer;
        EXPECT_EQ(*v, learn::expr::Integer(c.value)) << c.answer;
    }
}

}  // namespace
