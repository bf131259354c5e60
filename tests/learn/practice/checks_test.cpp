// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>

#include "learn/exercises.h"
#include "learn/practice.h"
#include "learn/school/reading.h"
#include "numbers/arith.h"

namespace {

using learn::Hint;
using Check = std::function<learn::Verdict(std::string_view)>;

// Checks how typed answers to the exercises are judged: which hint a mistake gets, the wording
// shown, and which notations count as right. Most tests are tables: a Check ties an exercise to
// its checking function, and ExpectVerdicts feeds it rows of answer, expected hint and optional
// message. A later test draws exercises and answers at random and reads the numbers back out of
// the hints to see that what they claim is true. The last ones cover very long or malformed input
// and which verdicts settle an exercise.
struct Row {
    const char* answer;
    Hint hint;
    const char* message;  // empty: not checked
};

// Runs the rows with EXPECT, so one wrong verdict does not hide those after it. The answer is
// added to the failure text, as the rows share one source line.
void ExpectVerdicts(const Check& check, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        const learn::Verdict v = check(r.answer);
        EXPECT_EQ(v.hint, r.hint) << r.answer << " -> " << v.message;
        // Ties the two fields together: a verdict is correct exactly when it carries no hint.
        EXPECT_EQ(v.correct, r.hint == Hint::None) << r.answer;
        // Looks at the first character, which is the terminating zero for "". The pointer itself
        // must not be null.
        if (*r.message) {
            EXPECT_EQ(v.message, r.message) << r.answer;
        }
    }
}

Check Factorise(std::int32_t n) {
    // n is captured by value because the returned function is called after Factorise has ended.
    return [n](std::string_view a) { return learn::CheckFactorisation(n, a); };
}

TEST(CheckFactorisation, EveryNotationAndEveryMistake) {
    // The hints depend on the product. 4·2·9·5 is 360, so the complaint is that 4 is not prime;
    // 2⁴·3²·5 is 720, a wrong product. A product that divides 360 gets the missing part instead:
    // 2·3·5 = 30 lacks 12, written 2² · 3. Extra ones and zero powers leave the value right but
    // still get their own hints, while an exponent of 1 is accepted.
    ExpectVerdicts(
        Factorise(360),
        {
            {"2^3·3^2·5", Hint::None, "\u00A1Correcto!"},
            {"2\u00B3\u00B73\u00B2\u00B75", Hint::None, ""},
            {"2*2*2*3*3*5", Hint::None, ""},
            {"5 \u00B7 3^2 \u00B7 2^3", Hint::None, ""},
            {"2^3 x 3^2 x 5", Hint::None, ""},
            {" 2 ^ 3 \u00D7 3 ^ 2 X 5 ", Hint::None, ""},
            {"2^(3) \u00B7 3^(2) \u00B7 5", Hint::None, ""},  // the main window's own notation
            {"2^3.3^2.5", Hint::None, ""},                    // "." as the product dot
            {"2.2.2.3.3.5", Hint::None, ""},
            {"360 = 2^3·3^2·5", Hint::None, ""},  // the question's number repeated
            {"2³·3²·5 = 360", Hint::None, ""},
            {"2^3·3^2·5.", Hint::None, ""},  // a full stop at the end
            {"2^3\u00B73^2\u00B75^1", Hint::None, ""},
            {"2^3\u00B73^2\u00B75^1\u00B77^0", Hint::ZeroPower, "7\u2070 vale 1: no se escribe"},
            {"2^3\u00B73^2\u00B75\u00B71", Hint::OneWritten, ""},
            {"4\u00B72\u00B79\u00B75", Hint::NotPrime, "4 no es primo"},
            {"2^4\u00B73^2\u00B75", Hint::WrongProduct, "El producto da 720, no 360"},
            {"2^3\u00B73^2", Hint::MissingFactor, "Falta multiplicar por 5"},
            {"2\u00B73\u00B75", Hint::MissingFactor, "Falta multiplicar por 2\u00B2 \u00B7 3"},
            {"630 = 2·3^2·5·7", Hint::OtherNumber, "Se pide la descomposición de 360, no la de 630"},
            {"2^40\u00B73", Hint::TooBig, "El producto es demasiado grande: pasa de 2 147 483 647"},
            {"99999999999999999999", Hint::TooBig, ""},
            {"2^3\u00B73^2\u00B7", Hint::Unreadable, "Falta algo después de «2^3\u00B73^2\u00B7»: escribe otro factor"},
            {"2^3\u00B7a", Hint::Unreadable, "Después de «2^3\u00B7» no esperaba «a»: escribe otro factor"},
            {"2, 2, 2, 3, 3, 5", Hint::Unreadable, ""},
            {"", Hint::Empty, "Escribe tu respuesta"},
            {"   ", Hint::Empty, ""},
            {"2^", Hint::Unreadable, ""},
            {"2^(3", Hint::Unreadable, ""},
            {"\xFF\xFE", Hint::Unreadable, ""},
        });
    // The position counts characters from 0: 2, ^, 3, · and then a at 4. In bytes it would be 5,
    // because the dot takes two in UTF-8.
    EXPECT_EQ(learn::CheckFactorisation(360, "2^3\u00B7a").position, 4u) << "the place of the a";
    // 36 answered in the ways the issue lists: each case of a 1 or a power 0 gets its own hint.
    ExpectVerdicts(Factorise(36), {
                                      {"36 = 2^2·3^2", Hint::None, ""},
                                      {"2^2.3^2", Hint::None, ""},
                                      {"2²·3⁰·3²", Hint::ZeroPower, "3\u2070 vale 1: no se escribe"},
                                      {"2^2·3^2·5^0", Hint::ZeroPower, "5\u2070 vale 1: no se escribe"},
                                      {"2^2·3^2·1", Hint::OneWritten, ""},
                                      {"2·3", Hint::MissingFactor, "Falta multiplicar por 2 \u00B7 3"},
                                      {"3·4", Hint::MissingFactor, "Falta multiplicar por 3"},
                                  });
}

TEST(CheckGcdAndLcm, TheirRightAnswersTheirNamesAndTheirMistakes) {
    const std::vector<std::int32_t> pair = {63, 42};  // m.c.d. 21, m.c.m. 126
    // 14 divides 42 but leaves 7 when dividing 63, so it is not common. 7 divides both but is
    // below 21. 126 is a multiple of both and gets the hint for having mixed up the two notions,
    // not the one for a number that fails to divide.
    ExpectVerdicts([&](std::string_view a) { return learn::CheckGcd(pair, a); },
                   {
                       {"21", Hint::None, ""},
                       {"3\u00B77", Hint::None, ""},  // a product is read too
                       {"126", Hint::GaveLcm, "Ese es el m.c.m., no el m.c.d."},
                       {"14", Hint::NotCommonDivisor, "14 no divide a 63"},
                       {"7", Hint::NotGreatest, "Es un divisor común, pero hay uno mayor"},
                       {"0", Hint::NotCommonDivisor, ""},
                       {"x", Hint::Unreadable, ""},
                   });
    const std::vector<std::int32_t> school = {12, 18};
    // A name before the number is accepted if it is the one asked for, with the numbers in either
    // order. A wrong name or other numbers are reported even though the 6 is right. A decimal is
    // read as such and refused, with a point or a comma.
    ExpectVerdicts([&](std::string_view a) { return learn::CheckGcd(school, a); },
                   {
                       {"mcd = 6", Hint::None, ""},
                       {"m.c.d. = 6", Hint::None, ""},
                       {"m.c.d.(12, 18) = 6", Hint::None, ""},
                       {"M.C.D.(18; 12) = 6", Hint::None, ""},
                       {"mcd: 6", Hint::None, ""},
                       {"m.c.m. = 6", Hint::OtherName, "Se pide el m.c.d., no el m.c.m."},
                       {"m.c.d.(12, 20) = 6", Hint::OtherNumbers, "Los números del ejercicio son 12 y 18"},
                       {"4.5", Hint::NotWhole, "4.5 no es un número entero"},
                       {"4,5", Hint::NotWhole, "4,5 no es un número entero"},
                       {"mcd 6", Hint::Unreadable, ""},
                   });
    // 84 is 2·42 but not a multiple of 63; 252 is 2·126, common but not least. 0 is a multiple of
    // both numbers and so is told it is not the least. 1^999999999999 is worth 1 however large the
    // exponent, so it must not be reported as too big.
    ExpectVerdicts([&](std::string_view a) { return learn::CheckLcm(pair, a); },
                   {
                       {"126", Hint::None, ""},
                       {"2\u00B73\u00B2\u00B77", Hint::None, ""},
                       {"m.c.m.(42, 63) = 126", Hint::None, ""},
                       {"21", Hint::GaveGcd, "Ese es el m.c.d., no el m.c.m."},
                       {"84", Hint::NotCommonMultiple, "84 no es múltiplo de 63"},
                       {"252", Hint::NotLeast, "Es un múltiplo común, pero hay uno menor"},
                       {"0", Hint::NotLeast, ""},
                       {"1^999999999999", Hint::NotCommonMultiple, "1 no es múltiplo de 63"},
                   });
    // A multiple of both beyond the program's range is only too large, never "no es múltiplo".
    EXPECT_EQ(learn::CheckLcm(school, "2147483664").message, "Ese número es demasiado grande: pasa de 2 147 483 647");
    // Thousands grouped as in Spain: with a point or a blank.
    for (const char* grouped : {"42.300", "42 300", "42300", "m.c.m. = 42.300"})
        EXPECT_TRUE(learn::CheckLcm({300, 423}, grouped).correct) << grouped;
    // Two digits after the point cannot be a thousands group, so this is read as a decimal, while
    // 42.300 is the right answer.
    EXPECT_EQ(learn::CheckLcm({300, 423}, "42.30").hint, Hint::NotWhole);
    // 12, 18 and 25 have no prime in common, so the gcd is 1 and the lcm is 2²·3²·5² = 900.
    EXPECT_TRUE(learn::CheckGcd({12, 18, 25}, "1").correct);
    EXPECT_TRUE(learn::CheckLcm({12, 18, 25}, "900").correct);
}

TEST(CheckBases, DigitsInEitherCaseWithTheirBaseAndTheirMistakes) {
    // 25 = 2·9 + 2·3 + 1, so the digits are 221. 122 is the same remainders read from the top and
    // gets its own hint; 212 is worth 18 + 3 + 2 = 23, which the message states. Blanks, a leading
    // zero and the base as a subscript do not count against the answer.
    ExpectVerdicts([](std::string_view a) { return learn::CheckToBase(25, 3, a); },
                   {
                       {"221", Hint::None, ""},
                       {" 2 2 1 ", Hint::None, ""},
                       {"0221", Hint::None, ""},
                       {"221\u2083", Hint::None, ""},
                       {"122", Hint::ReversedDigits, "Has leído los restos de arriba abajo"},
                       {"212", Hint::WrongValue, "Ese número vale 23, no 25"},
                       {"2A1", Hint::DigitOutOfBase, "El dígito A no existe en base 3"},
                       {"22-1", Hint::Unreadable, ""},
                   });
    // The base may follow as a subscript, after brackets or after an underscore, and must then be
    // the base asked for. Digits that are right with another base beside them are still refused.
    ExpectVerdicts([](std::string_view a) { return learn::CheckToBase(49, 2, a); },
                   {
                       {"110001\u2082", Hint::None, ""},
                       {"(110001)\u2082", Hint::None, ""},
                       {"(110001)2", Hint::None, ""},
                       {"110001_2", Hint::None, ""},
                       {"110001\u2083", Hint::OtherBase, "El subíndice dice base 3, pero se pide en base 2"},
                       {"(110001", Hint::Unreadable, ""},
                   });
    // 255 = 15·16 + 15, so 1515 is both digits written in decimal where the letter F belongs.
    // Letters are accepted in lower case and shown in capitals in the message.
    ExpectVerdicts([](std::string_view a) { return learn::CheckToBase(255, 16, a); },
                   {{"ff", Hint::None, ""},
                    {"FF\u2081\u2086", Hint::None, ""},
                    {"1515", Hint::LetterDigit, "En base 16, 15 se escribe F"},
                    {"fg", Hint::DigitOutOfBase, "El dígito G no existe en base 16"}});
    EXPECT_EQ(learn::CheckToBase(5, 2, "102").message, "El dígito 2 no existe en base 2");
    // Forty ones in base 2 are 2⁴⁰ - 1, beyond the 32-bit range.
    EXPECT_EQ(learn::CheckToBase(7, 2, std::string(40, '1')).hint, Hint::TooBig);
    // The opposite way: the answer is a decimal number, so F does not exist in it and a subscript
    // 3 is refused. 17 is the value of 122, the digits read from the right.
    ExpectVerdicts([](std::string_view a) { return learn::CheckFromBase("221", 3, a); },
                   {
                       {"25", Hint::None, ""},
                       {"25\u2081\u2080", Hint::None, ""},
                       {"(25)\u2081\u2080", Hint::None, ""},
                       {"17", Hint::ReversedDigits, "Has leído los dígitos de derecha a izquierda"},
                       {"24", Hint::WrongValue, "24 no es su valor: 221 en base 3 vale más"},
                       {"25\u2083", Hint::OtherBase, ""},
                       {"2.5", Hint::NotWhole, "2.5 no es un número entero"},
                       {"99999999999", Hint::TooBig, ""},
                       {"2F", Hint::DigitOutOfBase, "El dígito F no existe en base 10"},
                       {"", Hint::Empty, ""},
                   });
    // 10·65536 + 4·4096 + 12·256 + 11·16 + 7 = 674999.
    EXPECT_TRUE(learn::CheckFromBase("A4CB7", 16, "674.999").correct) << "thousands grouped";
}

TEST(CheckIsPrime, YesOrNoWithADivisorAndHintsThatPointAtTheWay) {
    // 91 = 7·13, and a "no" needs one of those as proof; 1 and 91 divide it but prove nothing. For
    // 8 the message shows the division, 91 = 11·8 + 3. After a wrong "sí" the hint lists the
    // primes worth trying, those up to the square root.
    ExpectVerdicts([](std::string_view a) { return learn::CheckIsPrime(91, a); },
                   {
                       {"no, 7", Hint::None, ""},
                       {"No, es divisible entre 13", Hint::None, ""},
                       {"no: 7 y 13", Hint::None, ""},
                       {"no, 91 = 7 · 13", Hint::None, ""},
                       {"sí", Hint::SaidPrime,
                        "Prueba a dividir 91 entre los primos hasta \u221A91, que está entre 9 y 10: 2, 3, 5 y 7"},
                       {"no", Hint::NeedDivisor, ""},
                       {"no, 8", Hint::NotDivisor, "8 no divide a 91: 91 : 8 = 11 y sobran 3"},
                       {"no, 1", Hint::TrivialDivisor, ""},
                       {"no, 91", Hint::TrivialDivisor, ""},
                       {"no, 91 = 91", Hint::TrivialDivisor, ""},
                       {"quizá", Hint::NeedYesNo, "Empieza la respuesta por «sí» o por «no»"},
                   });
    // 97 is prime, so a bare "no" is already wrong and is not asked for a divisor. With one, the
    // hint is about that number: 97 = 13·7 + 6.
    ExpectVerdicts([](std::string_view a) { return learn::CheckIsPrime(97, a); },
                   {
                       {"Sí", Hint::None, ""},
                       {"si, es primo", Hint::None, ""},
                       {"no", Hint::SaidNotPrime, ""},
                       {"no, 7", Hint::NotDivisor, "7 no divide a 97: 97 : 7 = 13 y sobran 6"},
                   });
    // The hint names the rule that exposes the number: 5 + 1 = 6 is a multiple of 3, and 85 ends
    // in 5.
    EXPECT_EQ(learn::CheckIsPrime(51, "sí").message, "Suma sus cifras: el criterio de divisibilidad del 3");
    EXPECT_EQ(learn::CheckIsPrime(85, "si").message, "Mira su última cifra: el criterio de divisibilidad del 5");
    EXPECT_FALSE(learn::Decides(learn::CheckIsPrime(91, "no"))) << "a right no waits for its divisor";
    EXPECT_TRUE(learn::Decides(learn::CheckIsPrime(97, "no"))) << "a wrong no is a miss";
}

TEST(CheckDivisors, AnyOrderAnySeparatorAndHintsForWhatIsMissingOrWrong) {
    // A number that does not divide is reported before those missing: the list with the 8 also
    // lacks 12, 18 and 36. With one gap the hint uses pairs: 4 is there without 36 : 4 = 9.
    // Without both 4 and 9 no listed number points at the gap, so only the count, 2, is given.
    ExpectVerdicts(
        [](std::string_view a) { return learn::CheckDivisors(36, a); },
        {
            {"1, 2, 3, 4, 6, 9, 12, 18, 36", Hint::None, ""},
            {"36 18 12 9 6 4 3 2 1", Hint::None, ""},
            {"D(36) = {1; 2; 3; 4; 6; 9; 12; 18; 36}", Hint::None, ""},
            {"1, 2, 3, 4, 6, 9, 12, 18 y 36.", Hint::None, ""},
            {"1, 2, 3, 4, 6, 8, 9", Hint::NotDivisor, "8 no es divisor de 36: 36 : 8 = 4 y sobran 4"},
            {"0, 1, 36", Hint::NotDivisor, "0 no es divisor de ningún número"},
            {"2, 3, 4, 6, 9, 12, 18", Hint::MissingDivisor, "1 y 36 también son divisores de 36"},
            {"1, 2, 3, 4, 6, 12, 18, 36", Hint::MissingDivisor, "Tienes el 4: 36 : 4 también es divisor de 36"},
            {"1, 2, 3, 6, 12, 18, 36", Hint::MissingDivisor, "Te faltan 2 divisores"},
            {"1, 2, 3.5", Hint::NotWhole, ""},
            {"1, 2, tres", Hint::Unreadable, ""},
            {"", Hint::Empty, ""},
        });
    // For 1 the pair of obvious divisors, 1 and the number itself, is a single one.
    EXPECT_TRUE(learn::CheckDivisors(1, "1").correct);
}

TEST(CheckProblem, AUnitAfterTheNumberAndAHintAboutWhichOneItAsksFor) {
    const char* which = "Se busca un múltiplo común, el menor";
    // With false as the second argument the problem asks for the lcm, 36. Giving the gcd, 6, or
    // calling 36 the m.c.d. brings back the text passed in which; 72 is a common multiple and gets
    // the usual hint.
    ExpectVerdicts(
        [&](std::string_view a) {
            return learn::CheckProblem({12, 18}, false, which, a);
        },
        {
            {"36", Hint::None, ""},
            {"36 minutos", Hint::None, ""},
            {"Dentro de 36 min.", Hint::None, ""},
            {"m.c.m. = 36 minutos", Hint::None, ""},
            {"6", Hint::WhichOne, which},
            {"m.c.d. = 36", Hint::WhichOne, which},
            {"72 minutos", Hint::NotLeast, ""},
        });
}

// Right answers as textbooks write them, each taken from a published page, and the mistakes
// their notations can hide.
TEST(Answers, AsTextbooksWriteThem) {
    // The returned function keeps its own copy of the numbers, as the parameter is gone by the
    // time the check runs.
    const auto gcd = [](std::vector<std::int32_t> n) {
        return [n](std::string_view a) { return learn::CheckGcd(n, a); };
    };
    const auto lcm = [](std::vector<std::int32_t> n) {
        return [n](std::string_view a) { return learn::CheckLcm(n, a); };
    };
    const auto prime = [](std::int32_t n) { return [n](std::string_view a) { return learn::CheckIsPrime(n, a); }; };
    const auto to_base = [](std::int32_t n, int b) {
        return [n, b](std::string_view a) { return learn::CheckToBase(n, b, a); };
    };
    struct Case {
        Check check;
        Row row;
    };
    // Values behind some rows: 4·8 is 32, so that chain breaks although both its ends are 36. In
    // 9492 = 2²·3·7·113 the text "7.131" fails both as 7131 and as 7·131. "3 6" is refused where
    // 36 would be right, because a blank joins digits only in groups of three; in base 2 the
    // digits of "1010 1100" may be grouped by fours.
    const std::vector<Case> cases = {
        // A chain "expression = value": right when every part has the value, and one is the form asked.
        {Factorise(262), {"2·131 = 262", Hint::None, ""}},
        {Factorise(262), {"262 = 2 · 131", Hint::None, ""}},
        {Factorise(36), {"36 = 4·9 = 2²·3²", Hint::None, ""}},
        {Factorise(36),
         {"36 = 4·8 = 2²·3²", Hint::WrongValue,
          "«4·8» vale 32, pero «2²·3²» vale 36: lo que une «="
          "» tiene que valer lo mismo"}},
        {Factorise(36), {"36 = 6·6", Hint::NotPrime, "6 no es primo"}},
        {gcd({428, 376}), {"m.c.d. (428, 376) = 2² = 4", Hint::None, ""}},
        {gcd({600, 1000}), {"mcd (600, 1.000) = 2³·5² = 200", Hint::None, ""}},
        {lcm({16, 15}), {"mcm = 2^4 · 5· 3 = 240", Hint::None, ""}},
        {gcd({12, 18}),
         {"m.c.d. = 2·3 = 5", Hint::WrongValue,
          "«2·3» vale 6, pero «5» vale 5: lo que une «=» tiene que valer lo mismo"}},
        {gcd({12, 18}), {"2·2 = 4", Hint::NotCommonDivisor, "4 no divide a 18"}},
        // A unit after the value, and sentences.
        {gcd({20, 40, 60}), {"20 litros", Hint::None, ""}},
        {gcd({10, 20}), {"10 l", Hint::None, ""}},
        {lcm({36, 60}), {"180 segundos", Hint::None, ""}},
        {prime(919), {"919 es primo", Hint::None, ""}},
        {prime(919), {"917 es primo", Hint::OtherNumber, "Se pregunta si 919 es primo, no 917"}},
        {Factorise(919), {"919 es primo", Hint::None, ""}},
        {Factorise(91), {"91 es primo", Hint::SaidPrime, ""}},
        {prime(91), {"no es primo, es divisible entre 7", Hint::None, ""}},
        {prime(91), {"91 no es primo: 91 = 7 · 13", Hint::None, ""}},
        // Bases as books print them.
        {to_base(4568, 2), {"1000111011000(2)", Hint::None, ""}},
        {to_base(4568, 2), {"1000111011000(3)", Hint::OtherBase, ""}},
        {[](std::string_view a) { return learn::CheckFromBase("33", 16, a); }, {"51(10)", Hint::None, ""}},
        {to_base(172, 2), {"1010 1100", Hint::None, ""}},
        // A dot that can be "por" or a thousands point: right when either reading is.
        {Factorise(9492), {"2^2.3.7.113", Hint::None, ""}},
        {Factorise(202), {"2.101", Hint::None, ""}},
        {lcm({300, 423}), {"42.300", Hint::None, ""}},
        {Factorise(9492),
         {"2^2.3.7.131", Hint::WrongProduct,
          "«7.131» puede leerse como 7131 o como 7 · 131, y de ninguna de las dos formas es la respuesta: para "
          "multiplicar, escribe «·»"}},
        // Blanks inside a number group thousands in threes; else two numbers stand side by side.
        {lcm({300, 423}), {"42 300", Hint::None, ""}},
        {gcd({1000, 2000}), {"1 000", Hint::None, ""}},
        {Factorise(49),
         {"7 7", Hint::Unreadable,
          "Entre «7» y «7» no hay ningún signo: si es un producto, escribe «·» entre ellos; un número de más de tres "
          "cifras se escribe junto o en grupos de tres (1\u00A0000\u00A0000)"}},
        {Factorise(36), {"3 6", Hint::Unreadable, ""}},
        {gcd({36, 72}), {"3 6", Hint::Unreadable, ""}},
        {[](std::string_view a) { return learn::CheckFromBase("24", 16, a); }, {"3 6", Hint::Unreadable, ""}},
        // Where reading stops, in words.
        {to_base(25, 3),
         {"221 = 25", Hint::Unreadable, "Después de «221» no esperaba «=»: escribe solo las cifras del número"}},
        {Factorise(12), {"2^", Hint::Unreadable, "Falta algo después de «2^»: escribe el exponente"}},
        {Factorise(12), {"·2", Hint::Unreadable, "No esperaba «·» al principio: escribe un número"}},
    };
    // Cases bring their own check, so the one-row table is built here.
    for (const Case& c : cases) ExpectVerdicts(c.check, {c.row});
}

// The two numbers of a hint shaped "<before>a<middle>b...": "84 no es múltiplo de 63".
std::optional<std::pair<long long, long long>> TwoNumbers(const std::string& text, const std::string& before,
                                                          const std::string& middle) {
    if (text.compare(0, before.size(), before) != 0) return std::nullopt;
    // k marks the place reached in the text. The lambda holds it by reference and moves it past
    // the digits it reads.
    std::size_t k = before.size();
    const auto number = [&text, &k]() -> std::optional<long long> {
        // Reads from k up to the first character that is not a digit. The cast to unsigned char
        // matters because the hints hold UTF-8 bytes, and isdigit is undefined for negative
        // values.
        const std::size_t start = k;
        while (k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])) != 0) ++k;
        if (k == start) return std::nullopt;
        return std::stoll(text.substr(start, k - start));
    };
    const std::optional<long long> a = number();
    // For "84 no es múltiplo de 63" the first number ends at k = 2, where the middle text must
    // start; the second is then 63. Whatever follows it is ignored.
    if (!a || text.compare(k, middle.size(), middle) != 0) return std::nullopt;
    k += middle.size();
    const std::optional<long long> b = number();
    // A hint with a word in the second place, such as "0 no es divisor de ningún número", ends
    // here and counts as no match.
    if (!b) return std::nullopt;
    return std::pair(*a, *b);
}

// Every hint is true: what it says of the answer holds for the numbers of the exercise.
TEST(Hints, EveryHintIsTrue) {
    learn::Draws draws(20260401);
    // Gives the value of an expression through the same reader the checks use, taking the last
    // part of a chain. An unreadable text is reported and gives -1, which cannot satisfy the
    // product compared below, so nothing empty is dereferenced.
    const auto value_of = [](const std::string& text) {
        const auto read = learn::reading::ReadChain(text, {});
        EXPECT_TRUE(read.value.has_value()) << text;
        return read.value ? static_cast<std::int64_t>(read.value->parts.back().product.value.v) : -1;
    };
    const std::string missing = "Falta multiplicar por ";
    const int primes[] = {2, 3, 5, 7, 11, 13};
    // One counter per kind of hint examined. Without them the test would pass even if no draw
    // produced a given hint.
    int seen[7] = {};  // each kind of hint met at least once
    for (int round = 0; round < 3000; ++round) {
        const auto n = static_cast<std::int32_t>(draws.Between(2, 5000));
        // A product of small prime powers, often a part of n.
        std::string answer;
        // One to four terms such as 3^2 joined with "·". Primes may repeat and exponents may be 0,
        // so mistakes other than a missing factor appear as well; the hint is tested before the
        // text is used.
        for (int k = 0, terms = static_cast<int>(draws.Between(1, 4)); k < terms; ++k)
            answer += (k ? "·" : "") + std::to_string(primes[draws.Between(0, 5)]) + "^" +
                      std::to_string(draws.Between(0, 4));
        const learn::Verdict f = learn::CheckFactorisation(n, answer);
        if (f.hint == Hint::MissingFactor) {
            ++seen[0];
            ASSERT_EQ(f.message.compare(0, missing.size(), missing), 0) << f.message;
            // What follows the fixed words is itself a product. For 360 answered with 2·3·5 it is
            // 2² · 3, worth 12, and 30·12 must give back 360.
            const std::int64_t part = value_of(f.message.substr(missing.size())), given = value_of(answer);
            EXPECT_EQ(n % part, 0) << n << " " << answer << ": " << f.message;
            EXPECT_EQ(given * part, n) << answer << ": " << f.message;
        }
        const std::vector<std::int32_t> group = {static_cast<std::int32_t>(draws.Between(2, 300)),
                                                 static_cast<std::int32_t>(draws.Between(2, 300))};
        const std::string number = std::to_string(draws.Between(0, 5000));
        const std::string lcm = learn::CheckLcm(group, number).message;
        if (const auto m = TwoNumbers(lcm, "", " no es múltiplo de ")) {
            ++seen[1];
            EXPECT_NE(m->first % m->second, 0) << lcm;
        }
        const std::string gcd = learn::CheckGcd(group, number).message;
        if (const auto m = TwoNumbers(gcd, "", " no divide a ")) {
            ++seen[2];
            // 0 divides none of these numbers, so the hint is true for it; testing it first also
            // avoids a remainder by zero.
            EXPECT_TRUE(m->first == 0 || m->second % m->first != 0) << gcd;
        }
        // The 1 is a divisor of any n, so only the drawn number can be called a wrong one.
        const std::string divisors = learn::CheckDivisors(n, number + ", 1").message;
        if (const auto m = TwoNumbers(divisors, "", " no es divisor de ")) {
            ++seen[3];
            // The first number is not 0 here: the hint for 0 has no second number, and TwoNumbers
            // finds no match in it.
            EXPECT_NE(n % m->first, 0) << divisors;
        }
        const learn::Verdict prime = learn::CheckIsPrime(n, draws.Between(0, 1) ? "sí" : "no, " + number);
        if (prime.hint == Hint::SaidPrime || prime.hint == Hint::SaidNotPrime) {
            ++seen[4];
            // SaidNotPrime must come with a prime n and SaidPrime with one that is not, so the
            // hint has to contradict the answer given.
            EXPECT_EQ(numbers::IsPrime(n), prime.hint == Hint::SaidNotPrime) << n;
        }
        if (const auto m = TwoNumbers(prime.message, "", " no divide a ")) {
            ++seen[5];
            EXPECT_NE(n % m->first, 0) << prime.message;
        }
        // The drawn number is written in decimal and read in base 7. One with a digit from 7 to 9
        // gets another hint, which TwoNumbers does not match.
        const std::string base = learn::CheckToBase(n, 7, std::to_string(draws.Between(0, 6666))).message;
        if (const auto m = TwoNumbers(base, "Ese número vale ", ", no ")) {
            ++seen[6];
            // The message says the value is not n, so it must differ from n; "vale 23, no 25" has
            // that form.
            EXPECT_NE(m->first, n) << base;
        }
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST(Answers, AnyTextGivesAVerdict) {
    std::string long_answer;
    // The mistake is put at the far end, after 2500 readable factors, so the message has to quote
    // the text near it and not all that came before.
    for (int i = 0; i < 2500; ++i) long_answer += "2\u00B7";
    long_answer += "x";
    const learn::Verdict v = learn::CheckFactorisation(1024, long_answer);
    EXPECT_EQ(v.hint, Hint::Unreadable);
    EXPECT_LT(v.message.size(), 200u) << "a long answer is cut around the place";
    // Ten thousand digits fit in no integer type, so the size has to be noticed while reading.
    EXPECT_EQ(learn::CheckGcd({4, 6}, std::string(10000, '9')).hint, Hint::TooBig);
    EXPECT_EQ(learn::CheckToBase(7, 2, std::string(10000, '1')).hint, Hint::TooBig);
    // The length is given because the text starts with a zero byte; built from the pointer alone
    // the string would be empty and get another hint.
    EXPECT_EQ(learn::CheckFactorisation(12, std::string("\0\x80\xC3", 3)).hint, Hint::Unreadable);
    // Separators without a number are not the same as an empty answer, which has its own hint.
    EXPECT_EQ(learn::CheckDivisors(12, std::string(20000, ',')).hint, Hint::Unreadable);
}

TEST(Answers, WhatDecidesAnExercise) {
    // An empty answer, one that can't be read and one that says neither yes nor no leave the
    // exercise open, so the next try still counts as the first.
    EXPECT_FALSE(learn::Decides(learn::CheckFactorisation(12, "")));
    EXPECT_FALSE(learn::Decides(learn::CheckFactorisation(12, "2^")));
    EXPECT_FALSE(learn::Decides(learn::CheckIsPrime(12, "tal vez")));
    // 2·3 is readable and worth 6, not 12, so it settles the exercise as a miss even though the
    // hint only says what is missing.
    EXPECT_TRUE(learn::Decides(learn::CheckFactorisation(12, "2·3")));
    EXPECT_TRUE(learn::Decides(learn::CheckGcd({4, 6}, "4,5"))) << "a decimal is read, and wrong";
}

}  // namespace
