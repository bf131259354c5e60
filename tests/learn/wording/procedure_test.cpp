// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sections of the "Procedimiento" as a teacher writes them on the board: the lines that must
// stand in each, and the words that must not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learn/procedure.h"

namespace {

// Builds documents with the learn section functions, flattens them with learn::PlainText and
// searches the resulting string, so exact Spanish wording, column spacing and worked numbers are
// all pinned. Single sections are called directly, while whole boards made by this helper go
// through learn::Procedure, with std::nullopt for a board that has a series but no n. The first
// test looks for required and forbidden fragments, the second compares the very end of the Euclid
// text, and the last checks hand-worked sums. The tests share no state and can run in any order.
learn::Board BoardOf(std::optional<std::int32_t> n, std::vector<std::int32_t> series) {
    learn::Board b;
    b.n = n;
    b.series = std::move(series);
    // Every board gets the same three bases, so the Procedure rows differ only in n and in the
    // series.
    b.bases = {16, 2, 8};
    return b;
}

// One row of the table. Fragments are matched as plain substrings, so leading spaces and a closing
// \n in them matter: "   90 │ 2" also checks that 90 is right-aligned under 360, and "    1 │\n"
// that nothing follows the bar on the ladder's last line.
struct Case {
    const char* what;
    learn::Document document;
    std::vector<std::string> has;
    // Empty by default, so a row with nothing to forbid can leave it out.
    std::vector<std::string> lacks = {};
};

// The m.c.m. rows follow a running result: for 12, 18 and 30 the first pair gives 216 : 6 = 36,
// and then 36, not 18, is paired with 30 to give 1080 : 6 = 180. The m.c.d. runs the same way but
// may stop early: 12 and 18 leave 6, 25 and 6 leave 1, so a following 35 must not be divided at
// all, which that row's forbidden fragments check.
TEST(Procedure, TeachersCases) {
    // All the documents are built while this table is initialised, so an exception from one
    // section ends the test before a single row is compared. Several rows sit at a limit:
    // 2147483647 is the largest 32-bit value, the product of the three large primes has 28 digits
    // and needs more than 64 bits, and 735134400 has 1344 divisors, where the text gives the count
    // but no list. A 0 in a series makes the m.c.m. 0 yet leaves the m.c.d. to the other numbers:
    // 4, 6, 0, 9 goes 2, 2, 1.
    const std::vector<Case> cases = {
        {"the ladder of 360 with its reasons",
         learn::FactorisationSection(360),
         {"  360 │ 2   termina en 0, cifra par\n", "  180 │ 2   termina en 0, cifra par\n",
          "   90 │ 2   termina en 0, cifra par\n", "   45 │ 3   4 + 5 = 9, múltiplo de 3\n",
          "   15 │ 3   1 + 5 = 6, múltiplo de 3\n", "    5 │ 5   es primo\n", "    1 │\n", "  360 = 2³ · 3² · 5\n"}},
        {"97 is prime, and why",
         learn::FactorisationSection(97),
         {"97 es primo: solo es divisible entre 1 y entre él mismo.",
          "Basta probar los primos hasta √97, que está entre 9 y 10 (si 97 = a · b, uno de los dos factores no pasa de "
          "√97): no es "
          "divisible entre 2, 3, 5 ni 7, así que 97 es primo.",
          "  97 │ 97   es primo\n"},
         {"97 = 97"}},
        {"a large prime: how many primes were tried, and up to where",
         learn::FactorisationSection(2147483647),
         {"√2 147 483 647, que está entre 46 340 y 46 341",
          "ninguno de los 4792 primos hasta 46 340 (2, 3, 5, …, 46 337) lo divide, así que 2 147 483 647 es primo.",
          "es primo: ningún primo hasta 46 340 lo divide\n"}},
        {"5: one prime to try",
         learn::FactorisationSection(5),
         {"√5, que está entre 2 y 3", "no es divisible entre 2, así que 5 es primo."}},
        {"1 has no prime factors", learn::FactorisationSection(1), {"1 no tiene factores primos"}, {"producto vacío"}},
        {"the m.c.m. of 12, 18 and 30 carried to the end",
         learn::EuclidSection({12, 18, 30}),
         {"m.c.m.(12, 18) = 12 · 18 : m.c.d.(12, 18) = 216 : 6 = 36",
          "m.c.m.(36, 30) = 36 · 30 : m.c.d.(36, 30) = 1080 : 6 = 180", "  m.c.m.(12, 18, 30) = 180\n",
          "  m.c.d.(12, 18, 30) = 6\n"}},
        {"the m.c.m. of 12, 18 and 25 is the main window's 900",
         learn::EuclidSection({12, 18, 25}),
         {"m.c.d. de 12, 18 y 25 por el algoritmo de Euclides\n",
          "m.c.m.(36, 25) = 36 · 25 : m.c.d.(36, 25) = 900 : 1 = 900", "  m.c.m.(12, 18, 25) = 900\n"}},
        {"Euclid stops once the m.c.d. is 1",
         learn::EuclidSection({12, 18, 25, 35}),
         {"25 = 4 · 6 + 1", "m.c.d.(25, 6) = 1",
          "El m.c.d. ya es 1, y 1 divide a todos los números: el m.c.d. de 12, 18, 25 y 35 es 1. No hace falta seguir "
          "dividiendo.",
          "  m.c.d.(12, 18, 25, 35) = 1\n", "  m.c.m.(12, 18, 25, 35) = 6300\n"},
         {"m.c.d.(35", "= 35 · 1 + 0"}},
        {"a 0 in the middle of the series",
         learn::EuclidSection({4, 6, 0, 9}),
         {"m.c.d.(2, 0) = 2: todo número divide a 0", "m.c.m.(12, 0) = 0: el único múltiplo de 0 es 0",
          "Con un 0 entre los números, el m.c.m. es 0.", "  m.c.m.(4, 6, 0, 9) = 0\n", "  m.c.d.(4, 6, 0, 9) = 1\n"}},
        {"an lcm past 64 bits, exact",
         learn::GcdLcmSection({2147483647, 2147483629, 2147483587}),
         {"m.c.m. = factores comunes y no comunes con el mayor exponente = 2 147 483 587 · 2 147 483 629 · "
          "2 147 483 647 = 9 903 519 940 736 477 367 306 812 281"}},
        {"the same by Euclid",
         learn::EuclidSection({2147483647, 2147483629, 2147483587}),
         {"m.c.m.(2 147 483 647, 2 147 483 629, 2 147 483 587) = 9 903 519 940 736 477 367 306 812 281"}},
        {"D(36) and its count from the exponents",
         learn::DivisorsSection(36),
         {"D(36) = {1, 2, 3, 4, 6, 9, 12, 18, 36}", "36 = 2² · 3²: se suma 1",
          "(2 + 1) · (2 + 1) = 3 · 3 = 9 divisores", "1 · 36, 2 · 18, 3 · 12, 4 · 9 y 6 · 6."}},
        {"a prime has two divisors",
         learn::DivisorsSection(97),
         {"97 es primo: solo tiene dos divisores, 1 y él mismo.", "D(97) = {1, 97}"},
         {"parejas"}},
        {"2³⁰ has 31 divisors, listed",
         learn::DivisorsSection(1073741824),
         {"30 + 1 = 31 divisores",
          "D(1 073 741 824) = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, "
          "16 384, "}},
        {"too many divisors to list: the count only",
         learn::DivisorsSection(735134400),
         {"(6 + 1) · (3 + 1) · (2 + 1) · (1 + 1) · (1 + 1) · (1 + 1) · (1 + 1) = 7 · 4 · 3 · 2 · 2 · 2 · 2 = 1344 "
          "divisores",
          "Son demasiados para escribirlos todos aquí."},
         {"D(735"}},
        {"0 and its divisors and multiples", learn::MultiplesSection(0), {"M(0) = {0}"}},
        {"the first multiples",
         learn::MultiplesSection(12),
         {"M(12) = {0, 12, 24, 36, 48, 60, 72, 84, 96, 108, 120, …}"}},
        {"the simultaneous ladder of 12, 18 and 30",
         learn::SimultaneousSection({12, 18, 30}),
         {"Descomposición simultánea de 12, 18 y 30\n", "  12   18   30 │ 2   divide a todos\n", "   6    9   15 │ 2\n",
          "   3    9   15 │ 3   divide a todos\n", "   1    3    5 │ 3\n", "   1    1    5 │ 5\n", "   1    1    1 │\n",
          "m.c.d. = producto de los primos que dividen a todos = 2 · 3 = 6",
          "m.c.m. = producto de todos los primos de la derecha = 2² · 3² · 5 = 180"}},
        {"bits grouped into base 8 and base 16",
         learn::BitGroupsSection(360, {16, 2, 8}),
         {"  101   101   000\n", "    5     5     0\n", "101101000 en base 2 = 550 en base 8", "  0001   0110   1000\n",
          "101101000 en base 2 = 168 en base 16"}},
        {"coprime as a whole, not in pairs",
         learn::CoprimeSection({12, 18, 25}),
         {"12, 18 y 25 son primos entre sí: su m.c.d. es 1, ningún primo divide a todos.",
          "No lo son de dos en dos: m.c.d.(12, 18) = 6."}},
        {"the trailing zeros in words",
         learn::FactorialSection(360),
         {"⌊360/5⌋, la parte entera de 360 : 5, cuenta los múltiplos de 5 hasta 360",
          "⌊360/5⌋ + ⌊360/25⌋ + ⌊360/125⌋ = 72 + 14 + 2 = 88"}},
        {"school words and headings that name the numbers",
         learn::Procedure(BoardOf(12, {12, 18, 25})),
         {"hasta que el cociente sea 0", "m.c.d. y m.c.m. de 12, 18 y 25\n", "Descomposición simultánea de 12, 18 y 25",
          "Primos entre sí"},
         {"mcd", "MCM", "de la serie", "producto vacío"}},
        {"a series with 0 takes any number after it",
         learn::Procedure(BoardOf(std::nullopt, {0, 2147483647, 2147483629, 2147483587})),
         {"m.c.m. = 0, porque 0 está entre los números", "m.c.d.(2 147 483 647, 0) = 2 147 483 647",
          "m.c.m.(0, 2 147 483 647) = 0: el único múltiplo de 0 es 0", "El m.c.d. ya es 1"},
         {"Descomposición simultánea"}},
        {"twenty numbers: named by their count",
         learn::Procedure(
             BoardOf(std::nullopt, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})),
         {"m.c.d. y m.c.m. de los 20 números\n", "  m.c.m. de los 20 números = 232 792 560\n", "t = 20"},
         {"Descomposición simultánea"}},
    };
    // EXPECT rather than ASSERT is used inside, so one run reports every wrong fragment of every
    // row.
    for (const Case& c : cases) {
        const std::string text = learn::PlainText(c.document);
        // Only presence is checked: the order of the fragments in the text, and how often each
        // occurs, are left open.
        for (const std::string& line : c.has)
            EXPECT_NE(text.find(line), std::string::npos) << c.what << ": " << line << "\n" << text;
        // The search is case-sensitive and literal, so forbidding "mcd" and "MCM" still lets the
        // dotted "m.c.d." and "m.c.m." through.
        for (const std::string& word : c.lacks)
            EXPECT_EQ(text.find(word), std::string::npos) << c.what << ": " << word << "\n" << text;
    }
}

// The m.c.m. at the end of the Euclid section is the lcm of the whole series, for series built
// the way the main window builds them.
TEST(Procedure, EuclidEndsWithTheLcmOfTheWholeSeries) {
    // Each series comes with the text its section must end in. The pair 46340, 46341 is
    // consecutive and so coprime; its lcm is the plain product 2 147 441 940, just under the
    // 32-bit maximum. The 0 is tried in both positions because the pair is written in the order
    // given.
    const std::vector<std::pair<std::vector<std::int32_t>, std::string>> cases = {
        {{2, 3}, "m.c.m.(2, 3) = 2 · 3 : m.c.d.(2, 3) = 6 : 1 = 6\n"},
        {{6, 4}, "m.c.m.(6, 4) = 6 · 4 : m.c.d.(6, 4) = 24 : 2 = 12\n"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, "= 232 792 560\n"},
        {{46340, 46341}, "= 2 147 441 940\n"},
        {{0, 5}, "m.c.m.(0, 5) = 0: el único múltiplo de 0 es 0\n"},
        {{7, 0}, "m.c.m.(7, 0) = 0: el único múltiplo de 0 es 0\n"},
    };
    for (const auto& [numbers, last] : cases) {
        const std::string text = learn::PlainText(learn::EuclidSection(numbers));
        // Without this the unsigned subtraction below would wrap round for a text shorter than the
        // expected ending, and substr would throw instead of giving a readable failure.
        ASSERT_GE(text.size(), last.size());
        // The tail is compared with its newline, so a single line added after the m.c.m. breaks
        // the test.
        EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    }
}

// The texts of the sections for hand-worked cases.
TEST(Procedure, SectionsAsTaughtAtSchool) {
    // 25 is 221 in base 3: 2 · 9 + 2 · 3 + 1 · 1. The exponents 1 and 0 are written out.
    EXPECT_EQ(learn::PowerSum(25, 3), "2\u00B73\u00B2 + 2\u00B73\u00B9 + 1\u00B73\u2070 = 18 + 6 + 1 = 25");
    // 12 = 2² · 3, 18 = 2 · 3² and 25 = 5² have no prime in all three, so the product of common
    // factors is empty and the text must explain the 1.
    const std::string gcd_lcm = learn::PlainText(learn::GcdLcmSection({12, 18, 25}));
    EXPECT_NE(gcd_lcm.find("m.c.d. = factores comunes con el menor exponente = 1 (no hay factores comunes)"),
              std::string::npos)
        << gcd_lcm;
    // The highest exponent of each prime gives 4 · 9 · 25 = 900.
    EXPECT_NE(gcd_lcm.find("= 2\u00B2 \u00B7 3\u00B2 \u00B7 5\u00B2 = 900"), std::string::npos) << gcd_lcm;
    const std::string factors = learn::PlainText(learn::FactorisationSection(360));
    EXPECT_NE(factors.find("360 \u2502 2"), std::string::npos) << factors;
    EXPECT_NE(factors.find("360 = 2\u00B3 \u00B7 3\u00B2 \u00B7 5"), std::string::npos) << factors;
    // The divisions run 252 = 1 · 198 + 54, 198 = 3 · 54 + 36, 54 = 1 · 36 + 18, 36 = 2 · 18 + 0.
    // The line looked for is the third, whose remainder 18 is the last one that is not 0.
    const std::string euclid = learn::PlainText(learn::EuclidSection({252, 198}));
    EXPECT_NE(euclid.find("54 = 1 \u00B7 36 + 18"), std::string::npos) << euclid;
    EXPECT_NE(euclid.find("m.c.m.(252, 198) = 252 \u00B7 198 : m.c.d.(252, 198) = 49 896 : 18 = 2772"),
              std::string::npos)
        << euclid;
    // 25 = 5 · 5 brings two fives to 25!, hence the second term: five multiples of 5 plus one
    // multiple of 25.
    const std::string zeros = learn::PlainText(learn::FactorialSection(25));
    EXPECT_NE(zeros.find("\u230A25/5\u230B + \u230A25/25\u230B = 5 + 1 = 6"), std::string::npos) << zeros;
    // Past the limit the section still returns a document that names 1000!, although
    // learn::ExactFactorial itself throws for 1001.
    EXPECT_NE(learn::PlainText(learn::FactorialSection(1001)).find("hasta 1000!"), std::string::npos);
    // Neither 0 nor 1 has a ladder, so the size of the document itself is checked here, not its
    // text.
    for (std::int32_t n : {0, 1})
        EXPECT_EQ(learn::FactorisationSection(n).size(), 2u) << "a sentence instead of a ladder for " << n;
}

}  // namespace
