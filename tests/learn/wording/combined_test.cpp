// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The combined operations' section as plain text, line by line; its number lines; the note on the
// calculator's other reading; the Procedimiento with an operation asked.
#include "learn/combined.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "learn/procedure.h"

namespace {

// PlainText indents some of its lines, so the leading blanks are taken off here and the tests
// compare only the words. Line numbers are kept: empty lines stay in the vector, since FirstWay
// stops at one and the second way is looked for after one.
std::vector<std::string> TextLines(const learn::Document& d) {
    std::vector<std::string> lines;
    std::istringstream in(learn::PlainText(d));
    for (std::string line; std::getline(in, line);) {
        // On a line that is empty or all blanks, find_first_not_of gives npos and erase removes
        // everything, so the line becomes "" and still counts as empty for FirstWay.
        line.erase(0, line.find_first_not_of(' '));
        lines.push_back(line);
    }
    return lines;
}

// The lines of the first way (after the heading and its underline), up to an empty line.
std::vector<std::string> FirstWay(const std::vector<std::string>& lines) {
    std::vector<std::string> way;
    // Index 0 is the heading and 1 its underline, so the way starts at 2 with the expression
    // itself. With fewer than three lines the result is empty, which ExpectSteps and the tables'
    // size checks report instead of reading past the end.
    for (std::size_t k = 2; k < lines.size() && !lines[k].empty(); ++k) way.push_back(lines[k]);
    return way;
}

// A step "= expression   Reason": the expression and the reason, split at the first run of two
// blanks or more.
std::pair<std::string, std::string> Split(const std::string& line) {
    const std::size_t gap = line.find("  ");
    // A line without a gap, such as the opening "10 − (13 − 7) =", comes back whole with an empty
    // reason. The single blanks inside an expression never split it.
    if (gap == std::string::npos) return {line, {}};
    return {line.substr(0, gap), line.substr(line.find_first_not_of(' ', gap))};
}

// Checks the form of one way: the expression first, then steps that each start with "= ", hold no
// second equals sign and give a reason, the last step being the value. It returns void because the
// ASSERT macros need that; a failed one leaves only this helper, and the calling test goes on.
void ExpectSteps(const std::vector<std::string>& way, const std::string& value, const std::string& what) {
    ASSERT_GE(way.size(), 2u) << what;
    // rfind with position 0 can only match at the very start, so it is a test for a prefix. Only
    // the steps carry the sign in front; the expression has it at its end.
    EXPECT_NE(way[0].rfind("= ", 0), 0u) << what << ": first the expression";
    for (std::size_t k = 1; k < way.size(); ++k) {
        const auto [step, reason] = Split(way[k]);
        EXPECT_EQ(step.rfind("= ", 0), 0u) << what << ": " << way[k];
        // The search starts at 1 to pass over the sign that opens the step. Two equalities chained
        // on one line would fail here.
        EXPECT_EQ(step.find('=', 1), std::string::npos) << what << ": " << way[k];
        EXPECT_EQ(reason.find('='), std::string::npos) << what << ": " << way[k];
        ASSERT_FALSE(reason.empty()) << what << ": " << way[k];
        // The cast keeps isupper defined for bytes above 127, which are negative where char is
        // signed. Only one byte is looked at, so a reason is expected to start with an unaccented
        // capital.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(reason[0]))) << what << ": " << way[k];
    }
    // The whole step is compared, not its end: for "10 – (13 – 7)" it must be exactly "= 4", with
    // no bracket or sign left over.
    EXPECT_EQ(Split(way.back()).first, "= " + value) << what;
}

TEST(CombinedSection, PlainTextLineByLine) {
    // The expressions are typed with an en dash or a hyphen, while the results carry the true
    // minus sign U+2212, so reading must accept all of these and writing must use one. For the
    // first, 14 + (–2) · 6 – 2 · (–5) = 14 – 12 + 10 = 12. The last has 31 digits, far beyond a
    // 64-bit integer, and is written in groups of three.
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {{"14 + (3 – 5) · 6 – 2 · (–5)", "12"},
                 {"–12 + (5 – (2 – 4 · 3) : (–5) + 1) – 3 · (–2)", "\u22122"},
                 {"–12 – |7 – 10| · 3 + 12 : (–6) + 4", "\u221219"},
                 {"10 – (13 – 7)", "4"},
                 {"8 – 2 · [5 + 3 · (–2)³]", "46"},
                 {"(–2)³", "\u22128"},
                 {"(–3)²", "9"},
                 {"–3²", "\u22129"},
                 {"7", "7"},
                 {"(-2)^100", "1 267 650 600 228 229 401 496 703 205 376"}};
    // Both settings of the second argument, the one the next test's table calls one_per_line, may
    // cut the working into different steps but must end in the same value.
    for (const auto& c : cases)
        for (const bool one : {false, true}) {
            const std::vector<std::string> lines = TextLines(learn::CombinedSection(c.expression, one));
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(lines[0], "Operaciones combinadas");
            ExpectSteps(FirstWay(lines), c.value, c.expression);
        }
    const std::vector<std::string> lines = TextLines(learn::CombinedSection("10 – (13 – 7)"));
    // Without the second argument several operations may share a line. Indices 2, 3 and 4 are the
    // expression and its first two steps, where 13 − 7 first becomes (+6) and only then loses its
    // brackets.
    EXPECT_EQ(lines[2], "10 \u2212 (13 \u2212 7) =");
    EXPECT_EQ(Split(lines[3]),
              (std::pair<std::string, std::string>{
                  "= 10 \u2212 (+6)", "Primero los par\u00E9ntesis (sumas y restas de izquierda a derecha)"}));
    EXPECT_EQ(Split(lines[4]).second, "Se quitan los par\u00E9ntesis; menos por m\u00E1s, menos");
    // One step does two things here: (−2)³ gives −8, and 1 + (−8) is written at once as 1 − 8. Its
    // reason therefore names the power, the sign of the odd exponent and the removal of the
    // brackets, joined by semicolons.
    EXPECT_EQ(Split(TextLines(learn::CombinedSection("2 · [1 + (−2)³]"))[3]),
              (std::pair<std::string, std::string>{"= 2 \u00B7 [1 \u2212 8]",
                                                   "Primero los par\u00E9ntesis (potencias); base negativa y exponente "
                                                   "impar: negativo; m\u00E1s por menos, menos"}));
    EXPECT_EQ(Split(TextLines(learn::CombinedSection("|7 - 10| · 3"))[3]).second,
              "Primero dentro de las barras del valor absoluto (sumas y restas de izquierda a derecha)");
    // The second way, after an empty line.
    const auto other = std::find(lines.begin(), lines.end(), "Otra forma: quitando primero los par\u00E9ntesis");
    // This has to stop the test when the heading is absent, because the lines below index from the
    // iterator, one of them backwards.
    ASSERT_NE(other, lines.end());
    EXPECT_TRUE(other[-1].empty());
    // The second way runs to the last line of the section, so anything added after it would be
    // checked as a step and fail.
    ExpectSteps(std::vector<std::string>(other + 1, lines.end()), "4", "second way");
    // other[1] is the expression and other[2] has the brackets removed, 10 − 13 + 7. In other[3]
    // the positive terms are gathered, 10 + 7 = 17, leaving 17 − 13.
    EXPECT_EQ(Split(other[3]).first, "= 17 \u2212 13");
}

// What a teacher trying it found: each line as a pupil reads the expression, each rule named
// only where it is used, as it is said.
TEST(CombinedSection, LinesAndReasonsAsATeacherReadsThem) {
    const struct {
        const char* expression;
        bool one_per_line;
        std::size_t line;  // of the first way, the expression being line 0
        const char* text;  // the line with its reason after two blanks
    } cases[] = {
        {"−6 : (−2)", false, 1,
         "= 3  Multiplicaciones y divisiones de izquierda a derecha; menos entre menos, m\u00E1s"},
        {"(−2)^3 + 1", false, 1, "= \u22128 + 1  Potencias; base negativa y exponente impar: negativo"},
        {"−2 · (−3) · 4", false, 1,
         "= 6 \u00B7 4  Multiplicaciones y divisiones de izquierda a derecha; menos por menos, m\u00E1s"},
        {"12 : (−3) · 2", false, 1,
         "= \u22124 \u00B7 2  Multiplicaciones y divisiones de izquierda a derecha; m\u00E1s entre menos, menos"},
        {"[(−3)] + 1", false, 0, "[(\u22123)] + 1 ="},
        {"−3^2 + 1", false, 1, "= \u22129 + 1  Potencias; el signo menos no forma parte de la base"},
        {"(1 + 2) · [2^2 + 1]", true, 1,
         "= 3 \u00B7 [2\u00B2 + 1]  Primero los par\u00E9ntesis (sumas y restas de izquierda a derecha)"},
        {"+3", false, 1, "= 3  Ya es un n\u00FAmero entero"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> way = FirstWay(TextLines(learn::CombinedSection(c.expression, c.one_per_line)));
        // Guards the index below; c.line counts from the expression, so a table entry of 1 needs a
        // way of at least two lines.
        ASSERT_GT(way.size(), c.line) << c.expression;
        const auto [step, reason] = Split(way[c.line]);
        EXPECT_EQ(reason.empty() ? step : step + "  " + reason, c.text) << c.expression;
    }
    // Index 2 is the sentence after the heading and underline. A jump of one takes the singular,
    // "se avanza 1 unidad", where six units take "se avanzan".
    EXPECT_EQ(TextLines(learn::NumberLineSection("−3 + 1"))[2],
              "\u22123 + 1 en la recta num\u00E9rica: desde \u22123 se avanza 1 unidad hacia la derecha y se llega a "
              "\u22122.");
    // The count is exact, so the empty line, heading and steps of a second way would break it.
    EXPECT_EQ(TextLines(learn::CombinedSection("[(−3)] + 1")).size(), 6u) << "no second way for a number in brackets";
}

// Each refusal is a document of two blocks, the second a Text that contains the given fragment.
// Division goes from left to right, so "3 : 5 · 10" is refused at 3 : 5 although the whole is
// worth 6. 2^100000 would have 30 103 digits, over the limit its message names.
TEST(CombinedSection, WhatCannotBeWorkedSaysWhyInOneParagraph) {
    const struct {
        const char* expression;
        const char* says;
    } cases[] = {
        {"12 : 5", "La divisi\u00F3n 12 : 5 no es exacta"},
        {"4 : (2 − 2)", "entre 0 no se puede dividir"},
        {"√20", "20 no es un cuadrado perfecto"},
        {"√(−4)", "un n\u00FAmero negativo no tiene ra\u00EDz cuadrada"},
        {"0^0", "0\u2070 no tiene valor"},
        {"2^100000", "m\u00E1s de 10 000 cifras"},
        {"3 + −2",
         "Despu\u00E9s de \u00AB3 + \u00BB hay dos signos seguidos: el segundo va entre par\u00E9ntesis con su "
         "n\u00FAmero, como en 3 + (\u22122)."},
        {"3 + +2", "como en 3 + (+2)."},
        {"−−3",
         "Despu\u00E9s de \u00AB\u2212\u00BB hay dos signos seguidos: el segundo va entre par\u00E9ntesis con su "
         "n\u00FAmero, como en \u2212(\u22123)."},
        {"|3 - |", "Despu\u00E9s de \u00AB|3 - \u00BB falta un n\u00FAmero antes de \u00AB|\u00BB."},
        {"3 : 5 · 10",
         "3 : 5 \u00B7 10 no se puede calcular paso a paso con n\u00FAmeros enteros. La divisi\u00F3n 3 : 5 no "
         "es exacta"},
        {"1^(−1)", "Hay una potencia de exponente \u22121, y aqu\u00ED los exponentes son n\u00FAmeros naturales"},
        {"2 · (3 + 4", "se abre \u00AB(\u00BB y no se cierra"},
        {"(2 + 3]", "\u00AB]\u00BB, que no cierra lo que est\u00E1 abierto"},
        {"2 + · 3", "falta un n\u00FAmero antes de \u00AB\u00B7\u00BB"},
        {"2^-3", "exponente negativo"},
        {"", "Escribe una operaci\u00F3n"},
    };
    for (const auto& c : cases) {
        const learn::Document d = learn::CombinedSection(c.expression);
        ASSERT_EQ(d.size(), 2u) << c.expression;
        EXPECT_EQ(d[1].kind, learn::Block::Kind::Text) << c.expression;
        EXPECT_NE(d[1].text.find(c.says), std::string::npos) << c.expression << ": " << d[1].text;
        // No line may look like a step: an expression that fails halfway must not show the part
        // worked before the failure.
        for (const std::string& line : TextLines(d)) EXPECT_NE(line.rfind("= ", 0), 0u) << c.expression;
    }
}

// In a Jump, a is the start and b the arrival, not the distance: −8 + 6 gives −8 and −2. In an
// Opposite they are the number and its opposite. The first block is not a drawing, hence the
// indices from 1.
TEST(CombinedSection, NumberLines) {
    const learn::Document jump = learn::NumberLineSection("-8 + 6");
    ASSERT_EQ(jump.size(), 2u);
    EXPECT_EQ(jump[1].line.shows, learn::NumberLine::Shows::Jump);
    EXPECT_EQ(jump[1].line.a, -8);
    EXPECT_EQ(jump[1].line.b, -2);
    EXPECT_EQ(jump[1].line.text,
              "\u22128 + 6 en la recta num\u00E9rica: desde \u22128 se avanzan 6 unidades hacia la "
              "derecha y se llega a \u22122.");
    EXPECT_NE(learn::NumberLineSection("3 - 4")[1].line.text.find("se retroceden 4 unidades hacia la izquierda"),
              std::string::npos);
    // The last sum, 5 + 3, comes first in the section although it is worked last; the opposite and
    // the absolute value follow in the order written.
    const learn::Document both = learn::NumberLineSection("op(-5) + |-3|");
    ASSERT_EQ(both.size(), 4u) << "the last sum, the opposite and the absolute value";
    EXPECT_EQ(both[2].line.shows, learn::NumberLine::Shows::Opposite);
    EXPECT_EQ(both[2].line.a, -5);
    EXPECT_EQ(both[2].line.b, 5);
    EXPECT_EQ(both[3].line.shows, learn::NumberLine::Shows::Distance);
    EXPECT_NE(both[3].line.text.find("de \u22123 a 0 hay 3 unidades"), std::string::npos);
    // With nothing to draw the document has no blocks at all, not even a heading, even for an
    // unfinished expression. CombinedSection explains such input instead.
    EXPECT_TRUE(learn::NumberLineSection("50 + 1").empty()) << "too far to draw";
    EXPECT_TRUE(learn::NumberLineSection("2 · 3").empty()) << "no sum";
    EXPECT_TRUE(learn::NumberLineSection("2 +").empty());
}

TEST(CombinedSection, TheCalculatorsOtherReadingIsNamed) {
    // Gives the text of the note's first block, or "" when there is no note, so that silence can
    // be compared like any other answer.
    const auto note = [](const char* expression, const char* shown) {
        const learn::Document d = learn::CalculatorNote(expression, shown);
        return d.empty() ? std::string() : d[0].text;
    };
    // The note depends on the value shown. Reading the minus as taking in all of 3 + 4 gives 2 ·
    // (−7) = −14, while the class reading gives −6 + 4 = −2.
    EXPECT_EQ(
        note("2*-3+4", "-14"),
        "La calculadora da -14. Lee la operaci\u00F3n como 2 \u00B7 (\u2212(3 + 4)), que vale \u221214. En clase, "
        "con la jerarqu\u00EDa de las operaciones, se lee 2 \u00B7 (\u22123) + 4, que vale \u22122.");
    // Powers in a row are grouped from the left by the calculator, 8² = 64, and from the right in
    // class, 2⁹ = 512.
    EXPECT_NE(note("2^3^2", "64").find("(2\u00B3)\u00B2, que vale 64"), std::string::npos);
    EXPECT_NE(note("2^3^2", "64").find("2^(3\u00B2), que vale 512"), std::string::npos);
    EXPECT_NE(note("12/5", "2.4")
                  .find("Calcula con decimales. Paso a paso con n\u00FAmeros enteros no se puede "
                        "calcular. La divisi\u00F3n 12 : 5 no es exacta"),
              std::string::npos);
    EXPECT_EQ(note("2*3+4", "10"), "") << "both read it alike";
    // With the brackets typed, both readings give −2 and the note disappears.
    EXPECT_EQ(note("2*(-3)+4", "-2"), "");
    EXPECT_EQ(note("5/0", "0"), "") << "neither has a value: the working says why";
    EXPECT_EQ(note("3!", "6"), "") << "not a combined operation";
}

// The places found in the plain text fix the order: the operation asked, then the calculator's,
// then the number's own part. The board's expression and result together bring in the calculator
// note.
TEST(CombinedSection, TheProcedimientoWorksTheOperationsAskedFirst) {
    learn::Board board;
    board.expression = "2*-3+4";
    board.calculator = "-14";
    const std::string text = learn::PlainText(learn::Procedure(board, {"(-3)^2", true}));
    const std::size_t typed = text.find("(\u22123)\u00B2 =");
    const std::size_t panel = text.find("Operaciones combinadas: la operaci\u00F3n de la calculadora");
    const std::size_t number = text.find("N\u00FAmero\n");
    ASSERT_NE(typed, std::string::npos);
    ASSERT_NE(panel, std::string::npos);
    EXPECT_LT(typed, panel);
    EXPECT_LT(panel, number);
    EXPECT_NE(text.find("La calculadora da -14."), std::string::npos);
    // An operation of blanks only counts as none asked, and an empty board has none either, so the
    // word must not appear anywhere.
    EXPECT_EQ(learn::PlainText(learn::Procedure(learn::Board{}, {"  ", false})).find("Operaciones"), std::string::npos);
}

}  // namespace
